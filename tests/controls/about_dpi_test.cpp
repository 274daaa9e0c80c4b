// The About box on monitors of other DPIs. Wine reports one DPI for every window and never sends a
// DPI change, so the test stands in for both: the system's answer for the window's DPI, which the
// renderer looks up by name at run time, is the DPI of the monitor the test has moved the box
// to, and the test sends what Windows sends on such a move (tests/support/dpi_move.h). That answer
// comes from GetDpiForWindow, or where the system lacks it (Windows 8.1, Windows 10 before 1607)
// from GetDpiForMonitor: each is a row of the tests. The layout expected at a DPI is worked out
// from the template's dialog units apart from the class library (expected_dialog_layout.h), and
// what the body draws is caught on its way out of the program: the fonts the renderer makes and
// every piece of text it writes, with the rectangle the piece covers.
#include "controls/about_dlg.h"
#include "res/resource_ids.h"
#include "tests/framework/expected_dialog_layout.h"
#include "tests/support/dpi_move.h"
#include "tests/support/import_slots.h"
#include "tests/support/repaint_check.h"
#include "tests/support/screen_capture.h"

#include <gtest/gtest.h>
#include <shellscalingapi.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// How the system tells a window's DPI.
enum class DpiSource { Window, Monitor };

const char* NameOf(DpiSource source) {
    return source == DpiSource::Window ? "GetDpiForWindow" : "GetDpiForMonitor";
}

void PrintTo(DpiSource source, std::ostream* out) {
    *out << NameOf(source);
}

// The DPI of the monitor the box stands on.
UINT StandInMonitorDpi = 96;

UINT WINAPI StandInDpiForWindow(HWND) {
    return StandInMonitorDpi;
}

HRESULT WINAPI StandInDpiForMonitor(HMONITOR, MONITOR_DPI_TYPE type, UINT* x, UINT* y) {
    if (type != MDT_EFFECTIVE_DPI)
        return E_INVALIDARG; // the scale the user chose, not the panel's own
    *x = *y = StandInMonitorDpi;
    return S_OK;
}

// The stand-in's DPI, told where `source` says: by GetDpiForWindow (GetDpiForMonitor keeps the
// system's own answer), or by GetDpiForMonitor on a system without GetDpiForWindow.
std::vector<ExportAnswer> DpiAnswers(DpiSource source) {
    if (source == DpiSource::Window)
        return {StandInExport<UINT(WINAPI*)(HWND), StandInDpiForWindow>("GetDpiForWindow")};
    return {MissingExport("GetDpiForWindow"),
            StandInExport<decltype(&::GetDpiForMonitor), StandInDpiForMonitor>("GetDpiForMonitor")};
}

// While it lives, every window of the program stands on a monitor of the DPI last set, told
// through `source`.
class MonitorDpiStandIn {
public:
    explicit MonitorDpiStandIn(DpiSource source) : Exports(DpiAnswers(source)) {}
    ~MonitorDpiStandIn() { StandInMonitorDpi = 96; }
    MonitorDpiStandIn(const MonitorDpiStandIn&) = delete;
    MonitorDpiStandIn& operator=(const MonitorDpiStandIn&) = delete;

    bool Found() const { return Exports.Found(); }
    void Set(UINT dpi) { StandInMonitorDpi = dpi; }

private:
    ExportStandIns Exports;
};

struct DrawnPiece {
    std::string Text;
    RECT Covers; // from the top of the font's cell to its bottom, around the baseline
};

// What the body's drawings did while a recorder lives: the heights of the fonts the renderer
// made, and each piece of text it wrote into the body's window.
struct BodyDrawings {
    HWND Body;
    std::vector<LONG> FontHeights;
    std::vector<DrawnPiece> Pieces;
};

BodyDrawings* Recording = nullptr;

HFONT WINAPI RecordMadeFont(const LOGFONTA* font) {
    if (Recording)
        Recording->FontHeights.push_back(font->lfHeight);
    return RealOf<RecordMadeFont>()(font);
}

// The renderer writes with baseline alignment: y is the baseline.
BOOL WINAPI RecordWrittenText(HDC dc, int x, int y, LPCSTR text, int length) {
    if (Recording && ::WindowFromDC(dc) == Recording->Body) {
        SIZE extent{};
        ::GetTextExtentPoint32A(dc, text, length, &extent);
        TEXTMETRICA metrics{};
        ::GetTextMetricsA(dc, &metrics);
        Recording->Pieces.push_back(
            {std::string(text, static_cast<size_t>(length)),
             RECT{x, y - metrics.tmAscent, x + extent.cx, y + metrics.tmDescent}});
    }
    return RealOf<RecordWrittenText>()(dc, x, y, text, length);
}

class BodyRecorder {
public:
    explicit BodyRecorder(HWND body) : Drawings{body, {}, {}} { Recording = &Drawings; }
    ~BodyRecorder() { Recording = nullptr; }
    BodyRecorder(const BodyRecorder&) = delete;
    BodyRecorder& operator=(const BodyRecorder&) = delete;

    bool Found() const { return FontSlot.Found() && TextSlot.Found(); }

    BodyDrawings Drawings;

private:
    ImportSlot<decltype(&::CreateFontIndirectA), RecordMadeFont> FontSlot{"CreateFontIndirectA"};
    ImportSlot<decltype(&::TextOutA), RecordWrittenText> TextSlot{"TextOutA"};
};

const wchar_t TemplateFace[] = L"MS Sans Serif";
const int TemplatePoints = 8;
const TemplateRect AboutSize{0, 0, 237, 143};
const TemplateRect BodyUnits{32, 52, 196, 61};
const TemplateRect OkUnits{120, 124, 50, 14};
const TemplateRect LeftIconUnits{39, 15, 21, 20};
const TemplateRect RightIconUnits{199, 15, 21, 20};
const char EmailLink[] = "hello@quorvel.example";

RECT ItemPlace(HWND dialog, int id) {
    return PlaceInParent(::GetDlgItem(dialog, id));
}

// The box and its parts where the template puts them at `dpi`: the icons at their template
// places with the size of their picture, OK as CenterDialogItem places it (in the middle of the
// box's outer width, and as far above its template place as it is high, counted from the box's
// outer top).
void ExpectLaidOutFor(HWND about, UINT dpi, SIZE iconSize) {
    const ExpectedDialogLayout expected(TemplateFace, TemplatePoints, dpi);
    RECT client;
    ::GetClientRect(about, &client);
    EXPECT_TRUE(WithinAPixel(expected.Place(AboutSize), client))
        << "the box's client area at " << dpi << " dpi: " << Describe(client) << ", expected "
        << Describe(expected.Place(AboutSize));
    const RECT body = ItemPlace(about, IDC_ABOUT_BODY);
    EXPECT_TRUE(WithinAPixel(expected.Place(BodyUnits), body))
        << "the body at " << dpi << " dpi: " << Describe(body) << ", expected "
        << Describe(expected.Place(BodyUnits));
    const struct {
        int Id;
        TemplateRect Units;
    } icons[] = {{IDC_ABOUT_LEFT_ICON, LeftIconUnits}, {IDC_ABOUT_RIGHT_ICON, RightIconUnits}};
    for (const auto& icon : icons) {
        const RECT want = expected.Place(icon.Units), got = ItemPlace(about, icon.Id);
        const RECT pictureSized{want.left, want.top, want.left + iconSize.cx,
                                want.top + iconSize.cy};
        EXPECT_TRUE(WithinAPixel(pictureSized, got))
            << "icon " << icon.Id << " at " << dpi << " dpi: " << Describe(got) << ", expected "
            << Describe(pictureSized);
    }
    RECT outer;
    ::GetWindowRect(about, &outer);
    POINT origin{0, 0};
    ::ClientToScreen(about, &origin);
    const RECT placed = expected.Place(OkUnits);
    const LONG height = placed.bottom - placed.top;
    const LONG width = placed.right - placed.left;
    const LONG left = (outer.right - outer.left - width) / 2;
    const LONG top = origin.y - outer.top + placed.top - height;
    const RECT want{left, top, left + width, top + height}, ok = ItemPlace(about, IDOK);
    EXPECT_TRUE(WithinAPixel(want, ok))
        << "OK at " << dpi << " dpi: " << Describe(ok) << ", expected " << Describe(want);
}

// Every piece of the body's text drawn at the window's DPI, inside the body, the e-mail link
// among them.
void ExpectBodyDrawnFor(const BodyDrawings& drawn, HWND body, UINT dpi, LONG fontHeight) {
    ASSERT_FALSE(drawn.FontHeights.empty()) << "the body was not drawn at " << dpi << " dpi";
    EXPECT_EQ(fontHeight, *std::min_element(drawn.FontHeights.begin(), drawn.FontHeights.end()))
        << "the body's text height at " << dpi << " dpi";
    RECT client;
    ::GetClientRect(body, &client);
    bool linkDrawn = false;
    for (const DrawnPiece& piece : drawn.Pieces) {
        RECT inside;
        ::IntersectRect(&inside, &piece.Covers, &client);
        EXPECT_TRUE(::EqualRect(&inside, &piece.Covers))
            << "\"" << piece.Text << "\" at " << dpi << " dpi covers " << Describe(piece.Covers)
            << ", outside the body " << Describe(client);
        linkDrawn = linkDrawn || piece.Text == EmailLink;
    }
    EXPECT_TRUE(linkDrawn) << "the e-mail link was not drawn at " << dpi << " dpi";
}

class AboutDpi : public ::testing::TestWithParam<DpiSource> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Monitor.Found()) << "the program looks up no procedure";
        ASSERT_TRUE(About.Create());
        Window = About.GetHandle();
        Body = About.InfoText->GetHandle();
        ::SetWindowPos(Window, HWND_TOPMOST, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }

    MonitorDpiStandIn Monitor{GetParam()};
    TAboutDlg About{nullptr,
                    edCenterOnScreen,
                    0,
                    nullptr,
                    IDS_ABOUT_TITLE,
                    ::GetModuleHandleA(nullptr),
                    IDI_QUORVEL,
                    1};
    HWND Window = nullptr;
    HWND Body = nullptr;
};

// Through 144, 192 and 120 DPI and back to 96, each time to another place: at each the box goes
// to the place suggested, answers the size of its template's layout there, and the box, the
// body, the icons' places and OK take that layout, the body's text the window's DPI (10 points: 13
// pixels at 96, 20 at 144, 26 at 192, 16 at 120) and the body's width as its wrap width, every
// piece of it fits in the body, and the screen shows what a whole repaint draws. Back at 96 and at
// its first place the box is as it was at the start, to the pixel.
TEST_P(AboutDpi, FollowsItsMonitorsDpiAndComesBackAsItWas) {
    const struct {
        UINT Dpi;
        LONG FontHeight;
        POINT Offset; // of the suggested top-left from the box's first one
    } steps[] = {{144, 20, {40, 30}}, {192, 26, {-25, -15}}, {120, 16, {15, 45}}, {96, 13, {0, 0}}};
    RECT startRect, startClient;
    ::GetWindowRect(Window, &startRect);
    ::GetClientRect(Window, &startClient);
    ::MapWindowPoints(Window, nullptr, reinterpret_cast<POINT*>(&startClient), 2);
    const std::vector<RECT> startPlaces = ControlPlaces(Window);
    const SIZE iconSize = SizeOf(ItemPlace(Window, IDC_ABOUT_LEFT_ICON));
    ExpectLaidOutFor(Window, 96, iconSize);
    std::vector<std::uint32_t> startPixels;
    {
        BodyRecorder recorder(Body);
        ASSERT_TRUE(recorder.Found());
        ::RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        ASSERT_TRUE(RepaintWhole(Window).Clean());
        ExpectBodyDrawnFor(recorder.Drawings, Body, 96, 13);
        startPixels = ScreenCapture(startClient).Take();
    }

    UINT from = 96;
    for (const auto& step : steps) {
        BodyRecorder recorder(Body);
        const POINT at{startRect.left + step.Offset.x, startRect.top + step.Offset.y};
        const DpiMove move =
            MoveToMonitorOfDpi(Window, from, step.Dpi, at, [&] { Monitor.Set(step.Dpi); });
        from = step.Dpi;
        const ExpectedDialogLayout expected(TemplateFace, TemplatePoints, step.Dpi);
        const SIZE outer = WindowSizeAtDpi(Window, SizeOf(expected.Place(AboutSize)), step.Dpi);
        EXPECT_TRUE(move.Answered) << "the box left its size at " << step.Dpi << " dpi to scaling";
        EXPECT_TRUE(
            WithinAPixel(RECT{0, 0, outer.cx, outer.cy}, RECT{0, 0, move.Size.cx, move.Size.cy}))
            << "size answered for " << step.Dpi << " dpi: " << move.Size.cx << " x " << move.Size.cy
            << ", expected " << outer.cx << " x " << outer.cy;
        // Wine draws the caption at 96 DPI whatever the box's, so only the place is the one
        // suggested at another DPI; the rectangle is, back at 96.
        RECT placed;
        ::GetWindowRect(Window, &placed);
        EXPECT_EQ(move.Suggested.left, placed.left) << "at " << step.Dpi << " dpi";
        EXPECT_EQ(move.Suggested.top, placed.top) << "at " << step.Dpi << " dpi";
        ExpectLaidOutFor(Window, step.Dpi, iconSize);
        RECT body;
        ::GetClientRect(Body, &body);
        EXPECT_EQ(body.right, About.InfoText->GetRenderer().AreaWidth)
            << "the wrap width at " << step.Dpi << " dpi";
        const RepaintCheck check = RepaintWhole(Window);
        EXPECT_TRUE(check.Clean())
            << "after the change to " << step.Dpi << " dpi: " << check.Describe();
        ExpectBodyDrawnFor(recorder.Drawings, Body, step.Dpi, step.FontHeight);
    }

    RECT endRect;
    ::GetWindowRect(Window, &endRect);
    EXPECT_EQ(Describe(startRect), Describe(endRect));
    const std::vector<RECT> endPlaces = ControlPlaces(Window);
    ASSERT_EQ(startPlaces.size(), endPlaces.size());
    for (size_t i = 0; i < endPlaces.size(); ++i)
        EXPECT_EQ(Describe(startPlaces[i]), Describe(endPlaces[i])) << "control " << i;
    const std::vector<std::uint32_t> endPixels = ScreenCapture(startClient).Take();
    EXPECT_EQ(startPixels.size(), endPixels.size());
    EXPECT_TRUE(startPixels == endPixels) << "back at 96 dpi the box does not look as it did";
}

// A parent that keeps its layout (its DPI changed, its size did not) still has the body drawn
// again at the new DPI once the body hears of the change.
TEST_P(AboutDpi, TheBodyDrawsItsTextAgainAtTheNewDpiAfterItsParent) {
    ASSERT_TRUE(RepaintWhole(Window).Clean()) << "the box was not drawn before the change";
    BodyRecorder recorder(Body);
    Monitor.Set(144);
    ::SendMessageA(Body, WM_DPICHANGED_AFTERPARENT, 0, 0);
    const RepaintCheck check = RepaintWhole(Window);
    EXPECT_TRUE(check.Clean()) << check.Describe();
    ASSERT_FALSE(recorder.Drawings.FontHeights.empty());
    EXPECT_EQ(20, recorder.Drawings.FontHeights.front()) << "the first drawing after the change";
}

// Opened on a monitor of 144 DPI while the dialog manager lays dialogs out for the system's 96, as
// Windows does for a program aware per monitor in the first version of that awareness (Windows
// 8.1, Windows 10 before 1703) and as Wine does.
class AboutOpenedAtAnotherDpi : public AboutDpi {
protected:
    void SetUp() override {
        Monitor.Set(144);
        AboutDpi::SetUp();
    }
};

// From its first paint the box has its template's layout at 144 DPI, and the body its text there
// (20 pixels), wrapped to its width and every piece inside it.
TEST_P(AboutOpenedAtAnotherDpi, IsLaidOutForItsWindowsDpiFromTheFirstPaint) {
    BodyRecorder recorder(Body);
    ASSERT_TRUE(recorder.Found());
    ::RedrawWindow(Window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ExpectLaidOutFor(Window, 144, SizeOf(ItemPlace(Window, IDC_ABOUT_LEFT_ICON)));
    RECT body;
    ::GetClientRect(Body, &body);
    EXPECT_EQ(body.right, About.InfoText->GetRenderer().AreaWidth) << "the wrap width";
    ExpectBodyDrawnFor(recorder.Drawings, Body, 144, 20);
    const RepaintCheck check = RepaintWhole(Window);
    EXPECT_TRUE(check.Clean()) << check.Describe();
}

std::string NameOfParam(const ::testing::TestParamInfo<DpiSource>& source) {
    return NameOf(source.param);
}

INSTANTIATE_TEST_SUITE_P(DpiFrom, AboutDpi,
                         ::testing::Values(DpiSource::Window, DpiSource::Monitor), NameOfParam);
INSTANTIATE_TEST_SUITE_P(DpiFrom, AboutOpenedAtAnotherDpi,
                         ::testing::Values(DpiSource::Window, DpiSource::Monitor), NameOfParam);

} // namespace
