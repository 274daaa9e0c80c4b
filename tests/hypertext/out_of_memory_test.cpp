// Running out of memory: the helper, and a document parsed while an allocation fails. This
// program replaces the global allocation functions with ones that fail once on demand, so it is
// a program of its own: the other tests keep the sanitizer's own.
#include "hypertext/hypertext.h"
#include "hypertext/out_of_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace {

// How many allocations succeed before one fails; -1 when none is to fail.
long AllocationsBeforeFailure = -1;
std::size_t Allocations = 0;

} // namespace

// None is inlined: an optimising build would otherwise see malloc's block reach operator delete,
// or operator new's reach free, and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (AllocationsBeforeFailure == 0) {
        AllocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (AllocationsBeforeFailure > 0)
        --AllocationsBeforeFailure;
    ++Allocations;
    void* const p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr)
        throw std::bad_alloc();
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

namespace {

TEST(OutOfMemory, ReportsOnStandardErrorAndExitsWithStatusOne) {
    EXPECT_EXIT(ExitOnOutOfMemory([] { throw std::bad_alloc(); }), testing::ExitedWithCode(1),
                "^out of memory\n$");
}

TEST(OutOfMemory, PassesTheResultOfWorkThatSucceeds) {
    EXPECT_EQ(ExitOnOutOfMemory([] { return 7; }), 7);
}

// Tags of every kind that allocates: attribute strings, the font, picture, entity and link tags.
const char Markup[] = "a<B>b</B> &amp; &bad; <FONT FACE=Arial SIZE=+2 COLOR=#FF0000>c</FONT>"
                      "<A HREF=\"x\">d</A><IMG SRC=\"p.bmp\" WIDTH=5><P>e";

using Document = std::optional<HyperText>; // made in place: the test allocates nothing itself

struct ParseCase {
    const char* Name;
    std::function<void(Document&)> Prepare; // before the allocations are counted
    std::function<void(Document&)> Parse;
};

const ParseCase ParseCases[] = {
    {"NewDocument", [](Document&) {}, [](Document& document) { document.emplace(Markup); }},
    {"TextReplaced", [](Document& document) { document.emplace("<B>old</B>"); },
     [](Document& document) { document->SetText(Markup); }},
};

class ParseOutOfMemory : public testing::TestWithParam<ParseCase> {};

// Whichever allocation of the parse fails, the program says so and ends with status 1.
TEST_P(ParseOutOfMemory, EveryFailingAllocationEndsTheProgram) {
    const ParseCase& c = GetParam();
    Document document;
    c.Prepare(document);
    const std::size_t before = Allocations;
    c.Parse(document);
    const std::size_t allocations = Allocations - before;
    ASSERT_GT(allocations, 10u) << "the markup should make the parse allocate";
    for (std::size_t failing = 0; failing < allocations; ++failing) {
        EXPECT_EXIT(
            {
                Document parsed;
                c.Prepare(parsed);
                AllocationsBeforeFailure = static_cast<long>(failing);
                c.Parse(parsed);
            },
            testing::ExitedWithCode(1), "^out of memory\n$")
            << "allocation " << failing << " of " << allocations;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseOutOfMemory, testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
