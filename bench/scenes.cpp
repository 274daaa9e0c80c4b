/*
 * Scenes that drive a running Quorvel from outside and wait until the effect shows. Each one finds
 * the frame by class and title and the detector as its first child, acts by posting messages or
 * moving the pointer, then polls the screen state through WaitUntil. Each scene returns 0, or 1
 * with a line on stderr, as its exit status.
 */
#include "bench/scenes.h"

#include "framework/clock.h"
#include "tests/e2e/quorvel_driver.h"

#include "res/resource_ids.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Null while Quorvel is not up; Detector and FieldText then find nothing.
HWND Frame() {
    return ::FindWindowA("QuorvelFrame", "Quorvel");
}

HWND Detector() {
    return ::GetWindow(Frame(), GW_CHILD);
}

// The buffer is zeroed first and the send gives up after a second, so a missing or hung field
// reads as empty text.
std::string FieldText(int id) {
    char text[64] = {};
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutA(::GetDlgItem(Detector(), id), WM_GETTEXT, sizeof text,
                          reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000, &copied);
    return text;
}

// Looked for among the windows of the frame's process, under the title "About".
HWND AboutBox() {
    DWORD quorvel = 0;
    ::GetWindowThreadProcessId(Frame(), &quorvel);
    return FindVisibleWindow(quorvel, "About");
}

int Outcome(bool done, const char* what) {
    if (done)
        return 0;
    std::fprintf(stderr, "%s did not happen\n", what);
    return 1;
}

constexpr int SweepLength = 200;

// The strip's columns 1 pixel wide, each a colour of its own, or all one colour.
std::vector<COLORREF> StripColours(SweepSurface surface) {
    std::vector<COLORREF> colours;
    // Forty spare columns: the sweep starts at column 20 and reaches column 220. Column 3, for
    // example, is RGB(3, 252, 15); no column reaches 256, so the mask never wraps.
    for (int column = 0; column < SweepLength + 40; ++column)
        colours.push_back(surface == SweepSurface::OneColour
                              ? RGB(0x41, 0x69, 0xE1)
                              : RGB(column & 0xFF, 0xFF - (column & 0xFF), (column * 5) & 0xFF));
    return colours;
}

// A pixel further along the line at each move, turning at its ends, so that over the strip of
// changing colours every move meets a new colour. Between moves the driver keeps taking its
// messages, as a program whose window lies under the pointer does.
void Sweep(POINT start, DWORD milliseconds, int movesPerSecond) {
    const double begin = NowMs();
    long moves = 0;
    for (; NowMs() - begin < milliseconds; ++moves) {
        const long along = moves % (2 * SweepLength);
        // The offset runs out and back. With 250 moves, along is 250 and the offset is 200 - 50 =
        // 150.
        const long offset = along < SweepLength ? along : 2 * SweepLength - along;
        ::SetCursorPos(start.x + static_cast<int>(offset), start.y);
        // Due times count from the start, so a late move does not push the later ones back. At 100
        // moves a second, move 3 is due at 40 ms.
        const double due = begin + 1000.0 * double(moves + 1) / movesPerSecond;
        do {
            const double left = due - NowMs();
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, left > 1 ? DWORD(left) : 0, QS_ALLINPUT);
            PumpMessages();
        } while (NowMs() < due);
    }
    // The rate actually reached, which can fall below the one asked for.
    std::printf("moves %.0f\n", 1000.0 * double(moves) / (NowMs() - begin));
    std::fflush(stdout);
}

} // namespace

int WaitForFirstReadout() {
    // A non-empty hex field means one readout has been made.
    return Outcome(WaitUntil([] { return Frame() && !FieldText(IDC_HEX).empty(); }, 20000),
                   "the first readout");
}

int ParkPointerAt(POINT at) {
    ::SetCursorPos(at.x, at.y);
    return Outcome(WaitUntil([at] { return FieldText(IDC_X) == std::to_string(at.x); }),
                   "the readout of the parked pointer");
}

int Minimise() {
    ::PostMessageA(Frame(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    return Outcome(WaitUntil([] { return ::IsIconic(Frame()) != FALSE; }), "minimising");
}

int Restore() {
    ::PostMessageA(Frame(), WM_SYSCOMMAND, SC_RESTORE, 0);
    return Outcome(WaitUntil([] { return !::IsIconic(Frame()); }), "restoring");
}

int OpenAbout() {
    ::PostMessageA(::GetDlgItem(Detector(), CM_ABOUT), BM_CLICK, 0, 0);
    return Outcome(WaitUntil([] { return AboutBox() != nullptr; }), "opening the About box");
}

int CloseAbout() {
    ::PostMessageA(AboutBox(), WM_COMMAND, IDOK, 0);
    return Outcome(WaitUntil([] { return AboutBox() == nullptr; }), "closing the About box");
}

int SweepPointer(DWORD milliseconds, int movesPerSecond, SweepSurface surface) {
    if (surface == SweepSurface::Bare) {
        const POINT centre{::GetSystemMetrics(SM_CXSCREEN) / 2,
                           ::GetSystemMetrics(SM_CYSCREEN) / 2};
        Sweep({centre.x - SweepLength / 2, centre.y}, milliseconds, movesPerSecond);
        return 0;
    }
    // A strip of 1-pixel columns, 80 high, at (600, 700).
    const PatchWindow strip(600, 700, SIZE{1, 80}, StripColours(surface));
    Sweep({strip.Centre(20).x, strip.Centre(20).y}, milliseconds, movesPerSecond);
    return 0;
}
