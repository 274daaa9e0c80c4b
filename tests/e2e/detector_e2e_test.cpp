// The detector as a user meets it: started as a program of its own, watched from this process.
#include "tests/e2e/quiet_pause.h"
#include "tests/e2e/quorvel_fixture.h"

#include "framework/idle_pacer.h"
#include "tests/support/color_hex.h"
#include "tests/support/screen_capture.h"
#include "tests/support/user_input.h"
#include "tests/support/window_points.h"
#include "tests/support/window_text.h"

namespace {

constexpr COLORREF Teal = RGB(0x00, 0x80, 0x80);
constexpr COLORREF Odd = RGB(0x12, 0x34, 0x56);
constexpr COLORREF Orange = RGB(0xFF, 0xA5, 0x00);
// Green as Teal's, red and blue as Odd's: only the fields whose value changes are written.
constexpr COLORREF Mixed = RGB(0x12, 0x80, 0x56);

class DetectorTest : public QuorvelFixture {
protected:
    DetectorTest() : QuorvelFixture(700, 600, 60, {Teal, Odd, Orange, Mixed}) {}
};

TEST_F(DetectorTest, FrameIsFixedSizeTopmostAndFitsTheDetector) {
    EXPECT_EQ("Quorvel", WindowText(Program.GetFrame()));
    LONG_PTR style = ::GetWindowLongPtrA(Program.GetFrame(), GWL_STYLE);
    LONG_PTR exStyle = ::GetWindowLongPtrA(Program.GetFrame(), GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);

    RECT client, detector;
    ::GetClientRect(Program.GetFrame(), &client);
    ::GetWindowRect(Program.GetDetector(), &detector);
    EXPECT_EQ(client.right, detector.right - detector.left);
    EXPECT_EQ(client.bottom, detector.bottom - detector.top);
    EXPECT_FALSE(::GetWindowLongPtrA(Program.GetDetector(), GWL_STYLE) & WS_CAPTION);
}

TEST_F(DetectorTest, ReadoutShowsPositionComponentsHexAndSwatch) {
    const COLORREF colors[] = {Teal, Odd, Orange, Mixed};
    for (size_t i : {0, 1, 3, 0, 2}) {
        MoveOnto(i);
        POINT at = Patches.Centre(i);
        EXPECT_EQ(std::to_string(at.x), Program.Field(IDC_X));
        EXPECT_EQ(std::to_string(at.y), Program.Field(IDC_Y));
        EXPECT_EQ(std::to_string(GetRValue(colors[i])), Program.Field(IDC_RED));
        EXPECT_EQ(std::to_string(GetGValue(colors[i])), Program.Field(IDC_GREEN));
        EXPECT_EQ(std::to_string(GetBValue(colors[i])), Program.Field(IDC_BLUE));
        EXPECT_EQ(HexOf(colors[i]), Program.Field(IDC_HEX));

        // The program's drawing reaches the screen on its own time, not with its fields.
        POINT swatch = CentreOf(Program.Control(IDC_SAMPLE));
        auto shown = [swatch] {
            HDC screen = ::GetDC(nullptr);
            COLORREF pixel = ::GetPixel(screen, swatch.x, swatch.y);
            ::ReleaseDC(nullptr, screen);
            return HexOf(pixel);
        };
        EXPECT_TRUE(WaitUntil([&] { return shown() == HexOf(colors[i]); }))
            << "swatch of patch " << i << " shows " << shown();
        ExpectScreenDrawnAfter("the readout of patch " + std::to_string(i));
    }
}

TEST_F(DetectorTest, StillPointerKeepsTheReadoutUntilItMoves) {
    MoveOnto(0);
    Patches.SetColor(0, Orange);
    EXPECT_FALSE(HappensWithinQuietPause([&] { return Program.Field(IDC_HEX) != HexOf(Teal); }))
        << "the readout changed to " << Program.Field(IDC_HEX) << " without a move";

    POINT at = Patches.Centre(0);
    ASSERT_TRUE(MovePointerAndWait(Program, {at.x + 1, at.y}, HexOf(Teal)));
    EXPECT_EQ(HexOf(Orange), Program.Field(IDC_HEX));
}

// After a rest longer than the loop's resting wait, a move must wake the program by itself: the
// hex field's pixels on the screen show the new colour within a quarter of a second (times the
// patience, as every wait here), where a broken wake would leave them until the rest ends, most
// of a second later. Only the screen is read (asking the program for a field's text would wake its
// loop) and the focus is elsewhere, so no blinking caret wakes it either. A few rounds, since some
// other message could end a rest.
TEST_F(DetectorTest, AMoveAfterARestWakesTheReadout) {
    RECT hexRect;
    ::GetWindowRect(Program.Control(IDC_HEX), &hexRect);
    ScreenCapture hexField(hexRect);
    const std::vector<std::uint32_t> looks[2] = {
        SettledHexField(Program, hexField, Patches.Centre(0), HexOf(Teal)),
        SettledHexField(Program, hexField, Patches.Centre(1), HexOf(Odd)),
    };
    ASSERT_FALSE(looks[0].empty() || looks[1].empty());
    ASSERT_NE(looks[0], looks[1]);
    HWND focus = ::CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 850, 200,
                                   80, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ::SetForegroundWindow(focus);
    ASSERT_TRUE(WaitUntil([focus] { return ::GetForegroundWindow() == focus; }));

    constexpr DWORD Rest = TIdlePacer::ActivePeriodMs + TIdlePacer::RestingWaitMs + 200;
    for (size_t patch : {0, 1, 0, 1}) {
        PumpFor(Rest);
        ::SetCursorPos(Patches.Centre(patch).x, Patches.Centre(patch).y);
        EXPECT_TRUE(WaitUntil([&] { return hexField.Take() == looks[patch]; }, 250))
            << "patch " << patch << " did not show within " << 250 * Patience() << " ms";
    }
    ::DestroyWindow(focus);
}

TEST_F(DetectorTest, MinimisedNothingUpdatesRestoredItResumes) {
    MoveOnto(0);
    ::ShowWindow(Program.GetFrame(), SW_MINIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(Program.GetFrame()) != FALSE; }));
    ::SetCursorPos(Patches.Centre(1).x, Patches.Centre(1).y);
    EXPECT_FALSE(HappensWithinQuietPause([&] { return Program.Field(IDC_HEX) != HexOf(Teal); }))
        << "minimised, the readout followed the pointer";

    ::ShowWindow(Program.GetFrame(), SW_RESTORE);
    EXPECT_TRUE(WaitUntil([&] { return Program.Field(IDC_HEX) == HexOf(Odd); }));
    ExpectScreenDrawnAfter("minimising and restoring");
}

// Every way a user closes the detector ends the program with the loop's status, 0, and the
// program itself destroys its main window on the way: under Wine a program killed by a signal
// ends with status 0 as well.
struct Closing {
    const char* Name;
    void (*Close)(const QuorvelProcess& program);
};

class DetectorClosingTest : public DetectorTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(DetectorClosingTest, EndsTheProgramWithStatusZero) {
    DestroyWatch frame(Program.GetFrame(), Program.GetProcess());
    ASSERT_TRUE(frame.Watching()) << "no witness window in the main window";
    GetParam().Close(Program);
    DWORD status = 1;
    ASSERT_TRUE(Program.WaitForExit(5000, &status));
    EXPECT_EQ(0u, status);
    EXPECT_TRUE(frame.DestroyedBeforeTheEnd())
        << "the program ended without destroying its main window";
}

const Closing Closings[] = {
    {"ExitButton",
     [](const QuorvelProcess& p) { ASSERT_TRUE(ClickAt(CentreOf(p.Control(IDOK)))); }},
    {"Enter", [](const QuorvelProcess& p) { PressKeyIn(p.GetFrame(), VK_RETURN); }},
    {"Escape", [](const QuorvelProcess& p) { PressKeyIn(p.GetFrame(), VK_ESCAPE); }},
    {"CloseBox", [](const QuorvelProcess& p) { ASSERT_TRUE(ClickAt(CloseBoxOf(p.GetFrame()))); }},
    {"AltF4",
     [](const QuorvelProcess& p) {
         Focus(p.GetFrame());
         HoldKey(VK_MENU);
         TypeKey(VK_F4);
         ReleaseKey(VK_MENU);
     }},
};

INSTANTIATE_TEST_SUITE_P(Ways, DetectorClosingTest, ::testing::ValuesIn(Closings),
                         [](const ::testing::TestParamInfo<Closing>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
