// Replaces the program's global allocation functions with ones that fail once on demand, for
// tests of what running out of memory does. Every allocation of a program that links this goes
// through them, so such a test is a program of its own.
#ifndef QUORVEL_TESTS_SUPPORT_FAILING_ALLOCATION_H
#define QUORVEL_TESTS_SUPPORT_FAILING_ALLOCATION_H

#include <cstddef>

// How many allocations have succeeded so far.
std::size_t AllocationsMade();
// The allocation that follows `successes` more successful ones throws std::bad_alloc, once.
void FailAllocationAfter(std::size_t successes);
// The next allocation of exactly `size` bytes throws std::bad_alloc, once.
void FailNextAllocationOf(std::size_t size);

#endif
