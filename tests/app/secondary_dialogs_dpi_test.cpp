// The Options and Colour Browser dialogs are top-level dialogs that Windows lays out again itself
// when their DPI changes: the dialog manager answers WM_GETDPISCALEDSIZE and WM_DPICHANGED in
// DefDlgProc, taking the suggested rectangle, moving and resizing each control and giving each a
// font made for the new DPI. Wine's does none of it and sends neither message, so a stand-in for
// DefDlgProcA does as much, with places and a font of its own choosing, and the test sends the
// messages as Windows would. Afterwards every window must be as the stand-in left it: nothing in
// the class library undoes the system's layout.
#include "tests/app/framed_detector.h"
#include "tests/app/secondary_dialog_makers.h"
#include "tests/framework/expected_dialog_layout.h"
#include "tests/support/dpi_move.h"
#include "tests/support/import_slots.h"
#include "tests/support/message_pump.h"
#include "tests/support/thread_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the stand-in dialog manager did on the last change.
struct SystemLayout {
    int SizeQueries = 0;
    int Changes = 0;
    WPARAM ChangeDpi = 0;
    SIZE Answered{};
    HWND Dialog = nullptr;
    // Each control with the place and font it took.
    struct Control {
        HWND Window;
        RECT Place;
        HFONT Font;
    };
    std::vector<Control> Controls;
};

SystemLayout StandInLayout;

HFONT SystemFont() {
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// Scaled from 96 DPI, then moved a little: a place no layout of the class library's would choose.
RECT SystemPlace(HWND control, UINT dpi) {
    const RECT now = PlaceInParent(control);
    const auto scale = [dpi](LONG v) { return ::MulDiv(v, static_cast<int>(dpi), 96) + 3; };
    return RECT{scale(now.left), scale(now.top), scale(now.right), scale(now.bottom)};
}

LRESULT WINAPI StandInDialogDefault(HWND dialog, UINT msg, WPARAM w, LPARAM l) {
    switch (msg) {
    case WM_GETDPISCALEDSIZE: {
        auto& size = *reinterpret_cast<SIZE*>(l);
        size = SIZE{size.cx + 7, size.cy + 5};
        StandInLayout.Answered = size;
        ++StandInLayout.SizeQueries;
        return TRUE;
    }
    case WM_DPICHANGED: {
        ++StandInLayout.Changes;
        StandInLayout.ChangeDpi = w;
        StandInLayout.Dialog = dialog;
        const RECT& r = *reinterpret_cast<const RECT*>(l);
        ::SetWindowPos(dialog, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        for (HWND control : ChildWindows(dialog)) {
            const RECT place = SystemPlace(control, LOWORD(w));
            ::SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left,
                           place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
            ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(SystemFont()), TRUE);
            // A combo box keeps its own height, a scroll bar no font.
            StandInLayout.Controls.push_back(
                {control, PlaceInParent(control),
                 reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0))});
        }
        return 0;
    }
    case WM_GETFONT:
        if (dialog == StandInLayout.Dialog)
            return reinterpret_cast<LRESULT>(SystemFont());
        break;
    default:
        break;
    }
    return RealOf<StandInDialogDefault>()(dialog, msg, w, l);
}

// While it lives, dialogs made meanwhile take the stand-in as their default processing.
class DialogManagerStandIn {
public:
    DialogManagerStandIn() { StandInLayout = SystemLayout{}; }
    ~DialogManagerStandIn() { StandInLayout = SystemLayout{}; }
    DialogManagerStandIn(const DialogManagerStandIn&) = delete;
    DialogManagerStandIn& operator=(const DialogManagerStandIn&) = delete;

    bool Found() const { return Slot.Found(); }

private:
    ImportSlot<decltype(&::DefDlgProcA), StandInDialogDefault> Slot{"DefDlgProcA"};
};

// As Windows moves `dialog` to a monitor of 192 DPI, then back to 96. After each move, the dialog,
// its controls and their fonts are as the stand-in left them.
void ExpectSystemLayoutKept(HWND dialog, const char* name) {
    UINT from = 96;
    for (UINT dpi : {192u, 96u}) {
        StandInLayout.Controls.clear();
        const DpiMove move = MoveToMonitorOfDpi(dialog, from, dpi, POINT{40, 30});
        from = dpi;
        EXPECT_TRUE(move.Answered) << name << " at " << dpi << " dpi";
        EXPECT_EQ(StandInLayout.Answered.cx, move.Size.cx) << name << " at " << dpi << " dpi";
        EXPECT_EQ(StandInLayout.Answered.cy, move.Size.cy) << name << " at " << dpi << " dpi";
        PumpFor(200);

        EXPECT_EQ(MAKEWPARAM(dpi, dpi), StandInLayout.ChangeDpi) << name << " at " << dpi;
        RECT placed;
        ::GetWindowRect(dialog, &placed);
        EXPECT_EQ(Describe(move.Suggested), Describe(placed)) << name << " at " << dpi << " dpi";
        EXPECT_EQ(SystemFont(), reinterpret_cast<HFONT>(::SendMessageA(dialog, WM_GETFONT, 0, 0)))
            << name << "'s font at " << dpi << " dpi";
        ASSERT_EQ(ChildWindows(dialog).size(), StandInLayout.Controls.size()) << name;
        for (const auto& control : StandInLayout.Controls) {
            const int id = ::GetDlgCtrlID(control.Window);
            EXPECT_EQ(Describe(control.Place), Describe(PlaceInParent(control.Window)))
                << name << " control " << id << " at " << dpi << " dpi";
            EXPECT_EQ(control.Font,
                      reinterpret_cast<HFONT>(::SendMessageA(control.Window, WM_GETFONT, 0, 0)))
                << name << " control " << id << "'s font at " << dpi << " dpi";
        }
    }
    EXPECT_EQ(2, StandInLayout.SizeQueries) << name;
    EXPECT_EQ(2, StandInLayout.Changes) << name;
}

TEST(SecondaryDialogsDpi, NothingUndoesTheSystemsLayoutOfOptionsOrTheColourBrowser) {
    FramedDetector framed;
    ASSERT_TRUE(framed.Create(true));
    for (const auto& d : SecondaryDialogMakers) {
        const DialogManagerStandIn manager;
        ASSERT_TRUE(manager.Found()) << "the program does not import DefDlgProcA";
        auto dialog = d.Make(framed.Detector);
        const int result = RunModal(*dialog, [&](HWND window) {
            ExpectSystemLayoutKept(window, d.Caption);
            ::PostMessageA(window, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(IDOK, result) << d.Caption;
    }
}

} // namespace
