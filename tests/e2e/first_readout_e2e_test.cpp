// The first readout of a program just started: it shows wherever the pointer rests, without a
// move, also at the screen's origin, where a remembered place that began at (0, 0) instead of
// nowhere would see no change and leave the readout empty. The remembered place lives as long as
// the program, so this needs a program of its own, started with the pointer already there.
#include "tests/e2e/e2e_paths.h"
#include "tests/e2e/quorvel_driver.h"

#include "res/resource_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

bool IsHexCode(const std::string& text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

bool PointerAtOrigin() {
    POINT at;
    return ::GetCursorPos(&at) && at.x == 0 && at.y == 0;
}

// Wine passes over a move to where it believes the pointer is, and until it hears from the
// display it believes (0, 0), so the pointer goes somewhere else first. For 100 ms after a move
// Wine answers from its own note of the pointer, so a move the display refused (another program
// holding the pointer just then) shows only later: the move is made again until the pointer is
// still there after that.
bool PutPointerAtOrigin() {
    int moves = 0;
    const bool there = WaitUntil(
        [&moves] {
            ++moves;
            ::SetCursorPos(1, 1);
            ::SetCursorPos(0, 0);
            PumpFor(250);
            return PointerAtOrigin();
        },
        15000);
    if (moves > 1)
        std::fprintf(stderr, "the pointer reached the origin on move %d\n", moves);
    return there;
}

// Under Wine the pixel there may belong to no window; whatever it reads, the hex field is filled.
TEST(FirstReadoutTest, ShowsThePointerAtTheOriginWithoutAMove) {
    ASSERT_TRUE(PutPointerAtOrigin()) << "the display kept the pointer elsewhere";
    QuorvelProcess program(QuorvelExe());
    ASSERT_TRUE(program.Started());

    EXPECT_TRUE(WaitUntil([&] { return IsHexCode(program.Field(IDC_HEX)); }))
        << "hex field: \"" << program.Field(IDC_HEX) << "\"";
    EXPECT_EQ("0", program.Field(IDC_X));
    EXPECT_EQ("0", program.Field(IDC_Y));
    EXPECT_TRUE(PointerAtOrigin()) << "the pointer moved during the test";
}

} // namespace
