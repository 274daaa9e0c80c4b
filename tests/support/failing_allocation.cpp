/*
 * Replaces the global new and delete with malloc and free, counting each operator new that
 * succeeds and failing an allocation when armed. Arming sets a countdown and a size filter that
 * operator new checks. The failure disarms it, so each arm fails at most once. Array new goes
 * through the same path.
 */
#include "tests/support/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

bool Armed = false;
std::size_t SuccessesBeforeFailure = 0;
// A FailingSize of 0 stands for every size, so FailNextAllocationOf(0) fails the next allocation
// of any size.
constexpr std::size_t AnySize = 0;
std::size_t FailingSize = AnySize;
std::size_t Made = 0;

void Arm(std::size_t successes, std::size_t size) {
    SuccessesBeforeFailure = successes;
    FailingSize = size;
    Armed = true;
}

} // namespace

std::size_t AllocationsMade() {
    return Made;
}

void FailAllocationAfter(std::size_t successes) {
    Arm(successes, AnySize);
}

void FailNextAllocationOf(std::size_t size) {
    Arm(0, size);
}

// None is inlined: an optimising build would otherwise see malloc's block reach operator delete,
// or operator new's reach free, and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // Only allocations that pass the size filter count down: after FailAllocationAfter(2), the
    // first two succeed and the third throws.
    if (Armed && (FailingSize == AnySize || size == FailingSize)) {
        if (SuccessesBeforeFailure == 0) {
            Armed = false;
            throw std::bad_alloc();
        }
        --SuccessesBeforeFailure;
    }
    void* const p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr)
        throw std::bad_alloc();
    // Made counts successful allocations; delete never lowers it.
    ++Made;
    return p;
}

[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}

[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}

[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
