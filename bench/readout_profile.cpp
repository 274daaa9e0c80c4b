// What one readout costs under Wine, step by step: the detector runs in this process (in its
// frame, over patches of this process) and each step of a readout is timed on its own, with the
// repaint it causes, as the message loop would do it next. Then whole readouts: over a new colour
// each time, over one colour, and with the pointer still.
//   scripts/wine-run build/win64-plain/bench/readout_profile.exe
// Prints "profile <microseconds> <step>" lines, the median of a few batches of 200; wall time,
// so the Wine server's and the X server's work for the step is in it.
#include "app/color_table.h"
#include "app/detector_dlg.h"
#include "app/quorvel_app.h"
#include "framework/clock.h"
#include "framework/display_refresh.h"
#include "framework/frame_window.h"
#include "res/resource_ids.h"
#include "tests/e2e/quorvel_driver.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Batches = 5;
constexpr int Rounds = 200;

// Microseconds per round of `step` (given the round's number), the median of the batches.
double Time(const std::function<void(int)>& step) {
    std::vector<double> batches;
    for (int batch = 0; batch < Batches; ++batch) {
        const double start = NowMs();
        for (int round = 0; round < Rounds; ++round) {
            step(round);
            PumpMessages();
        }
        batches.push_back(1000 * (NowMs() - start) / Rounds);
    }
    std::nth_element(batches.begin(), batches.begin() + Batches / 2, batches.end());
    return batches[Batches / 2];
}

void Report(const char* step, double microseconds) {
    std::printf("profile %.1f %s\n", microseconds, step);
}

class Profile {
public:
    Profile()
        : Patches(700, 600, 60, {RGB(0xDC, 0x14, 0x3C), RGB(0x41, 0x69, 0xE1)}),
          Detector(new TQuorvelDlg(nullptr)), Frame(nullptr, "Quorvel", Detector, true) {
        Frame.Create();
        ::ShowWindow(Frame.GetHandle(), SW_SHOWNOACTIVATE);
        PumpMessages();
    }

    bool Ready() const { return Detector->GetHandle() != nullptr; }

    void Run() {
        const COLORREF colors[2] = {RGB(0xDC, 0x14, 0x3C), RGB(0x41, 0x69, 0xE1)};
        Time([](int) {}); // the first batches pay for setting up
        Report("monitor under the pointer and its frame period", Time([](int) {
                   POINT at;
                   ::GetCursorPos(&at);
                   MonitorFramesAt(at);
               }));
        Report("pointer position", Time([](int) {
                   POINT at;
                   ::GetCursorPos(&at);
               }));
        Report("screen read: desktop DC and one pixel", Time([](int round) {
                   TDesktopDC screen;
                   screen.GetPixel(700 + round % 50, 600);
               }));
        Report("X and Y written", Time([this](int round) {
                   SetNumber(IDC_X, round, TRUE);
                   SetNumber(IDC_Y, round, TRUE);
               }));
        Report("swatch given a new colour",
               Time([&](int round) { Detector->Sample->SetColor(colors[round % 2]); }));
        Report("red, green and blue written", Time([this](int round) {
                   for (int id : {IDC_RED, IDC_GREEN, IDC_BLUE})
                       SetNumber(id, round % 256, FALSE);
               }));
        Report("hex code written", Time([this](int round) {
                   ::SetWindowTextA(Detector->HexEdit->GetHandle(),
                                    round % 2 ? "DC143C" : "4169E1");
               }));
        Report("name looked up and written", Time([&](int round) {
                   ::SetWindowTextA(Detector->NameEdit->GetHandle(),
                                    FindColorName(Detector->ColorTable, colors[round % 2]));
               }));
        const double moveOnly = Time([this](int round) { MoveTo(round, true); });
        Report("whole readout, a new colour each time",
               Time([this](int round) { MoveAndRead(round, true); }) - moveOnly);
        Report("whole readout, the same colour",
               Time([this](int round) { MoveAndRead(round, false); }) - moveOnly);
        Report("whole readout, the pointer still",
               Time([this](int) { Detector->UpdateColorInfo(); }));
    }

private:
    void SetNumber(int id, int value, BOOL isSigned) {
        ::SetDlgItemInt(Detector->GetHandle(), id, static_cast<UINT>(value), isSigned);
    }

    // Alternates between the two patches, or between two points of the first.
    void MoveTo(int round, bool otherPatch) {
        const POINT at = Patches.Centre(otherPatch ? round % 2 : 0);
        ::SetCursorPos(at.x + (otherPatch ? 0 : round % 2), at.y);
    }

    void MoveAndRead(int round, bool otherPatch) {
        MoveTo(round, otherPatch);
        Detector->UpdateColorInfo();
    }

    PatchWindow Patches;
    TQuorvelDlg* Detector;
    TFrameWindow Frame;
};

} // namespace

int main() {
    AppInstance = ::GetModuleHandleA(nullptr);
    Profile profile;
    if (!profile.Ready()) {
        std::fprintf(stderr, "the detector did not start\n");
        return 1;
    }
    profile.Run();
    std::fflush(stdout);
    return 0;
}
