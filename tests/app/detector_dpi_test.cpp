// The detector follows its frame to a monitor of another DPI as Windows moves it there: the frame
// is asked the size it will take (WM_GETDPISCALEDSIZE), then given the rectangle built from it
// (WM_DPICHANGED). Windows rescales no child dialog on its own, and Wine sends neither message,
// so the test sends them with chosen DPIs (tests/support/dpi_move.h). The layout expected at a DPI
// is worked out from the template's dialog units and a font made at that DPI
// (expected_dialog_layout.h); at the system's own 96 DPI the dialog manager's layout bears that
// working out.
#include "app/detector_dlg.h"
#include "app/quorvel_app.h"
#include "framework/frame_window.h"
#include "res/resource_ids.h"
#include "tests/app/framed_detector.h"
#include "tests/app/key_recorder.h"
#include "tests/app/pointer_stand_in.h"
#include "tests/framework/expected_dialog_layout.h"
#include "tests/hypertext/gdi_ledger.h"
#include "tests/support/dpi_move.h"
#include "tests/support/repaint_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TemplateItem {
    int Id;
    TemplateRect Units;
};

// Dialog template 1, in template order.
const TemplateItem DetectorItems[] = {
    {IDC_COLOR_GROUP, {8, 4, 192, 52}}, {IDC_SAMPLE, {16, 16, 56, 32}},
    {IDC_NAME_LABEL, {80, 20, 20, 8}},  {IDC_NAME, {120, 17, 72, 13}},
    {IDC_HEX_LABEL, {80, 40, 36, 8}},   {IDC_HEX, {120, 36, 36, 13}},
    {IDC_RGB_GROUP, {8, 60, 60, 64}},   {IDC_RED_LABEL, {16, 75, 24, 8}},
    {IDC_RED, {40, 72, 20, 12}},        {IDC_GREEN_LABEL, {16, 91, 24, 8}},
    {IDC_GREEN, {40, 88, 20, 12}},      {IDC_BLUE_LABEL, {16, 107, 24, 8}},
    {IDC_BLUE, {40, 104, 20, 12}},      {IDC_LOCATION_GROUP, {208, 4, 60, 52}},
    {IDC_X_LABEL, {216, 19, 8, 8}},     {IDC_X, {228, 16, 28, 13}},
    {IDC_Y_LABEL, {216, 37, 8, 8}},     {IDC_Y, {228, 35, 28, 13}},
    {CM_OPTIONS, {156, 132, 52, 15}},   {IDOK, {216, 132, 52, 15}},
    {IDHELP, {8, 132, 52, 15}},         {CM_ABOUT, {68, 132, 52, 15}},
    {0xFFFF, {72, 60, 196, 64}},        {0xFFFF, {80, 72, 180, 44}},
};
const TemplateRect DetectorSize{0, 0, 275, 152};
const wchar_t TemplateFace[] = L"MS Sans Serif";
const int TemplatePoints = 8;

const int ReadoutFields[] = {IDC_NAME, IDC_HEX, IDC_RED, IDC_GREEN, IDC_BLUE, IDC_X, IDC_Y};

std::vector<std::string> Readout(HWND dialog) {
    std::vector<std::string> texts;
    for (int id : ReadoutFields) {
        char text[64] = {};
        ::GetDlgItemTextA(dialog, id, text, sizeof text);
        texts.push_back(text);
    }
    return texts;
}

// Each control where the template puts it at `dpi`, within a pixel, with the template's font
// made for `dpi`; the dialog as large as the template says.
void ExpectLaidOutFor(HWND dialog, UINT dpi) {
    const ExpectedDialogLayout expected(TemplateFace, TemplatePoints, dpi);
    const std::vector<HWND> controls = ChildWindows(dialog);
    ASSERT_EQ(std::size(DetectorItems), controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        const TemplateItem& item = DetectorItems[i];
        ASSERT_EQ(item.Id, LOWORD(::GetDlgCtrlID(controls[i]))) << "control " << i;
        const RECT want = expected.Place(item.Units), got = PlaceInParent(controls[i]);
        EXPECT_TRUE(WithinAPixel(want, got))
            << "control " << item.Id << " at " << dpi << " dpi: " << Describe(got) << ", expected "
            << Describe(want);
        if (item.Id == IDC_SAMPLE)
            continue; // a static drawn as a grey rectangle keeps no font
        const LOGFONTW font = FontOf(controls[i]);
        EXPECT_EQ(expected.FontHeight(), font.lfHeight) << "control " << item.Id << " at " << dpi;
        EXPECT_STREQ(TemplateFace, font.lfFaceName) << "control " << item.Id << " at " << dpi;
    }
    EXPECT_EQ(expected.FontHeight(), FontOf(dialog).lfHeight) << "the dialog's font at " << dpi;
    RECT size{0, 0, OuterSize(dialog).cx, OuterSize(dialog).cy};
    EXPECT_TRUE(WithinAPixel(expected.Place(DetectorSize), size))
        << "the detector at " << dpi << " dpi: " << Describe(size) << ", expected "
        << Describe(expected.Place(DetectorSize));
}

// The frame asked for its size at `dpi` names the detector's size there with the frame's edges
// at `dpi`, and afterwards its client is exactly the detector, at the suggested place.
void ExpectFrameAnswered(HWND frame, HWND detector, UINT dpi, const DpiMove& move) {
    const ExpectedDialogLayout expected(TemplateFace, TemplatePoints, dpi);
    const SIZE outer = WindowSizeAtDpi(frame, SizeOf(expected.Place(DetectorSize)), dpi);
    EXPECT_TRUE(move.Answered) << "the frame left its size at " << dpi << " dpi to linear scaling";
    EXPECT_TRUE(
        WithinAPixel(RECT{0, 0, outer.cx, outer.cy}, RECT{0, 0, move.Size.cx, move.Size.cy}))
        << "size answered for " << dpi << " dpi: " << move.Size.cx << " x " << move.Size.cy
        << ", expected " << outer.cx << " x " << outer.cy;
    RECT placed, client;
    ::GetWindowRect(frame, &placed);
    ::GetClientRect(frame, &client);
    EXPECT_EQ(move.Suggested.left, placed.left);
    EXPECT_EQ(move.Suggested.top, placed.top);
    EXPECT_EQ(OuterSize(detector).cx, client.right) << "at " << dpi << " dpi";
    EXPECT_EQ(OuterSize(detector).cy, client.bottom) << "at " << dpi << " dpi";
}

TEST(DetectorDpi, FollowsAChangeTo192AndBackKeepingItsStateAndItsOneHook) {
    {
        HDC screen = ::GetDC(nullptr);
        ASSERT_EQ(96, ::GetDeviceCaps(screen, LOGPIXELSY)) << "the prefix runs at another DPI";
        ::ReleaseDC(nullptr, screen);
    }
    FramedDetector framed;
    ASSERT_TRUE(framed.Create(true));
    TQuorvelDlg* detector = framed.Detector;
    TFrameWindow& frame = framed.Frame;
    HWND dialog = detector->GetHandle();
    ExpectLaidOutFor(dialog, 96);
    const std::vector<RECT> placesAt96 = ControlPlaces(dialog);

    ReadOutAt(*detector, {640, 480});
    const std::vector<std::string> readout = Readout(dialog);
    ASSERT_EQ(6u, readout[1].size()) << "no readout to keep";
    KeyRecorder keys;
    ASSERT_TRUE(keys.Type(VK_F5));
    ASSERT_FALSE(detector->Live) << "F5 did not freeze the readout";

    DpiMove move = MoveToMonitorOfDpi(frame.GetHandle(), 96, 192, POINT{120, 90});
    ExpectLaidOutFor(dialog, 192);
    ExpectFrameAnswered(frame.GetHandle(), dialog, 192, move);
    EXPECT_FALSE(detector->Live) << "the change unfroze the readout";
    EXPECT_EQ(readout, Readout(dialog));

    move = MoveToMonitorOfDpi(frame.GetHandle(), 192, 96, POINT{60, 40});
    ExpectLaidOutFor(dialog, 96);
    ExpectFrameAnswered(frame.GetHandle(), dialog, 96, move);
    RECT placed;
    ::GetWindowRect(frame.GetHandle(), &placed);
    EXPECT_EQ(Describe(move.Suggested), Describe(placed))
        << "the frame left the suggested rectangle";
    const std::vector<RECT> placesBack = ControlPlaces(dialog);
    ASSERT_EQ(placesAt96.size(), placesBack.size());
    for (size_t i = 0; i < placesBack.size(); ++i)
        EXPECT_EQ(Describe(placesAt96[i]), Describe(placesBack[i])) << "control " << i;
    EXPECT_FALSE(detector->Live);
    EXPECT_EQ(readout, Readout(dialog));

    ASSERT_TRUE(keys.Type(VK_F5));
    EXPECT_TRUE(detector->Live) << "no hook acted on F5 after the changes";
    detector->CloseWindow(IDOK);
    ASSERT_TRUE(keys.Type(VK_F5));
    EXPECT_FALSE(detector->Live) << "a second hook acted after the close hook";
    EXPECT_EQ(1, keys.Releases) << "a second hook consumed a release after the close hook";
}

// Controls moved or resized over their old places expose nothing of the detector, and a group box
// does not erase its inside: after a change, the screen must still show what the detector draws.
TEST(DetectorDpi, ScreenShowsWhatTheDetectorDrawsAfterEachChange) {
    FramedDetector framed;
    ASSERT_TRUE(framed.Create(true));
    HWND frame = framed.Frame.GetHandle();
    ReadOutAt(*framed.Detector, {320, 240});
    ASSERT_EQ(6u, Readout(framed.Detector->GetHandle())[1].size()) << "no readout on the screen";
    const RepaintCheck start = RepaintWhole(frame);
    EXPECT_TRUE(start.Clean()) << "before any change: " << start.Describe();
    UINT from = 96;
    for (UINT dpi : {192u, 96u}) {
        MoveToMonitorOfDpi(frame, from, dpi, POINT{40, 30});
        const RepaintCheck check = RepaintWhole(frame);
        EXPECT_TRUE(check.Clean()) << "after the change to " << dpi << " dpi: " << check.Describe();
        from = dpi;
    }
}

// Each layout makes the font of its DPI and gives back the one before: over changes and back, the
// detector holds one font of the ledger's, and none once it is closed.
TEST(DetectorDpi, KeepsItsGdiObjectsLevelOverChanges) {
    FramedDetector framed;
    ASSERT_TRUE(framed.Create(true));
    HWND frame = framed.Frame.GetHandle();
    std::size_t outstanding;
    {
        const GdiLedger gdi;
        ASSERT_TRUE(gdi.Complete());
        UINT from = 96;
        for (UINT dpi : {192u, 96u, 144u, 96u}) {
            MoveToMonitorOfDpi(frame, from, dpi, POINT{40, 30});
            EXPECT_EQ(1u, gdi.Outstanding()) << "after the change to " << dpi << " dpi";
            from = dpi;
        }
        EXPECT_LE(4u, gdi.Made()) << "a font for each layout";
        framed.Detector->CloseWindow(IDOK);
        outstanding = gdi.Outstanding();
    }
    EXPECT_EQ(0u, outstanding) << "the detector kept its layout's font after it closed";
}

} // namespace
