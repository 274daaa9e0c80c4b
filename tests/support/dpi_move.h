// A window moved to a monitor of another DPI, as Windows does it. Wine has one monitor and sends
// none of these messages, so DPI tests send them with chosen DPIs; and the rectangles those tests
// compare, in the form their messages print.
#ifndef QUORVEL_TESTS_SUPPORT_DPI_MOVE_H
#define QUORVEL_TESTS_SUPPORT_DPI_MOVE_H

#include <windows.h>

#include <functional>
#include <string>

struct DpiMove {
    // Whether the window named its size at the new DPI, and the size: the one it named, or the
    // linearly scaled one the system offered it.
    bool Answered;
    SIZE Size;
    // The rectangle the change suggested, built from that size.
    RECT Suggested;
};

// Moves top-level `window` from a monitor of `fromDpi` to one of `dpi`, its top-left corner to
// `at`: asks the size it takes there (WM_GETDPISCALEDSIZE, offered its size scaled linearly),
// calls `dpiTaken` where the window's DPI becomes the new one, tells it the change with the
// rectangle built from the answer (WM_DPICHANGED), then tells every window inside it, from the
// top down (WM_DPICHANGED_AFTERPARENT).
DpiMove MoveToMonitorOfDpi(HWND window, UINT fromDpi, UINT dpi, POINT at,
                           const std::function<void()>& dpiTaken = {});

// "(left, top, right, bottom)".
std::string Describe(const RECT& r);
SIZE SizeOf(const RECT& r);

#endif
