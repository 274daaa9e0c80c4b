// Paces a message loop whose idle hook always asks for more idle time (a polling readout).
// Spinning would burn a whole core for as long as the program is open, so between idle passes
// the loop waits for input or a timeout instead.
//
// While the pointer has moved lately the loop is busy: it looks at the pointer every few
// milliseconds, and lets a pass that would read out a moved pointer come at most once per frame
// of the monitor under the pointer, since a readout more often than the display shows frames
// costs without showing anything more. However fast the mouse reports, the pass after the
// pointer stops comes within one frame, and an isolated move is met within a few milliseconds.
// Once the pointer has rested for half a second the loop waits up to a second, and a low-level
// mouse hook, on a thread of its own (see pointer_watch.h), wakes it for the next move at once;
// the hook is in place only while the loop rests, so a fast mouse does not pay for it. A move the
// hook did not see (a program setting the pointer's position, or a hook the system dropped)
// shows at the end of that wait as a pointer that moved; the loop is then busy again, and the
// next rest installs the hook anew. Measured under Wine (docs/PERFORMANCE.md), a still pointer
// cost 0.52 % of a core, the Wine server's share included, with 200 ms rests, and 0.28 % with
// one-second rests, with no change in how fast the readout follows a move.
//
// Built with QUORVEL_LOOP_PACING=0 the loop spins as the idle hook asks; with
// QUORVEL_READOUT_PER_FRAME=0 the hook stays in place and a busy loop passes every few
// milliseconds whether the pointer moved or not, as it did before it was paced by frames. Both
// are for comparison.
#ifndef QUORVEL_FRAMEWORK_IDLE_PACER_H
#define QUORVEL_FRAMEWORK_IDLE_PACER_H

#include "framework/fine_waits.h"
#include "framework/pointer_watch.h"

#include <windows.h>

#include <memory>
#include <optional>

class TIdlePacer {
public:
    TIdlePacer();

    // Whether the idle hook may make a pass now. While the loop is busy a pass that meets a moved
    // pointer comes at most once a frame; before then this waits for input or the frame's end,
    // and says no.
    bool ReadyForPass();
    // After a pass that asked for more idle time: while the loop is busy, returns when input
    // arrives or a few milliseconds have passed; while it rests, when input arrives, the pointer
    // moves or a second has passed.
    void Wait();

    static constexpr DWORD RestingWaitMs = 1000;
    static constexpr ULONGLONG ActivePeriodMs = 500;
    // How often a busy loop looks at the pointer.
    static constexpr DWORD ActiveWaitMs = 4;

private:
    bool Busy() const { return ::GetTickCount64() - LastPointerMove < ActivePeriodMs; }
    void WaitByFrames();
    void WaitByTimeout();

    std::unique_ptr<TPointerWatch> Watch;
    bool Watching = false;
    std::optional<TFineWaits> FineWaits; // while busy
    POINT LastPosition{};
    ULONGLONG LastPointerMove = 0;
    double LastReadoutMs = 0;
    // The frame period for this busy spell; 0 until learnt, and again at each rest, since the
    // pointer may rest on another monitor.
    double FramePeriodMs = 0;
};

#endif
