#include "framework/window_dpi.h"

#include "framework/system_dlls.h"

UINT WindowDpi(HWND window) {
    if (!window)
        return 0;
    // Looked up at run time: the program also runs on systems that lack it.
    const auto dpiForWindow =
        FindExport<UINT(WINAPI*)(HWND)>(::GetModuleHandleA("user32.dll"), "GetDpiForWindow");
    return dpiForWindow ? dpiForWindow(window) : 0;
}
