/*
 * Computes click points from a window's screen rectangle; the close box is found by hit-testing
 * along the middle row of the caption.
 */
#include "tests/support/window_points.h"

POINT CentreOf(HWND window) {
    RECT r;
    ::GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT CloseBoxOf(HWND window) {
    RECT r;
    ::GetWindowRect(window, &r);
    const int captionMiddle =
        r.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2;
    auto onCloseBox = [&](LONG x) {
        return ::SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, captionMiddle)) == HTCLOSE;
    };
    // Walks left to the close box's last column, then on to its first: HTCLOSE over x 960..980
    // gives x 970.
    LONG right = r.right - 1;
    while (right > r.left && !onCloseBox(right))
        --right;
    LONG left = right;
    while (left > r.left && onCloseBox(left - 1))
        --left;
    return {(left + right) / 2, captionMiddle};
}
