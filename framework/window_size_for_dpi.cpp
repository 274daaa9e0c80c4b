/*
 * Turns a client size into an outer window size by asking the system what this window's styles and
 * menu add around it at a given DPI.
 */
#include "framework/window_size_for_dpi.h"

#include "framework/system_dlls.h"

namespace {

using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// Looked up at run time: the program also runs on systems that lack it.
AdjustForDpi FindAdjustForDpi() {
    return FindExport<AdjustForDpi>(::GetModuleHandleA("user32.dll"), "AdjustWindowRectExForDpi");
}

} // namespace

bool WindowSizeForDpi(HWND window, SIZE client, UINT dpi, SIZE& size) {
    // Looked up once, on the first call; a null result makes every call return false and leave
    // size untouched.
    static const AdjustForDpi adjust = FindAdjustForDpi();
    RECT area{0, 0, client.cx, client.cy};
    const auto style = static_cast<DWORD>(::GetWindowLongPtrA(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrA(window, GWL_EXSTYLE));
    if (!adjust || !adjust(&area, style, ::GetMenu(window) != nullptr, exStyle, dpi))
        return false;
    size = SIZE{area.right - area.left, area.bottom - area.top};
    return true;
}
