// The Options and Colour Browser dialogs, run modally over the detector as its commands run them:
// each control object is bound to its template control, the browser's edits take typing within
// their limits, and each dialog ends by its buttons, Escape and its close box.
#include "app/color_browser_dlg.h"
#include "res/resource_ids.h"
#include "tests/app/framed_detector.h"
#include "tests/app/secondary_dialog_makers.h"
#include "tests/support/thread_dialog.h"
#include "tests/support/user_input.h"
#include "tests/support/window_points.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class SecondaryDialogs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Framed.Create(true)); }

    FramedDetector Framed;
    TQuorvelDlg* const Detector = Framed.Detector;
    TFrameWindow& Frame = Framed.Frame;
};

// Types `keys` one character at a time into `edit`, emptied first.
void TypeInto(HWND edit, const std::string& keys) {
    ::SetWindowTextA(edit, "");
    for (char key : keys)
        ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(key), 0);
}

TEST_F(SecondaryDialogs, TheColorBrowsersControlsAreBoundAndItsEditsTakeTypingWithinTheirLimits) {
    auto browser = std::make_unique<TColorBrowserDlg>(Detector);
    const struct {
        TWindow* Member;
        int Id;
    } bound[] = {
        {browser->ColorGroup, IDC_COLOR_GROUP},
        {browser->Sample, IDC_SAMPLE},
        {browser->NameLabel, IDC_NAME_LABEL},
        {browser->NameCombo, IDC_NAME},
        {browser->HexLabel, IDC_HEX_LABEL},
        {browser->HexEdit, IDC_HEX},
        {browser->RgbGroup, IDC_RGB_GROUP},
        {browser->RedLabel, IDC_RED_LABEL},
        {browser->RedEdit, IDC_RED},
        {browser->RedBar, IDC_RED_BAR},
        {browser->GreenLabel, IDC_GREEN_LABEL},
        {browser->GreenEdit, IDC_GREEN},
        {browser->GreenBar, IDC_GREEN_BAR},
        {browser->BlueLabel, IDC_BLUE_LABEL},
        {browser->BlueEdit, IDC_BLUE},
        {browser->BlueBar, IDC_BLUE_BAR},
        {browser->HueBar, IDC_HUE_BAR},
        {browser->LuminosityBar, IDC_LUMINOSITY_BAR},
        {browser->SaturationBar, IDC_SATURATION_BAR},
    };
    // Typing stops one character short of the limit, which counts the NUL; text the program
    // sets is not limited.
    const struct {
        int Id;
        unsigned Typed;
    } edits[] = {{IDC_HEX, 6}, {IDC_RED, 3}, {IDC_GREEN, 3}, {IDC_BLUE, 3}};
    const std::string keys = "123456789";
    bool ownerDisabled = false;
    const int result = RunModal(*browser, [&](HWND dialog) {
        ownerDisabled = !::IsWindowEnabled(Frame.GetHandle());
        for (const auto& b : bound)
            EXPECT_EQ(::GetDlgItem(dialog, b.Id), b.Member->GetHandle()) << "control " << b.Id;
        for (const auto& e : edits) {
            const HWND edit = ::GetDlgItem(dialog, e.Id);
            EXPECT_EQ(e.Typed, ::SendMessageA(edit, EM_GETLIMITTEXT, 0, 0)) << "edit " << e.Id;
            TypeInto(edit, keys);
            EXPECT_EQ(keys.substr(0, e.Typed), WindowText(edit)) << "typed into edit " << e.Id;
            ::SetWindowTextA(edit, keys.c_str());
            EXPECT_EQ(keys, WindowText(edit)) << "set in edit " << e.Id;
        }
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_TRUE(ownerDisabled) << "the browser did not run modally over the detector's frame";
    EXPECT_TRUE(::IsWindowEnabled(Frame.GetHandle()));
}

TEST_F(SecondaryDialogs, EachEndsByItsButtonsEscapeAndItsCloseBox) {
    const auto press = [](int id) {
        return [id](HWND dialog) { ::SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0); };
    };
    const struct {
        const char* Way;
        std::function<void(HWND)> End;
        int Result;
        bool OptionsOnly;
    } endings[] = {
        {"button 1", press(IDOK), IDOK, false},
        {"Cancel", press(IDCANCEL), IDCANCEL, true},
        {"Escape", [](HWND) { ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }, IDCANCEL,
         false},
        {"SC_CLOSE", [](HWND dialog) { ::PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); },
         IDCANCEL, false},
        {"a click on the close box", [](HWND dialog) { ClickAt(CloseBoxOf(dialog)); }, IDCANCEL,
         false},
    };
    for (const auto& d : SecondaryDialogMakers) {
        for (const auto& e : endings) {
            if (e.OptionsOnly && std::string(d.Caption) != "Options")
                continue;
            auto dialog = d.Make(Detector);
            std::string caption;
            const int result = RunModal(*dialog, [&](HWND window) {
                caption = WindowText(window);
                e.End(window);
            });
            EXPECT_EQ(d.Caption, caption);
            EXPECT_EQ(e.Result, result) << d.Caption << " ended by " << e.Way;
            EXPECT_EQ(nullptr, dialog->GetHandle()) << d.Caption << " ended by " << e.Way;
        }
    }
}

// The detector's commands, which no visible control sends, run each dialog over it until it ends.
TEST_F(SecondaryDialogs, TheDetectorsCommandsRunThemModally) {
    const struct {
        UINT Command;
        const char* ClassName;
        const char* Caption;
    } commands[] = {
        {CM_OPTIONS, "QuorvelDialog", "Options"},
        {CM_COLOR_BROWSER, "QuorvelColorDialog", "Color Browser"},
    };
    for (const auto& c : commands) {
        std::string caption;
        HWND owner = nullptr;
        const FirstBoxAction look(
            [&](HWND dialog) {
                caption = WindowText(dialog);
                owner = ::GetWindow(dialog, GW_OWNER);
            },
            c.ClassName);
        Detector->SendMessage(WM_COMMAND, c.Command);
        EXPECT_TRUE(look.Ran()) << c.Caption << " did not open";
        EXPECT_EQ(c.Caption, caption);
        EXPECT_EQ(Frame.GetHandle(), owner) << c.Caption;
        EXPECT_EQ(nullptr, ::FindWindowA(c.ClassName, c.Caption)) << c.Caption << " stayed";
    }
}

} // namespace
