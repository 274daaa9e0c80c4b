// Puts a running Quorvel (started by the benchmark script, which watches its CPU time) into the
// state to be measured, then returns, so that nothing of the driver runs during the measurement.
// Each step waits until the program shows that it has taken effect.
#ifndef QUORVEL_BENCH_SCENES_H
#define QUORVEL_BENCH_SCENES_H

#include <windows.h>

// Each returns the process exit status for the driver.
int WaitForFirstReadout();
int ParkPointerAt(POINT at);
int Minimise();
int Restore();
int OpenAbout();
int CloseAbout();
// What the pointer moves over in a sweep.
enum class SweepSurface {
    ChangingColours, // a strip of the driver's whose every column has a colour of its own
    OneColour,       // a strip of the driver's in one colour
    Bare,            // no window of the driver's: another program there (the peer) keeps the focus
};

// Moves the pointer a pixel at a time to and fro along a line, `movesPerSecond` times a second
// (or as fast as it can, if that is slower) for `milliseconds`, as a mouse moves it; prints the
// rate it reached as "moves PER_SECOND".
int SweepPointer(DWORD milliseconds, int movesPerSecond, SweepSurface surface);

#endif
