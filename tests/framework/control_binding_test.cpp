// Binding a second control object to a template control that already has one is a programming
// error: the program must stop at once and say which control, not hang. It dies, so it runs in a
// process of its own.
#include "framework/control.h"
#include "framework/dialog.h"
#include "tests/framework/framework_test_ids.h"

#include <gtest/gtest.h>

namespace {

class TwiceBoundDialog : public TDialog {
public:
    TwiceBoundDialog() : TDialog(nullptr, IDD_PLAIN) {
        new TEdit(this, IDC_TEST_EDIT, 7);
        new TEdit(this, IDC_TEST_EDIT, 7);
    }
};

TEST(ControlBindingDeathTest, ASecondObjectOnOneControlEndsTheProgramSayingWhich) {
    EXPECT_EXIT(
        {
            TwiceBoundDialog dialog;
            dialog.Create();
            ::DestroyWindow(dialog.GetHandle());
        },
        ::testing::ExitedWithCode(3), "control 107 already has an object");
}

} // namespace
