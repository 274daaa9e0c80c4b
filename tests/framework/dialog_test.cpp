// Dialogs from templates: both template layouts, controls attached by identifier, the frame's
// client, and the ways a dialog ends.
#include "framework/control.h"
#include "framework/dialog.h"
#include "framework/frame_window.h"
#include "tests/framework/expected_dialog_layout.h"
#include "tests/framework/framework_test_ids.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Dispatches every message already queued for this thread and stops as soon as the queue is empty;
// it does not wait for messages still to come.
void PumpMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// Records the close hook's calls and, for each set-up call, whether the template's edit existed
// then; optionally sends itself a command once set up.
class RecordingDialog : public TDialog {
public:
    // A commandAtSetup of 0 posts nothing; any other value is posted as a WM_COMMAND identifier
    // once setup has run.
    RecordingDialog(int resourceId, UINT commandAtSetup = 0)
        : TDialog(nullptr, resourceId), CommandAtSetup(commandAtSetup) {
        // Bound by identifier before any window exists; the template's IDC_TEST_EDIT control takes
        // this object when the dialog is created, with 7 as the limit.
        Edit = new TEdit(this, IDC_TEST_EDIT, 7);
    }
    // Records the result before passing it on, so CloseResults lists every call of the hook in
    // order.
    void CloseWindow(int result) override {
        CloseResults.push_back(result);
        TDialog::CloseWindow(result);
    }
    TEdit* Edit;
    std::vector<int> CloseResults;
    std::vector<bool> SetupSawTheEdit;

protected:
    // Looks for the edit before the base setup runs, so a true entry shows that the template's
    // controls already existed when setup began.
    void SetupWindow() override {
        SetupSawTheEdit.push_back(::GetDlgItem(GetHandle(), IDC_TEST_EDIT) != nullptr);
        TDialog::SetupWindow();
        // Posted rather than sent, so the command arrives through the dialog's loop after creation
        // has finished; in a modal run, this is what ends Execute.
        if (CommandAtSetup)
            ::PostMessageA(GetHandle(), WM_COMMAND, CommandAtSetup, 0);
    }

private:
    UINT CommandAtSetup;
};

// Counts its own destruction through a pointer the test owns, so the count can still be read after
// the dialog is deleted.
class CountedControl : public TControl {
public:
    CountedControl(TWindow* parent, int* deletions)
        : TControl(parent, IDC_TEST_SAMPLE), Deletions(deletions) {}
    ~CountedControl() override { *Deletions += 1; }

private:
    int* Deletions;
};

TEST(Dialog, BothTemplateLayoutsCreateWithTheirControlsAttached) {
    // Each layout's window is destroyed before the next dialog is made.
    for (int id : {IDD_PLAIN, IDD_EXTENDED}) {
        RecordingDialog dialog(id);
        ASSERT_TRUE(dialog.Create()) << id;
        char className[64] = {};
        ::GetClassNameA(dialog.GetHandle(), className, sizeof className);
        EXPECT_STREQ("QuorvelDialog", className);
        EXPECT_EQ(::GetDlgItem(dialog.GetHandle(), IDC_TEST_EDIT), dialog.Edit->GetHandle());
        // The limit counts the NUL: typing stops one character earlier.
        EXPECT_EQ(6, dialog.Edit->SendMessage(EM_GETLIMITTEXT));
        ::DestroyWindow(dialog.GetHandle());
    }
}

TEST(Dialog, FrameClientIsABorderlessChildAndTheFrameFitsIt) {
    auto* dialog = new TDialog(nullptr, IDD_PLAIN);
    TFrameWindow frame(nullptr, "Frame", dialog, true);
    ASSERT_TRUE(frame.Create());
    LONG_PTR style = ::GetWindowLongPtrA(dialog->GetHandle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_FALSE(style & (WS_CAPTION | WS_POPUP | WS_SYSMENU));

    // The template's 120 by 60 dialog units, converted with the dialog's own font into the pixels
    // the frame's client must measure.
    RECT templateSize{0, 0, 120, 60};
    ::MapDialogRect(dialog->GetHandle(), &templateSize);
    RECT client, inner;
    ::GetClientRect(frame.GetHandle(), &client);
    ::GetWindowRect(dialog->GetHandle(), &inner);
    EXPECT_EQ(templateSize.right, client.right);
    EXPECT_EQ(templateSize.bottom, client.bottom);
    // The dialog's outer size equals the frame's client, so the borderless child fills that client
    // exactly.
    EXPECT_EQ(client.right, inner.right - inner.left);
    EXPECT_EQ(client.bottom, inner.bottom - inner.top);
}

// A frame that shrinks to its client keeps fitting it: when the system moves it to a monitor of
// another DPI with a suggested rectangle (the client then laid out for that DPI), when the client
// gets another size, and through minimising.
TEST(Dialog, ShrinkingFrameKeepsFittingItsClient) {
    auto* dialog = new TDialog(nullptr, IDD_PLAIN);
    TFrameWindow frame(nullptr, "Frame", dialog, true);
    ASSERT_TRUE(frame.Create());
    auto clientSize = [&] {
        RECT inner;
        ::GetWindowRect(dialog->GetHandle(), &inner);
        return SIZE{inner.right - inner.left, inner.bottom - inner.top};
    };
    auto fits = [&] {
        RECT area;
        ::GetClientRect(frame.GetHandle(), &area);
        return area.right == clientSize().cx && area.bottom == clientSize().cy;
    };

    // The suggested rectangle is 500 by 400 at 300,200. The frame takes its position, but its size
    // must follow the client laid out again for 144 dpi.
    RECT suggested{300, 200, 300 + 500, 200 + 400};
    ::SendMessageA(frame.GetHandle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                   reinterpret_cast<LPARAM>(&suggested));
    RECT placed;
    ::GetWindowRect(frame.GetHandle(), &placed);
    EXPECT_EQ(300, placed.left);
    EXPECT_EQ(200, placed.top);
    // 120 by 60 units placed with an 8-point MS Sans Serif at 144 dpi give the pixel size the
    // client must reach.
    const RECT at144 = ExpectedDialogLayout(L"MS Sans Serif", 8, 144).Place({0, 0, 120, 60});
    EXPECT_EQ(at144.right, clientSize().cx) << "the client is not laid out for 144 dpi";
    EXPECT_EQ(at144.bottom, clientSize().cy) << "the client is not laid out for 144 dpi";
    EXPECT_TRUE(fits()) << "after the DPI change";

    ::MoveWindow(dialog->GetHandle(), 0, 0, 333, 222, TRUE);
    // Resizing the client directly to 333 by 222 must make the frame resize to match it.
    EXPECT_EQ(333, clientSize().cx);
    EXPECT_TRUE(fits()) << "after the client's resize";

    ::ShowWindow(frame.GetHandle(), SW_MINIMIZE);
    ::ShowWindow(frame.GetHandle(), SW_RESTORE);
    // A minimised frame has almost no client area; restoring must not leave the dialog shrunk to
    // that size.
    EXPECT_EQ(333, clientSize().cx) << "minimising shrank the client";
    EXPECT_TRUE(fits()) << "after minimising and restoring";
}

TEST(Dialog, FrameClosesWhenItsClientIsDestroyed) {
    auto* dialog = new TDialog(nullptr, IDD_PLAIN);
    TFrameWindow frame(nullptr, "Frame", dialog, true);
    ASSERT_TRUE(frame.Create());
    HWND frameHandle = frame.GetHandle();
    ::DestroyWindow(dialog->GetHandle());
    // The frame may learn of its client's end through queued messages, so the queue is drained
    // before the check.
    PumpMessages();
    EXPECT_FALSE(::IsWindow(frameHandle));
}

TEST(Dialog, OkRunsTheCloseHookCancelAndCloseDoNot) {
    struct Case {
        UINT msg;
        WPARAM command;
        std::vector<int> expectedCloseResults;
    };
    // Only IDOK reaches the close hook, and with IDOK as its result; IDCANCEL and WM_CLOSE destroy
    // the window without calling the hook.
    const Case cases[] = {
        {WM_COMMAND, IDOK, {IDOK}},
        {WM_COMMAND, IDCANCEL, {}},
        {WM_CLOSE, 0, {}},
    };
    for (const Case& c : cases) {
        RecordingDialog dialog(IDD_PLAIN);
        ASSERT_TRUE(dialog.Create());
        HWND handle = dialog.GetHandle();
        ::SendMessageA(handle, c.msg, c.command, 0);
        EXPECT_FALSE(::IsWindow(handle)) << c.msg << "/" << c.command;
        EXPECT_EQ(c.expectedCloseResults, dialog.CloseResults) << c.msg << "/" << c.command;
    }
}

TEST(Dialog, ModalRunReturnsTheEndingCode) {
    // IDOK posted at setup ends the modal loop; Execute returns it after the hook has run once.
    RecordingDialog ok(IDD_EXTENDED, IDOK);
    EXPECT_EQ(IDOK, ok.Execute());
    EXPECT_EQ(std::vector<int>{IDOK}, ok.CloseResults);

    RecordingDialog cancel(IDD_EXTENDED, IDCANCEL);
    EXPECT_EQ(IDCANCEL, cancel.Execute());
    EXPECT_TRUE(cancel.CloseResults.empty());
}

// Modeless, modal and as a frame's client, setup must run exactly once each time.
TEST(Dialog, SetupRunsOnceWithTheTemplatesControlsInPlace) {
    const std::vector<bool> onceWithTheEdit{true};

    RecordingDialog modeless(IDD_PLAIN);
    ASSERT_TRUE(modeless.Create());
    EXPECT_EQ(onceWithTheEdit, modeless.SetupSawTheEdit) << "modeless";
    ::DestroyWindow(modeless.GetHandle());

    RecordingDialog modal(IDD_EXTENDED, IDCANCEL);
    EXPECT_EQ(IDCANCEL, modal.Execute());
    EXPECT_EQ(onceWithTheEdit, modal.SetupSawTheEdit) << "modal";

    auto* client = new RecordingDialog(IDD_PLAIN);
    TFrameWindow frame(nullptr, "Frame", client, true);
    ASSERT_TRUE(frame.Create());
    EXPECT_EQ(onceWithTheEdit, client->SetupSawTheEdit) << "a frame's client";
}

TEST(Dialog, MissingTemplateFailsCleanly) {
    // The test relies on 4242 naming no dialog template in this module: Create fails, and Execute
    // answers -1 instead of running a loop.
    TDialog dialog(nullptr, 4242);
    EXPECT_FALSE(dialog.Create());
    EXPECT_EQ(-1, dialog.Execute());
}

TEST(Dialog, ControlsAreDeletedWithTheDialog) {
    int deletions = 0;
    auto* dialog = new TDialog(nullptr, IDD_PLAIN);
    // The dialog is never created, so no window is bound; deleting the dialog object alone must
    // destroy both controls, bringing the count to 2.
    new CountedControl(dialog, &deletions);
    new CountedControl(dialog, &deletions);
    delete dialog;
    EXPECT_EQ(2, deletions);
}

} // namespace
