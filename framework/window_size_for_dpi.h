// The outer size of a window whose client area has a given size, with its caption and borders
// drawn for a given DPI.
#ifndef QUORVEL_FRAMEWORK_WINDOW_SIZE_FOR_DPI_H
#define QUORVEL_FRAMEWORK_WINDOW_SIZE_FOR_DPI_H

#include <windows.h>

// For `window`'s styles and menu. False where the system cannot tell (before Windows 10 1607).
bool WindowSizeForDpi(HWND window, SIZE client, UINT dpi, SIZE& size);

#endif
