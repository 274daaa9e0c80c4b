#include "framework/window_dpi.h"

namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);

// Looked up at run time: the program also runs on systems that lack it.
DpiForWindow FindDpiForWindow() {
    const FARPROC found = ::GetProcAddress(::GetModuleHandleA("user32.dll"), "GetDpiForWindow");
    return reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(found));
}

} // namespace

UINT WindowDpi(HWND window) {
    if (!window)
        return 0;
    const DpiForWindow dpiForWindow = FindDpiForWindow();
    return dpiForWindow ? dpiForWindow(window) : 0;
}
