// Milliseconds on the performance counter, for timing finer than the tick count, which can be as
// coarse as a display frame.
#ifndef QUORVEL_FRAMEWORK_CLOCK_H
#define QUORVEL_FRAMEWORK_CLOCK_H

#include <windows.h>

inline double NowMs() {
    LARGE_INTEGER counter, frequency;
    ::QueryPerformanceCounter(&counter);
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * double(counter.QuadPart) / double(frequency.QuadPart);
}

#endif
