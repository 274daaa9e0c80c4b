// Paces a message loop whose idle hook always asks for more idle time (a polling readout).
// Spinning would burn a whole core for as long as the program is open, so between idle passes
// the loop waits for input or a timeout instead. A low-level mouse hook, on a thread of its own
// (see pointer_watch.h), wakes the loop whenever the pointer moves anywhere on the screen. While
// the pointer has moved lately the timeout is a few milliseconds, well inside one display frame,
// so the pass that sees the new position comes at once even where the hook runs before the
// position is updated. Once the pointer has rested the loop waits up to a second: the hook still
// wakes it for every move it sees. A move the hook did not see (a program setting the pointer's
// position, or a hook the system dropped) shows at the end of that wait as a pointer that moved
// with no call of the hook; the hook is then installed anew and the loop is busy again. Measured
// under Wine (docs/PERFORMANCE.md), a still pointer cost 0.52 % of a core, the Wine server's
// share included, with 200 ms rests, and 0.28 % with one-second rests, with no change in how fast
// the readout follows a move.
//
// Built with QUORVEL_LOOP_PACING=0 the loop spins as the idle hook asks, for comparison.
#ifndef QUORVEL_FRAMEWORK_IDLE_PACER_H
#define QUORVEL_FRAMEWORK_IDLE_PACER_H

#include "framework/pointer_watch.h"

#include <windows.h>

#include <memory>

class TIdlePacer {
public:
    TIdlePacer();

    // Returns when input arrives or the current timeout has passed.
    void Wait();

    static constexpr DWORD ActiveWaitMs = 4;
    static constexpr DWORD RestingWaitMs = 1000;
    static constexpr ULONGLONG ActivePeriodMs = 500;

private:
    // Waits up to a second for input or a move; true when the pointer moved, seen by the hook or
    // not. A move the hook missed has it installed anew.
    bool Rest();

    std::unique_ptr<TPointerWatch> Watch;
    ULONGLONG LastPointerMove = 0;
};

#endif
