/*
 * Looks up the monitor nearest a point and turns its current display frequency into a frame period
 * in milliseconds, or uses 60 Hz.
 */
#include "framework/display_refresh.h"

namespace {
constexpr DWORD DefaultRefreshHz = 60;
}

TMonitorFrames MonitorFramesAt(POINT at) {
    MONITORINFOEXA monitor{};
    monitor.cbSize = sizeof monitor;
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    const HMONITOR handle = ::MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST);
    // On failure the area is a 1 x 1 rectangle at the point, so any later point outside it makes
    // Holds false and the monitor is looked up again.
    if (!::GetMonitorInfoA(handle, &monitor))
        return {RECT{at.x, at.y, at.x + 1, at.y + 1}, 1000.0 / DefaultRefreshHz};
    // At 144 Hz the period is 1000 / 144, about 6.9 ms.
    const bool known = ::EnumDisplaySettingsA(monitor.szDevice, ENUM_CURRENT_SETTINGS, &mode) &&
                       mode.dmDisplayFrequency > 1;
    return {monitor.rcMonitor, 1000.0 / (known ? mode.dmDisplayFrequency : DefaultRefreshHz)};
}
