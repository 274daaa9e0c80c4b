#include "framework/display_refresh.h"

namespace {
constexpr DWORD DefaultRefreshHz = 60;
}

double FramePeriodAt(POINT at) {
    MONITORINFOEXA monitor{};
    monitor.cbSize = sizeof monitor;
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    const HMONITOR handle = ::MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST);
    const bool known = ::GetMonitorInfoA(handle, &monitor) &&
                       ::EnumDisplaySettingsA(monitor.szDevice, ENUM_CURRENT_SETTINGS, &mode) &&
                       mode.dmDisplayFrequency > 1;
    return 1000.0 / (known ? mode.dmDisplayFrequency : DefaultRefreshHz);
}
