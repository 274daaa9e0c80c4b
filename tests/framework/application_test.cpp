// The application of the process: one made while another exists (a test's, in a process that has
// one) takes its place until it goes, in whatever order they go.
#include "framework/application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class IdleApplication : public TApplication {
public:
    IdleApplication() : TApplication("Idle", ::GetModuleHandleA(nullptr), nullptr, "", 0) {}

protected:
    void InitMainWindow() override {}
};

TEST(Application, OneMadeWhileAnotherExistsTakesItsPlaceUntilItGoes) {
    TApplication* const before = TApplication::Current();
    {
        IdleApplication outer;
        EXPECT_EQ(&outer, TApplication::Current());
        {
            IdleApplication inner;
            EXPECT_EQ(&inner, TApplication::Current());
        }
        EXPECT_EQ(&outer, TApplication::Current());
    }
    EXPECT_EQ(before, TApplication::Current());
}

TEST(Application, OneThatGoesBeforeTheOneThatReplacedItIsNeverCurrentAgain) {
    TApplication* const before = TApplication::Current();
    {
        auto outer = std::make_unique<IdleApplication>();
        IdleApplication inner;
        outer.reset();
        EXPECT_EQ(&inner, TApplication::Current());
    }
    EXPECT_EQ(before, TApplication::Current());
}

} // namespace
