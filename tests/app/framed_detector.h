// The detector in its frame as the program makes them: topmost, so that no window of the test
// covers it on the screen. Whatever way a test ends, the detector's close hook runs, so no
// keyboard hook of it is left for the tests that follow in the same process.
#ifndef QUORVEL_TESTS_APP_FRAMED_DETECTOR_H
#define QUORVEL_TESTS_APP_FRAMED_DETECTOR_H

#include "app/detector_dlg.h"
#include "app/quorvel_app.h"
#include "framework/frame_window.h"

#include <windows.h>

struct FramedDetector {
    FramedDetector() {
        AppInstance = ::GetModuleHandleA(nullptr);
        Frame.Attr.ExStyle |= WS_EX_TOPMOST;
    }
    ~FramedDetector() {
        if (Detector->GetHandle())
            Detector->CloseWindow(IDOK);
    }
    FramedDetector(const FramedDetector&) = delete;
    FramedDetector& operator=(const FramedDetector&) = delete;

    // Creates the windows; with `shown`, shows them without taking the focus.
    bool Create(bool shown = false) {
        if (!Frame.Create())
            return false;
        if (shown)
            ::ShowWindow(Frame.GetHandle(), SW_SHOWNOACTIVATE);
        return true;
    }

    // Owned by the frame.
    TQuorvelDlg* const Detector = new TQuorvelDlg(nullptr);
    TFrameWindow Frame{nullptr, "Quorvel", Detector, true};
};

#endif
