// How long one frame of a monitor lasts, for work whose only purpose is to be seen: doing it
// more often than the monitor shows frames costs without showing anything more. A driver that
// reports no rate (0 or 1 Hz mean "the hardware's default") counts as 60 Hz.
#ifndef QUORVEL_FRAMEWORK_DISPLAY_REFRESH_H
#define QUORVEL_FRAMEWORK_DISPLAY_REFRESH_H

#include <windows.h>

// One monitor's place on the desktop and its frame period, in milliseconds.
struct TMonitorFrames {
    RECT Area;
    double PeriodMs;

    bool Holds(POINT at) const { return ::PtInRect(&Area, at) != FALSE; }
};

// The monitor that holds `at`, or the nearest one if none does.
TMonitorFrames MonitorFramesAt(POINT at);

#endif
