/*
 * Sends a window the messages of a move to a monitor of another DPI: a request for its size at the
 * new DPI, then the change itself, then a message to each window inside it. It returns the size
 * that was offered or answered and the rectangle that was suggested, and formats rectangles for
 * test messages.
 */
#include "tests/support/dpi_move.h"

#include <vector>

namespace {

BOOL CALLBACK AddWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// Every window inside `window`, each before the windows inside it.
std::vector<HWND> WindowsInside(HWND window) {
    std::vector<HWND> inside;
    ::EnumChildWindows(window, AddWindow, reinterpret_cast<LPARAM>(&inside));
    return inside;
}

} // namespace

DpiMove MoveToMonitorOfDpi(HWND window, UINT fromDpi, UINT dpi, POINT at,
                           const std::function<void()>& dpiTaken) {
    RECT outer;
    ::GetWindowRect(window, &outer);
    const SIZE before = SizeOf(outer);
    DpiMove move{};
    // MulDiv scales and rounds: a window 801 wide moving from 96 to 144 DPI is offered 1202, since
    // 801 × 144 / 96 is 1201.5.
    move.Size = SIZE{::MulDiv(before.cx, static_cast<int>(dpi), static_cast<int>(fromDpi)),
                     ::MulDiv(before.cy, static_cast<int>(dpi), static_cast<int>(fromDpi))};
    // The window may overwrite Size; the suggested rectangle is built from whatever Size holds
    // afterwards, whether the window answered TRUE or not.
    move.Answered = ::SendMessageA(window, WM_GETDPISCALEDSIZE, dpi,
                                   reinterpret_cast<LPARAM>(&move.Size)) != FALSE;
    if (dpiTaken)
        dpiTaken();
    move.Suggested = RECT{at.x, at.y, at.x + move.Size.cx, at.y + move.Size.cy};
    RECT suggested = move.Suggested; // the window may write to it
    ::SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
    // Windows inside it hear of the change only after the window itself has handled WM_DPICHANGED.
    for (HWND inside : WindowsInside(window))
        ::SendMessageA(inside, WM_DPICHANGED_AFTERPARENT, 0, 0);
    return move;
}

std::string Describe(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

SIZE SizeOf(const RECT& r) {
    return SIZE{r.right - r.left, r.bottom - r.top};
}
