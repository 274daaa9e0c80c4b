// Windows 10 1607 and later tell a window's DPI. Windows 8.1 and the Windows 10 before 1607
// already move this per-monitor aware program's windows between monitors of other DPIs; there
// the DPI is that of the monitor the window's top-level window stands on, asked of shcore. The
// monitor is asked rather than the last WM_DPICHANGED kept: it needs no state per window, it is
// right for a window that never had a change, and it is what GetDpiForWindow answers for a
// window aware per monitor in the first version of that awareness, which is what the manifest
// gives this program before Windows 10 1703.
#include "framework/window_dpi.h"

#include "framework/system_dlls.h"

#include <shellscalingapi.h>

namespace {

UINT MonitorDpi(HWND window) {
    // Loaded once, and only where GetDpiForWindow is missing.
    static const TSystemDll shcore(L"shcore.dll");
    const auto dpiForMonitor = shcore.Find<decltype(&::GetDpiForMonitor)>("GetDpiForMonitor");
    if (!dpiForMonitor)
        return 0;
    HMONITOR monitor =
        ::MonitorFromWindow(::GetAncestor(window, GA_ROOT), MONITOR_DEFAULTTONEAREST);
    UINT x = 0, y = 0;
    return SUCCEEDED(dpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) ? y : 0;
}

} // namespace

UINT WindowDpi(HWND window) {
    if (!window)
        return 0;
    // Looked up at run time: the program also runs on systems that lack it.
    const auto dpiForWindow =
        FindExport<UINT(WINAPI*)(HWND)>(::GetModuleHandleA("user32.dll"), "GetDpiForWindow");
    return dpiForWindow ? dpiForWindow(window) : MonitorDpi(window);
}
