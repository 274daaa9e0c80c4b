// Screen points on a window where a user would click, found from the window itself.
#ifndef QUORVEL_TESTS_SUPPORT_WINDOW_POINTS_H
#define QUORVEL_TESTS_SUPPORT_WINDOW_POINTS_H

#include <windows.h>

POINT CentreOf(HWND window);
// A point on the close box in the caption of top-level `window`, found by asking the window.
POINT CloseBoxOf(HWND window);

#endif
