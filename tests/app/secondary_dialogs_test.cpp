// The Options and Colour Browser dialogs, run modally over the detector as its commands run them:
// each control object of the browser and of the detector is bound to its template control, their
// edits limited and the browser's taking typing within their limits, and each dialog ends by its
// buttons, Escape and its close box.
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

// A control object, the template control of its dialog that it must be bound to, and for an edit
// where typing stops: one character short of its limit, which counts the NUL.
struct BoundControl {
    TDialog* Dialog;
    TWindow* Member;
    int Id;
    unsigned Typed; // 0: not an edit
    bool ReadOnly;
};

// The controls of the base that the detector and the Colour Browser share.
std::vector<BoundControl> BaseControls(TQuorvelBrowserBaseDlg* d, bool readOnly) {
    return {
        {d, d->ColorGroup, IDC_COLOR_GROUP, 0, false}, {d, d->Sample, IDC_SAMPLE, 0, false},
        {d, d->NameLabel, IDC_NAME_LABEL, 0, false},   {d, d->HexLabel, IDC_HEX_LABEL, 0, false},
        {d, d->HexEdit, IDC_HEX, 6, readOnly},         {d, d->RgbGroup, IDC_RGB_GROUP, 0, false},
        {d, d->RedLabel, IDC_RED_LABEL, 0, false},     {d, d->RedEdit, IDC_RED, 3, readOnly},
        {d, d->GreenLabel, IDC_GREEN_LABEL, 0, false}, {d, d->GreenEdit, IDC_GREEN, 3, readOnly},
        {d, d->BlueLabel, IDC_BLUE_LABEL, 0, false},   {d, d->BlueEdit, IDC_BLUE, 3, readOnly},
    };
}

// The detector's and the Colour Browser's control objects, each bound to its template control;
// their edits limited, and where the user may type, typing stops at the limit while text the
// program sets is not limited.
TEST_F(SecondaryDialogs, TheDetectorsAndColorBrowsersControlsAreBoundAndTheirEditsLimited) {
    auto browser = std::make_unique<TColorBrowserDlg>(Detector);
    std::vector<BoundControl> controls = BaseControls(Detector, true);
    const std::vector<BoundControl> own = {
        {Detector, Detector->NameEdit, IDC_NAME, 31, true},
        {Detector, Detector->LocationGroup, IDC_LOCATION_GROUP, 0, false},
        {Detector, Detector->XLabel, IDC_X_LABEL, 0, false},
        {Detector, Detector->XEdit, IDC_X, 4, true},
        {Detector, Detector->YLabel, IDC_Y_LABEL, 0, false},
        {Detector, Detector->YEdit, IDC_Y, 4, true},
        {browser.get(), browser->NameCombo, IDC_NAME, 0, false},
        {browser.get(), browser->RedBar, IDC_RED_BAR, 0, false},
        {browser.get(), browser->GreenBar, IDC_GREEN_BAR, 0, false},
        {browser.get(), browser->BlueBar, IDC_BLUE_BAR, 0, false},
        {browser.get(), browser->HueBar, IDC_HUE_BAR, 0, false},
        {browser.get(), browser->LuminosityBar, IDC_LUMINOSITY_BAR, 0, false},
        {browser.get(), browser->SaturationBar, IDC_SATURATION_BAR, 0, false},
    };
    controls.insert(controls.end(), own.begin(), own.end());
    const std::vector<BoundControl> browsers = BaseControls(browser.get(), false);
    controls.insert(controls.end(), browsers.begin(), browsers.end());

    const std::string keys = "123456789";
    bool ownerDisabled = false;
    const int result = RunModal(*browser, [&](HWND) {
        ownerDisabled = !::IsWindowEnabled(Frame.GetHandle());
        for (const BoundControl& c : controls) {
            const HWND control = ::GetDlgItem(c.Dialog->GetHandle(), c.Id);
            const std::string where =
                WindowText(c.Dialog->GetHandle()) + ", control " + std::to_string(c.Id);
            EXPECT_NE(nullptr, control) << where;
            EXPECT_EQ(control, c.Member->GetHandle()) << where;
            if (c.Typed == 0)
                continue;
            EXPECT_EQ(c.Typed, ::SendMessageA(control, EM_GETLIMITTEXT, 0, 0)) << where;
            if (c.ReadOnly)
                continue;
            TypeInto(control, keys);
            EXPECT_EQ(keys.substr(0, c.Typed), WindowText(control)) << "typed into " << where;
            ::SetWindowTextA(control, keys.c_str());
            EXPECT_EQ(keys, WindowText(control)) << "set in " << where;
        }
        ::PostMessageA(browser->GetHandle(), WM_COMMAND, IDOK, 0);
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
        {"a click on the close box",
         [](HWND dialog) {
             EXPECT_TRUE(ClickAt(CloseBoxOf(dialog))) << "the pointer did not reach the close box";
         },
         IDCANCEL, false},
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
