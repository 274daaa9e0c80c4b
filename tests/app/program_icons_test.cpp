// Icon 100 as the program shows it: the class icon of the frame that the main-window hook builds
// and of the dialog class of the detector and the colour browser, and the About box that the
// detector's About command opens, read as it is shown. The program's module is a module of
// resources alone, so what must come from it cannot come from the application's module by chance.
#include "app/color_browser_dlg.h"
#include "app/detector_dlg.h"
#include "app/quorvel_app.h"
#include "res/resource_ids.h"
#include "tests/support/resource_module.h"
#include "tests/support/thread_dialog.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The program's application, asked for its main window without running.
class ApplicationUnderTest : public TQuorvelApp {
public:
    ApplicationUnderTest()
        : TQuorvelApp("Quorvel", ::GetModuleHandleA(nullptr), nullptr, "", SW_SHOWNOACTIVATE) {}
    TWindow* BuildMainWindow() {
        InitMainWindow();
        return GetMainWindow();
    }
};

class ProgramIcons : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(nullptr, Module.Handle);
        AppInstance = Module.Handle;
        Frame = Program.BuildMainWindow();
        ASSERT_TRUE(Frame->Create());
        Detector = static_cast<TQuorvelDlg*>(Frame->GetClientWindow());
    }
    // The close hook removes the detector's keyboard hook; the application deletes the frame.
    void TearDown() override {
        if (Detector)
            Detector->CloseWindow(IDOK);
        DetectorWindow = nullptr;
        AppInstance = ::GetModuleHandleA(nullptr);
    }

    static HICON Icon100(HINSTANCE module) {
        return ::LoadIconA(module, MAKEINTRESOURCEA(IDI_QUORVEL));
    }

    ResourceModule Module;
    ApplicationUnderTest Program;
    TWindow* Frame = nullptr;
    TQuorvelDlg* Detector = nullptr;
};

HICON ClassIcon(HWND window) {
    return reinterpret_cast<HICON>(::GetClassLongPtrA(window, GCLP_HICON));
}

HICON ShownIcon(HWND dialog, int id) {
    return reinterpret_cast<HICON>(::SendDlgItemMessageA(dialog, id, STM_GETICON, 0, 0));
}

// The style, not IsWindowVisible: the box is read before its modal loop has shown it, when every
// child reads as invisible.
bool HasVisibleStyle(HWND control) {
    return (::GetWindowLongPtrA(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The frame takes icon 100 of the program's module; a dialog class takes that of the dialog's.
TEST_F(ProgramIcons, TheFrameAndTheBrowserDialogsClassShowIcon100) {
    ASSERT_NE(Icon100(Module.Handle), Icon100(Program.GetInstance()));
    EXPECT_EQ(Icon100(Module.Handle), ClassIcon(Frame->GetHandle()));
    EXPECT_EQ(Icon100(Program.GetInstance()), ClassIcon(Detector->GetHandle()));

    TColorBrowserDlg browser(Detector);
    HICON browserIcon = nullptr;
    RunModal(browser, [&](HWND dialog) {
        browserIcon = ClassIcon(dialog);
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Icon100(Program.GetInstance()), browserIcon);
}

// The About command's values as the box shows them: icon 100 of the program's module on both
// sides, staying there as the animations tick (one frame), string 6000 of that module as the
// title, and the flags' centring on the screen with the Help button hidden.
TEST_F(ProgramIcons, TheAboutCommandShowsItsIconFrameCountTitleAndFlags) {
    struct Shown {
        HICON Left, Right, LeftTicked, RightTicked;
        std::string Title;
        bool HelpExists, HelpVisible;
        RECT Place;
    } shown{};
    const FirstBoxAction read(
        [&](HWND about) {
            shown.Left = ShownIcon(about, IDC_ABOUT_LEFT_ICON);
            shown.Right = ShownIcon(about, IDC_ABOUT_RIGHT_ICON);
            ::SendDlgItemMessageA(about, IDC_ABOUT_LEFT_ICON, WM_TIMER, 5434, 0);
            ::SendDlgItemMessageA(about, IDC_ABOUT_RIGHT_ICON, WM_TIMER, 5435, 0);
            shown.LeftTicked = ShownIcon(about, IDC_ABOUT_LEFT_ICON);
            shown.RightTicked = ShownIcon(about, IDC_ABOUT_RIGHT_ICON);
            shown.Title = WindowText(::GetDlgItem(about, IDC_ABOUT_TITLE));
            const HWND help = ::GetDlgItem(about, IDHELP);
            shown.HelpExists = help != nullptr;
            shown.HelpVisible = HasVisibleStyle(help);
            ::GetWindowRect(about, &shown.Place);
        },
        "QuorvelDialog");
    Detector->SendMessage(WM_COMMAND, CM_ABOUT);
    ASSERT_TRUE(read.Ran()) << "no About box";

    const HICON icon = Icon100(Module.Handle);
    EXPECT_EQ(icon, shown.Left);
    EXPECT_EQ(icon, shown.Right);
    EXPECT_EQ(icon, shown.LeftTicked);
    EXPECT_EQ(icon, shown.RightTicked);
    EXPECT_EQ("Quorvel, from a module of resources alone", shown.Title);
    EXPECT_TRUE(shown.HelpExists);
    EXPECT_FALSE(shown.HelpVisible);
    const RECT& r = shown.Place;
    EXPECT_EQ((::GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2, r.left);
    EXPECT_EQ((::GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, r.top);
}

} // namespace
