// Tests that end in each way tests/run_gtest.py tells apart, picked by run_gtest_test.py.
#include <gtest/gtest.h>

#include <cstdlib>

TEST(Outcome, Passes) {}

TEST(Outcome, Fails) {
    ADD_FAILURE() << "fails on purpose";
}

TEST(Outcome, Skips) {
    GTEST_SKIP() << "skips on purpose";
}

TEST(Outcome, EndsTheProgramWithStatusZero) {
    std::exit(0);
}

TEST(Outcome, EndsTheProgramInItsSecondRound) {
    static int rounds = 0;
    if (++rounds == 2) {
        std::exit(0);
    }
}

// Passes, and the program then ends with status 3, as a leak report at exit would end it.
TEST(Outcome, PassesAndTheProgramEndsWithStatusThree) {
    std::atexit([] { std::_Exit(3); });
}
