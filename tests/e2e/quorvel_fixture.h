// The common ground of the end-to-end tests: Quorvel.exe running as a program of its own beside
// a row of colour patches of this process, with the pointer parked away from them at the start.
#ifndef QUORVEL_TESTS_E2E_QUORVEL_FIXTURE_H
#define QUORVEL_TESTS_E2E_QUORVEL_FIXTURE_H

#include "tests/e2e/e2e_paths.h"
#include "tests/e2e/quorvel_driver.h"

#include "res/resource_ids.h"
#include "tests/support/repaint_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The program a test drives. Each test starts its own, unless QUORVEL_E2E_ONE_START is set: then
// the first test starts it and every later test of the run goes on with that one. A start of the
// 32-bit program under emulation costs about a minute, so the 32-bit suite runs a chosen sequence
// of tests on one start; each leaves the program live for the next, and the last may end it. It
// starts in another folder than its own (StartFolder).
inline QuorvelProcess& ProgramUnderTest(std::unique_ptr<QuorvelProcess>& own) {
    if (std::getenv("QUORVEL_E2E_ONE_START") == nullptr) {
        own = std::make_unique<QuorvelProcess>(QuorvelExe(), StartFolder());
        return *own;
    }
    static QuorvelProcess shared(QuorvelExe(), StartFolder());
    return shared;
}

class QuorvelFixture : public ::testing::Test {
protected:
    QuorvelFixture(int x, int y, int patchSize, std::vector<COLORREF> colors)
        : Patches(x, y, patchSize, std::move(colors)) {}

    void SetUp() override {
        ASSERT_TRUE(Program.Started()) << QuorvelExe();
        ASSERT_FALSE(Program.WaitForExit(0)) << "the program has ended";
        ASSERT_TRUE(ParkPointer(Program));
    }

    // Moves onto patch `index` and waits for the readout to follow.
    void MoveOnto(size_t index) {
        std::string before = Program.Field(IDC_HEX);
        ASSERT_TRUE(MovePointerAndWait(Program, Patches.Centre(index), before))
            << "readout did not follow onto patch " << index;
    }

    // The screen shows what the program would draw now: nothing of an earlier state stays. Call
    // it once the readout shows what the test expects.
    void ExpectScreenDrawnAfter(const std::string& change) {
        const RepaintCheck check = RepaintWhole(Program.GetFrame());
        EXPECT_TRUE(check.Clean()) << "after " << change << ": " << check.Describe();
    }

    // The patches go up first, so that the program's first readout already sees them.
    PatchWindow Patches;
    std::unique_ptr<QuorvelProcess> OwnProgram;
    QuorvelProcess& Program{ProgramUnderTest(OwnProgram)};
};

#endif
