// Running out of memory: the helper, and a document parsed while an allocation fails. This
// program's allocations fail on demand (tests/support/failing_allocation.h), so it is a program
// of its own: the other tests keep the sanitizer's own allocation functions.
#include "framework/out_of_memory.h"
#include "hypertext/hypertext.h"
#include "tests/support/failing_allocation.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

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
    const std::size_t before = AllocationsMade();
    c.Parse(document);
    const std::size_t allocations = AllocationsMade() - before;
    ASSERT_GT(allocations, 10u) << "the markup should make the parse allocate";
    for (std::size_t failing = 0; failing < allocations; ++failing) {
        EXPECT_EXIT(
            {
                Document parsed;
                c.Prepare(parsed);
                FailAllocationAfter(failing);
                c.Parse(parsed);
            },
            testing::ExitedWithCode(1), "^out of memory\n$")
            << "allocation " << failing << " of " << allocations;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseOutOfMemory, testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
