// The dialog base class: where it opens, and what OK, Cancel and Help do.
#include "controls/enhanced_dialog.h"
#include "tests/controls/controls_test_ids.h"
#include "tests/controls/test_support.h"
#include "tests/support/thread_dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the close hook's calls, as the detector's close hook would see them.
class RecordingDialog : public TEnhancedDialog {
public:
    // Passes the flags, help context and help file straight to the base class, so each test
    // chooses which behaviour is switched on; the context defaults to 0 and the file to none.
    RecordingDialog(UINT32 flags, INT32 helpContext = 0, const char* helpFile = nullptr)
        : TEnhancedDialog(nullptr, IDD_TEST_BUTTONS, flags, helpContext, helpFile) {}
    // Records the result before the base class runs, so the list keeps the call even when the base
    // closes the window.
    void CloseWindow(int result) override {
        CloseResults.push_back(result);
        TEnhancedDialog::CloseWindow(result);
    }
    std::vector<int> CloseResults;
};

// Sends what a click sends to the owner: the control's id with BN_CLICKED, and the control's
// handle as lParam.
void Press(HWND dialog, int id) {
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

POINT TopLeft(HWND window) {
    RECT r;
    ::GetWindowRect(window, &r);
    return {r.left, r.top};
}

// A plain TDialog built from the same template shows where the system itself places it. With no
// flags, a help context of 7 and a file given, Help must not reach the viewer and must leave the
// dialog open.
TEST(EnhancedDialog, WithoutFlagsItStaysAtItsTemplatePlaceAndHelpDoesNothing) {
    FakeHelpViewer viewer;
    TDialog plain(nullptr, IDD_TEST_BUTTONS); // where the system puts the template
    ASSERT_TRUE(plain.Create());
    RecordingDialog dialog(0, 7, "x.hlp");
    ASSERT_TRUE(dialog.Create());
    POINT expected = TopLeft(plain.GetHandle()), at = TopLeft(dialog.GetHandle());
    EXPECT_EQ(expected.x, at.x);
    EXPECT_EQ(expected.y, at.y);

    Press(dialog.GetHandle(), IDHELP);
    EXPECT_TRUE(viewer.Requests.empty());
    EXPECT_TRUE(::IsWindow(dialog.GetHandle()));
}

// The expected place uses integer halving: on a screen 1024 wide, a box 301 wide is expected at
// left (1024 - 301) / 2 = 361.
TEST(EnhancedDialog, CenterOnScreenCentresItAtSetUp) {
    RecordingDialog dialog(edCenterOnScreen);
    ASSERT_TRUE(dialog.Create());
    RECT r;
    ::GetWindowRect(dialog.GetHandle(), &r);
    EXPECT_EQ((::GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2, r.left);
    EXPECT_EQ((::GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, r.top);
}

// Cancel is expected to end the run with IDCANCEL without ever reaching CloseWindow, so its list
// stays empty.
TEST(EnhancedDialog, OkEndsThroughTheCloseHookAndCancelWithout) {
    RecordingDialog ok(0);
    EXPECT_EQ(IDOK, RunModal(ok, [](HWND dialog) { Press(dialog, IDOK); }));
    EXPECT_EQ(std::vector<int>{IDOK}, ok.CloseResults);

    RecordingDialog cancel(0);
    EXPECT_EQ(IDCANCEL, RunModal(cancel, [](HWND dialog) { Press(dialog, IDCANCEL); }));
    EXPECT_TRUE(cancel.CloseResults.empty());
}

// Both dialogs go through the same fake viewer, so its requests come in the order the buttons were
// pressed: the one with a file first.
TEST(EnhancedDialog, HelpAsksWinHelpForTheContextOfTheFile) {
    FakeHelpViewer viewer;
    RecordingDialog withFile(edHelp, 4711, "quorvel.hlp");
    RecordingDialog withoutFile(edHelp, -5, nullptr);
    for (RecordingDialog* dialog : {&withFile, &withoutFile}) {
        ASSERT_TRUE(dialog->Create());
        Press(dialog->GetHandle(), IDHELP);
        EXPECT_TRUE(::IsWindow(dialog->GetHandle())) << "help leaves the dialog open";
    }
    ASSERT_EQ(2u, viewer.Requests.size());
    EXPECT_EQ(withFile.GetHandle(), viewer.Requests[0].Owner);
    EXPECT_EQ(unsigned(HELP_CONTEXT), viewer.Requests[0].Command);
    EXPECT_EQ(4711, viewer.Requests[0].Data);
    EXPECT_EQ("quorvel.hlp", viewer.Requests[0].File);
    // No file still makes the request, with the stored context.
    EXPECT_EQ(unsigned(HELP_CONTEXT), viewer.Requests[1].Command);
    EXPECT_EQ(-5, viewer.Requests[1].Data);
    EXPECT_FALSE(viewer.Requests[1].HasFile);
}

// A subclass takes over a button by overriding its operation, with no table of its own.
class OverridingDialog : public TEnhancedDialog {
public:
    // edHelp turns the Help button on; the context 0 and the missing file do not matter here,
    // because OnHelp is overridden.
    OverridingDialog() : TEnhancedDialog(nullptr, IDD_TEST_BUTTONS, edHelp, 0, nullptr) {}
    void OnOk() override { Calls.push_back(IDOK); }
    void OnCancel() override {
        Calls.push_back(IDCANCEL);
        TEnhancedDialog::OnCancel();
    }
    void OnHelp() override { Calls.push_back(IDHELP); }
    std::vector<int> Calls;
};

// Only OnCancel calls its base, so the run is expected to end with IDCANCEL, after all three
// presses were recorded in order.
TEST(EnhancedDialog, ButtonsReachTheOverridingOperations) {
    OverridingDialog dialog;
    EXPECT_EQ(IDCANCEL, RunModal(dialog, [](HWND window) {
                  Press(window, IDHELP);
                  Press(window, IDOK);
                  Press(window, IDCANCEL);
              }));
    EXPECT_EQ((std::vector<int>{IDHELP, IDOK, IDCANCEL}), dialog.Calls);
}

} // namespace
