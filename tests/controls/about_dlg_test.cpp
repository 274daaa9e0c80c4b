// The About box as the About command builds it, and with the options it does not use.
#include "controls/about_dlg.h"
#include "framework/application.h"
#include "res/resource_ids.h"
#include "tests/controls/controls_test_ids.h"
#include "tests/controls/high_contrast_stand_in.h"
#include "tests/controls/screen_reader.h"
#include "tests/controls/test_support.h"
#include "tests/hypertext/gdi_ledger.h"
#include "tests/support/import_slots.h"
#include "tests/support/repaint_check.h"
#include "tests/support/resource_module.h"
#include "tests/support/screen_capture.h"
#include "tests/support/thread_dialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

HINSTANCE Module() {
    return ::GetModuleHandleA(nullptr);
}

// The About command's values, with the flags and help values under test.
std::unique_ptr<TAboutDlg> MakeAbout(UINT32 flags, INT32 helpContext = 0,
                                     const char* helpFile = nullptr, TWindow* parent = nullptr,
                                     UINT16 firstIcon = IDI_QUORVEL, UINT32 frames = 1) {
    return std::make_unique<TAboutDlg>(parent, flags, helpContext, helpFile, IDS_ABOUT_TITLE,
                                       Module(), firstIcon, frames);
}

// A control's rectangle in its dialog's client coordinates.
RECT ItemPlace(HWND dialog, int id) {
    RECT r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Where the dialog manager puts a template rectangle given as x, y, width, height in dialog
// units: each value is converted on its own.
RECT TemplatePlace(HWND dialog, int x, int y, int w, int h) {
    RECT position{x, y, w, h};
    ::MapDialogRect(dialog, &position);
    return {position.left, position.top, position.left + position.right,
            position.top + position.bottom};
}

bool HasVisibleStyle(HWND dialog, int id) {
    return (::GetWindowLongPtrA(::GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

HICON ShownIcon(HWND dialog, int id) {
    return reinterpret_cast<HICON>(::SendDlgItemMessageA(dialog, id, STM_GETICON, 0, 0));
}

TEST(AboutDlg, WithTheAboutCommandsValues) {
    auto about = MakeAbout(edCenterOnScreen);
    ASSERT_TRUE(about->Create());
    HWND dialog = about->GetHandle();

    RECT r;
    ::GetWindowRect(dialog, &r);
    EXPECT_EQ((::GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2, r.left);
    EXPECT_EQ((::GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, r.top);

    // OK moves by CenterDialogItem's arithmetic on the outer rectangles: x is half the width
    // difference, y its distance from the outer top less its height.
    EXPECT_FALSE(HasVisibleStyle(dialog, IDHELP));
    RECT ok = TemplatePlace(dialog, 120, 124, 50, 14);
    RECT okScreen = ok;
    ::MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&okScreen), 2);
    int w = ok.right - ok.left, h = ok.bottom - ok.top;
    RECT moved = ItemPlace(dialog, IDOK);
    EXPECT_EQ(((r.right - r.left) - w) / 2, moved.left);
    EXPECT_EQ((okScreen.top - r.top) - h, moved.top);
    EXPECT_EQ(w, moved.right - moved.left);

    char title[256] = {}, expected[256] = {};
    ::GetDlgItemTextA(dialog, IDC_ABOUT_TITLE, title, sizeof title);
    ASSERT_NE(0, ::LoadStringA(Module(), IDS_ABOUT_TITLE, expected, sizeof expected));
    EXPECT_STREQ(expected, title);

    HICON icon = ::LoadIconA(Module(), MAKEINTRESOURCEA(IDI_QUORVEL));
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(icon, ShownIcon(dialog, IDC_ABOUT_LEFT_ICON)) << "tick " << tick;
        EXPECT_EQ(icon, ShownIcon(dialog, IDC_ABOUT_RIGHT_ICON)) << "tick " << tick;
        about->LeftIcon->SendMessage(WM_TIMER, 5434);
        about->RightIcon->SendMessage(WM_TIMER, 5435);
    }
    EXPECT_TRUE(::KillTimer(about->LeftIcon->GetHandle(), 5434));
    EXPECT_TRUE(::KillTimer(about->RightIcon->GetHandle(), 5435));

    ::ShowWindow(dialog, SW_SHOWNOACTIVATE);
    ::UpdateWindow(dialog);
    const auto& links = about->InfoText->GetRenderer().Links;
    ASSERT_EQ(2u, links.size()) << "the body's two links, drawn from the template's markup";
    EXPECT_EQ("http://www.quorvel.example", links[0].Tag->Href);
    EXPECT_EQ("mailto:hello@quorvel.example", links[1].Tag->Href);
}

// A screen reader reads the body as the box shows it, both links included, not its markup.
TEST(AboutDlg, AScreenReaderHearsTheBodyAsShown) {
    auto about = MakeAbout(edCenterOnScreen);
    ASSERT_TRUE(about->Create());
    const HeardObject heard = HearClientArea(about->InfoText->GetHandle());
    ASSERT_TRUE(heard.Found);
    EXPECT_EQ(L"Visit our website at: www.quorvel.example, where you will find newer releases, "
              L"more information and downloads.  \r\n\r\nEmail us at: hello@quorvel.example with "
              L"your questions, suggestions and comments on Quorvel.    ",
              heard.Name);
}

// High contrast turned on or off while the box is open: the system tells the box, which draws
// its body again in the colours of the moment, so the screen shows what a whole repaint draws.
TEST(AboutDlg, HighContrastTurnedOnOrOffWhileOpenShowsAtOnce) {
    const struct {
        const char* Name;
        UINT Message;
        WPARAM Setting;
    } tellings[] = {
        {"WM_SETTINGCHANGE", WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
        {"WM_SYSCOLORCHANGE", WM_SYSCOLORCHANGE, 0},
    };
    HighContrastStandIn contrast(false);
    ASSERT_TRUE(contrast.Found());
    auto about = MakeAbout(edCenterOnScreen);
    ASSERT_TRUE(about->Create());
    const HWND dialog = about->GetHandle();
    ::SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ASSERT_TRUE(RepaintWhole(dialog).Clean());
    RECT body;
    ::GetWindowRect(about->InfoText->GetHandle(), &body);
    ScreenCapture bodyOnScreen(body);
    for (const auto& telling : tellings) {
        for (bool on : {true, false}) {
            contrast.Set(on);
            ::SendMessageA(dialog, telling.Message, telling.Setting, 0);
            const RepaintCheck check = RepaintWhole(dialog);
            EXPECT_TRUE(check.Clean())
                << telling.Name << ", high contrast " << on << ": " << check.Describe();
            const std::vector<std::uint32_t> shown = bodyOnScreen.Take();
            EXPECT_EQ(on, PixelsOfColor(shown, ThemeLinkColor) > 0) << telling.Name << ", " << on;
            EXPECT_EQ(!on, PixelsOfColor(shown, RGB(0, 0, 255)) > 0) << telling.Name << ", " << on;
        }
    }
}

// The period is the one the timer is set with: a measured one would say nothing on a loaded
// machine.
TEST(AboutDlg, EachIconAsksForATimerOfItsOwnEvery200Milliseconds) {
    TimerRequests timers(false);
    ASSERT_TRUE(timers.Found());
    auto about = MakeAbout(edCenterOnScreen);
    ASSERT_TRUE(about->Create());
    const struct {
        TWindow* Icon;
        UINT_PTR Id;
    } icons[] = {{about->LeftIcon, 5434}, {about->RightIcon, 5435}};
    for (const auto& icon : icons) {
        const auto requests = timers.For(icon.Icon->GetHandle());
        ASSERT_EQ(1u, requests.size()) << "timer " << icon.Id;
        EXPECT_EQ(icon.Id, requests[0].Id);
        EXPECT_EQ(200u, requests[0].Interval) << "timer " << icon.Id;
        EXPECT_EQ(nullptr, requests[0].Procedure) << "timer " << icon.Id;
    }
}

TEST(AboutDlg, WithHelpTheButtonStaysOkKeepsItsPlaceAndHelpCallsWinHelp) {
    FakeHelpViewer viewer;
    auto about = MakeAbout(edHelp, 17, "quorvel.hlp");
    ASSERT_TRUE(about->Create());
    HWND dialog = about->GetHandle();
    EXPECT_TRUE(HasVisibleStyle(dialog, IDHELP));
    RECT ok = ItemPlace(dialog, IDOK), expected = TemplatePlace(dialog, 120, 124, 50, 14);
    EXPECT_TRUE(::EqualRect(&expected, &ok));

    ::SendMessageA(dialog, WM_COMMAND, IDHELP, 0);
    ASSERT_EQ(1u, viewer.Requests.size());
    EXPECT_EQ(dialog, viewer.Requests[0].Owner);
    EXPECT_EQ(unsigned(HELP_CONTEXT), viewer.Requests[0].Command);
    EXPECT_EQ(17, viewer.Requests[0].Data);
    EXPECT_EQ("quorvel.hlp", viewer.Requests[0].File);
}

// DS_ABSALIGN: the template's position counts from the screen's top-left corner.
TEST(AboutDlg, WithoutCentringItOpensAtItsTemplatePlaceOnTheScreen) {
    auto about = MakeAbout(0);
    ASSERT_TRUE(about->Create());
    RECT place = TemplatePlace(about->GetHandle(), 100, 45, 0, 0);
    POINT client{0, 0};
    ::ClientToScreen(about->GetHandle(), &client);
    EXPECT_EQ(place.left, client.x);
    EXPECT_EQ(place.top, client.y);
}

TEST(AboutDlg, TheRightIconRunsHalfACycleBehindTheLeft) {
    auto about = MakeAbout(edCenterOnScreen, 0, nullptr, nullptr, IDI_FRAME_0, 4);
    ASSERT_TRUE(about->Create());
    auto icon = [](UINT16 id) { return ::LoadIconA(Module(), MAKEINTRESOURCEA(id)); };
    EXPECT_EQ(icon(IDI_FRAME_0), ShownIcon(about->GetHandle(), IDC_ABOUT_LEFT_ICON));
    EXPECT_EQ(icon(IDI_FRAME_2), ShownIcon(about->GetHandle(), IDC_ABOUT_RIGHT_ICON));
    about->LeftIcon->SendMessage(WM_TIMER, 5434);
    about->RightIcon->SendMessage(WM_TIMER, 5435);
    EXPECT_EQ(icon(IDI_FRAME_1), ShownIcon(about->GetHandle(), IDC_ABOUT_LEFT_ICON));
    EXPECT_EQ(icon(IDI_FRAME_3), ShownIcon(about->GetHandle(), IDC_ABOUT_RIGHT_ICON));
}

// The icons and the title come from the module the creator passes, not from the application's.
TEST(AboutDlg, TakesItsIconsAndTitleFromTheModuleItIsGiven) {
    ResourceModule module;
    ASSERT_NE(nullptr, module.Handle);
    HICON given = ::LoadIconA(module.Handle, MAKEINTRESOURCEA(IDI_QUORVEL));
    ASSERT_NE(nullptr, given);
    ASSERT_NE(::LoadIconA(TApplication::CurrentModule(), MAKEINTRESOURCEA(IDI_QUORVEL)), given);

    TAboutDlg about(nullptr, edCenterOnScreen, 0, nullptr, IDS_ABOUT_TITLE, module.Handle,
                    IDI_QUORVEL, 1);
    ASSERT_TRUE(about.Create());
    EXPECT_EQ(given, ShownIcon(about.GetHandle(), IDC_ABOUT_LEFT_ICON));
    EXPECT_EQ(given, ShownIcon(about.GetHandle(), IDC_ABOUT_RIGHT_ICON));
    about.LeftIcon->SendMessage(WM_TIMER, 5434);
    EXPECT_EQ(given, ShownIcon(about.GetHandle(), IDC_ABOUT_LEFT_ICON)) << "after a frame";
    char title[64] = {};
    ::GetDlgItemTextA(about.GetHandle(), IDC_ABOUT_TITLE, title, sizeof title);
    EXPECT_STREQ("Quorvel, from a module of resources alone", title);
}

// The cursors loaded from resources as the caller's own (not shared, which belong to the system)
// and not destroyed yet, while the stand-ins below take the places of LoadImageA and
// DestroyCursor (Wine counts no USER objects).
std::set<HCURSOR> AboutCursorsHeld;

HANDLE WINAPI CountingLoadImageA(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy,
                                 UINT flags) {
    const HANDLE image = RealOf<CountingLoadImageA>()(module, name, type, cx, cy, flags);
    if (image && type == IMAGE_CURSOR && !(flags & LR_SHARED))
        AboutCursorsHeld.insert(static_cast<HCURSOR>(image));
    return image;
}

BOOL WINAPI CountingDestroyCursor(HCURSOR cursor) {
    const BOOL destroyed = RealOf<CountingDestroyCursor>()(cursor);
    if (destroyed)
        AboutCursorsHeld.erase(cursor);
    return destroyed;
}

// As the About command runs it, painted whole and ended by OK, round after round: whatever the
// box takes (fonts, device contexts, bitmaps, the link cursor) it gives back. Wine's
// GetGuiResources counts nothing, so the calls are counted on their way out of this program.
TEST(AboutDlg, OpenedAndClosedRoundAfterRoundItGivesBackAllItTakes) {
    ImportSlot<decltype(&::LoadImageA), CountingLoadImageA> load("LoadImageA");
    ImportSlot<decltype(&::DestroyCursor), CountingDestroyCursor> destroy("DestroyCursor");
    ASSERT_TRUE(load.Found() && destroy.Found());
    AboutCursorsHeld.clear();
    GdiLedger ledger;
    ASSERT_TRUE(ledger.Complete());
    constexpr int Rounds = 30;
    for (int round = 0; round < Rounds; ++round) {
        auto about = MakeAbout(edCenterOnScreen);
        const int result = RunModal(*about, [](HWND dialog) {
            ::ShowWindow(dialog, SW_SHOWNOACTIVATE); // the modal loop shows it only once idle
            ::UpdateWindow(dialog);
            ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        ASSERT_EQ(IDOK, result) << "round " << round;
    }
    EXPECT_GE(ledger.Made(), size_t{Rounds}) << "the body was not drawn in every round";
    EXPECT_EQ(0u, ledger.Outstanding()) << "GDI objects or device contexts kept";
    EXPECT_TRUE(AboutCursorsHeld.empty()) << AboutCursorsHeld.size() << " link cursors kept";
}

// A parent that shows how many child objects it holds.
class ParentDialog : public TDialog {
public:
    ParentDialog() : TDialog(nullptr, IDD_TEST_BUTTONS) {}
    size_t ChildCount() const { return Children.size(); }
};

TEST(AboutDlg, RunsModallyOverItsParentAndLeavesItsChildrenWhenReleased) {
    ParentDialog parent;
    ASSERT_TRUE(parent.Create());
    ::ShowWindow(parent.GetHandle(), SW_SHOWNOACTIVATE);
    const size_t children = parent.ChildCount();
    struct {
        UINT Message;
        WPARAM Key;
        int Result;
    } cases[] = {
        {WM_COMMAND, IDOK, IDOK},
        {WM_KEYDOWN, VK_ESCAPE, IDCANCEL}, // through the modal loop's dialog keys
        {WM_KEYDOWN, VK_RETURN, IDOK},     // OK is the default button
    };
    for (const auto& c : cases) {
        auto about = MakeAbout(edCenterOnScreen, 0, nullptr, &parent);
        EXPECT_EQ(children + 1, parent.ChildCount());
        bool parentDisabled = false;
        int result = RunModal(*about, [&](HWND dialog) {
            parentDisabled = !::IsWindowEnabled(parent.GetHandle());
            ::PostMessageA(c.Message == WM_KEYDOWN ? ::GetFocus() : dialog, c.Message, c.Key, 0);
        });
        EXPECT_EQ(c.Result, result) << c.Key;
        EXPECT_TRUE(parentDisabled) << c.Key;
        about.reset();
        EXPECT_EQ(children, parent.ChildCount()) << c.Key;
    }
}

} // namespace
