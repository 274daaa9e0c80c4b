// How long one frame of a monitor lasts, for work whose only purpose is to be seen: doing it
// more often than the monitor shows frames costs without showing anything more. A driver that
// reports no rate (0 or 1 Hz mean "the hardware's default") counts as 60 Hz.
#ifndef QUORVEL_FRAMEWORK_DISPLAY_REFRESH_H
#define QUORVEL_FRAMEWORK_DISPLAY_REFRESH_H

#include <windows.h>

// The frame period of the monitor that holds `at` (the nearest one if none does), in
// milliseconds.
double FramePeriodAt(POINT at);

#endif
