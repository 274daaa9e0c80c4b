// The animated icon: which icon each tick shows, the 16-bit id sum, its own window timer, and
// what it does when that timer cannot start.
#include "controls/icon_animation.h"
#include "framework/dialog.h"
#include "tests/controls/controls_test_ids.h"
#include "tests/controls/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr UINT32 TimerA = 5434;
constexpr UINT32 TimerB = 5435;

struct Animation {
    UINT16 FirstIconId;
    UINT32 FrameCount;
    UINT32 StartFrame;
    UINT32 Interval = 60000; // no real tick during a test unless it asks for one
};

class IconDialog : public TDialog {
public:
    IconDialog(const Animation& a, const Animation& b) : TDialog(nullptr, IDD_TEST_ICONS) {
        A = Make(IDC_TEST_ICON_A, TimerA, a);
        B = Make(IDC_TEST_ICON_B, TimerB, b);
    }
    TIconAnimation* A;
    TIconAnimation* B;

private:
    TIconAnimation* Make(int id, UINT32 timer, const Animation& a) {
        return new TIconAnimation(this, id, timer, a.Interval, a.FirstIconId,
                                  ::GetModuleHandleA(nullptr), a.FrameCount, a.StartFrame);
    }
};

HICON Shown(TIconAnimation* control) {
    return reinterpret_cast<HICON>(control->SendMessage(STM_GETICON));
}

HICON Icon(UINT16 id) {
    return ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
}

// Dispatches the next message of this thread, waiting a little for one to come.
void DispatchOneMessage() {
    MSG msg;
    if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        return;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
}

void Tick(TIconAnimation* control) {
    control->SendMessage(WM_TIMER, 1); // the identifier is not examined
}

// The icon ids shown at set-up and at each of `ticks` ticks.
std::vector<HICON> ShownIcons(const Animation& animation, int ticks) {
    IconDialog dialog(animation, {IDI_FRAME_0, 1, 0});
    EXPECT_TRUE(dialog.Create());
    std::vector<HICON> shown{Shown(dialog.A)};
    for (int i = 0; i < ticks; ++i) {
        Tick(dialog.A);
        shown.push_back(Shown(dialog.A));
    }
    return shown;
}

TEST(IconAnimation, FramesFollowFromTheStartFrameAndWrapToZero) {
    HICON f0 = Icon(IDI_FRAME_0), f1 = Icon(IDI_FRAME_1), f2 = Icon(IDI_FRAME_2);
    ASSERT_TRUE(f0 && f1 && f2);
    ASSERT_NE(f0, f1);
    struct {
        Animation A;
        std::vector<HICON> Expected;
    } cases[] = {
        {{IDI_FRAME_0, 3, 1}, {f1, f2, f0, f1, f2, f0}},
        {{IDI_FRAME_0, 3, 3}, {f0, f1, f2, f0, f1, f2}}, // start frame at the count
        {{IDI_FRAME_0, 3, 7}, {f0, f1, f2, f0, f1, f2}}, // and past it
        {{IDI_FRAME_0, 1, 5}, {f0, f0, f0, f0, f0, f0}}, // one frame, whatever the start
        {{IDI_FRAME_0, 2, 1}, {f1, f0, f1, f0, f1, f0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Expected, ShownIcons(c.A, 5))
            << c.A.FrameCount << " frames from " << c.A.StartFrame;
}

// 65535 + 1 is icon 0, which no module has: the picture is cleared for that tick. 65535 + 2 is
// icon 1, which proves the sum wrapped rather than asking for 65536 or 65537.
TEST(IconAnimation, IconIdsAreSummedIn16Bits) {
    HICON last = Icon(IDI_LAST_ID), first = Icon(IDI_FIRST_ID);
    ASSERT_TRUE(last && first);
    EXPECT_EQ((std::vector<HICON>{nullptr, first, last, nullptr}),
              ShownIcons({IDI_LAST_ID, 3, 1}, 3));
}

TEST(IconAnimation, EachControlRunsOnATimerOfItsOwnWindow) {
    IconDialog dialog({IDI_FRAME_0, 3, 0, 20}, {IDI_FRAME_0, 3, 0});
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(1u, dialog.B->GetCurrentFrame());
    Tick(dialog.B);
    EXPECT_EQ(2u, dialog.B->GetCurrentFrame());
    EXPECT_EQ(1u, dialog.A->GetCurrentFrame()) << "a tick of B moved A";

    // A's 20 ms timer keeps it moving without any help. It may have ticked before this point
    // (its phase is not known), so the icon is read after every message this thread dispatches,
    // which sees every change, and each change must show the frame after the one before.
    const std::vector<HICON> cycle{Icon(IDI_FRAME_0), Icon(IDI_FRAME_1), Icon(IDI_FRAME_2)};
    std::vector<HICON> seen{Shown(dialog.A)};
    const DWORD start = ::GetTickCount();
    while (seen.size() < 5 && ::GetTickCount() - start < 30000) {
        DispatchOneMessage();
        if (Shown(dialog.A) != seen.back())
            seen.push_back(Shown(dialog.A));
    }
    ASSERT_EQ(5u, seen.size()) << "A's timer did not tick four times";
    const auto frameOf = [&](HICON icon) {
        return std::find(cycle.begin(), cycle.end(), icon) - cycle.begin();
    };
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ((frameOf(seen[i - 1]) + 1) % 3, frameOf(seen[i])) << "change " << i;

    // The timers belong to the controls' windows under the given identifiers.
    EXPECT_TRUE(::KillTimer(dialog.A->GetHandle(), TimerA));
    EXPECT_TRUE(::KillTimer(dialog.B->GetHandle(), TimerB));
    EXPECT_FALSE(::KillTimer(dialog.A->GetHandle(), TimerB));
}

// The message boxes asked of the system while the stand-in takes MessageBoxExA's place; each is
// answered OK at once.
struct AskedBox {
    HWND Owner;
    std::string Text;
    std::string Caption;
    UINT Type;
};
std::vector<AskedBox> AskedBoxes;

int WINAPI AnswerBoxAtOnce(HWND owner, const char* text, const char* caption, UINT type, WORD) {
    AskedBoxes.push_back({owner, text ? text : "", caption ? caption : "", type});
    return IDOK;
}

// Each control says so through the application's box, owned by itself and captioned with its
// class name; the frame shown at set-up stays, as no tick follows, and nothing asks again.
TEST(IconAnimation, ATimerThatCannotStartIsToldOnceAndTheFirstFrameStays) {
    AskedBoxes.clear();
    ImportSlot<decltype(&::MessageBoxExA), AnswerBoxAtOnce> boxes("MessageBoxExA");
    TimerRequests timers(true);
    ASSERT_TRUE(boxes.Found() && timers.Found());
    IconDialog dialog({IDI_FRAME_0, 3, 1, 20}, {IDI_FRAME_0, 3, 0, 20});
    ASSERT_TRUE(dialog.Create());
    PumpFor(300);

    ASSERT_EQ(2u, AskedBoxes.size());
    const HWND a = dialog.A->GetHandle(), b = dialog.B->GetHandle();
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(i == 0 ? a : b, AskedBoxes[i].Owner) << "box " << i;
        EXPECT_EQ("Timer error.", AskedBoxes[i].Text);
        EXPECT_EQ("STATIC", AskedBoxes[i].Caption);
        EXPECT_EQ(UINT{MB_OK}, AskedBoxes[i].Type);
    }
    EXPECT_EQ(1u, timers.For(a).size()) << "A asked for its timer again";
    EXPECT_EQ(1u, timers.For(b).size()) << "B asked for its timer again";
    EXPECT_EQ(Icon(IDI_FRAME_1), Shown(dialog.A));
    EXPECT_EQ(Icon(IDI_FRAME_0), Shown(dialog.B));
}

} // namespace
