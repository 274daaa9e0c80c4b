// The DPI a window is drawn at. In a per-monitor aware process that is the DPI of the window's
// monitor, which LOGPIXELSY does not tell: it answers the system DPI, the same for every monitor
// and fixed for the life of the process.
#ifndef QUORVEL_FRAMEWORK_WINDOW_DPI_H
#define QUORVEL_FRAMEWORK_WINDOW_DPI_H

#include <windows.h>

// 0 for no window, and where the system cannot tell (before Windows 8.1).
UINT WindowDpi(HWND window);

#endif
