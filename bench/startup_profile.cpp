// Where Quorvel's start-up goes, phase by phase: this process does what the program does from
// its entry function to its first readout, in the same order, and times each phase once, as a
// start meets it (fresh fonts, fresh classes). The benchmark script runs it several times, a new
// process each time, and takes each phase's median; what Wine spends before the entry function
// is what the one-window program's start-up measures.
//   scripts/wine-run build/win64-plain/bench/startup_profile.exe
// Prints "phase <milliseconds> <what>" lines.
#include "app/color_table_loader.h"
#include "app/detector_dlg.h"
#include "app/quorvel_app.h"
#include "framework/clock.h"
#include "framework/dialog_template.h"
#include "framework/frame_window.h"
#include "res/resource_ids.h"
#include "tests/e2e/quorvel_driver.h"

#include <cstdio>
#include <functional>

namespace {

void Phase(const char* what, const std::function<void()>& work) {
    const double start = NowMs();
    work();
    std::printf("phase %.2f %s\n", NowMs() - start, what);
}

} // namespace

int main() {
    AppInstance = ::GetModuleHandleA(nullptr);
    Phase("a first window, as any program's (Wine meets the display)", [] {
        ::DestroyWindow(::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                          nullptr, nullptr));
    });
    ColorDataTable table;
    Phase("colour table read and parsed", [&] { LoadColorTable(AppInstance, table); });
    Phase("detector template copied",
          [] { TDialogTemplate copy(AppInstance, MAKEINTRESOURCEA(IDD_DETECTOR)); });
    auto* detector = new TQuorvelDlg(nullptr);
    TFrameWindow frame(nullptr, "Quorvel", detector, true);
    Phase("frame and detector created and set up", [&] { frame.Create(); });
    Phase("shown and painted", [&] {
        ::ShowWindow(frame.GetHandle(), SW_SHOWNORMAL);
        ::UpdateWindow(frame.GetHandle());
        PumpMessages();
    });
    Phase("first readout", [&] {
        detector->UpdateColorInfo();
        PumpMessages();
    });
    std::fflush(stdout);
    return 0;
}
