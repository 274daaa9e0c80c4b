// Paces a message loop whose idle hook always asks for more idle time (a polling readout).
// Spinning would burn a whole core for as long as the program is open, so between idle passes
// the loop waits for input or a timeout instead.
//
// The loop is in one of two states, moved by the pointer and the clock:
//
//   busy  The pointer moved within the last half second. The loop looks at the pointer every few
//         milliseconds, with the 1 ms timer tick held (fine_waits.h), and lets a pass that would
//         read out a moved pointer come at most once per frame of the monitor under the pointer,
//         looked up again whenever the pointer crosses onto another monitor, since a readout more
//         often than the display shows frames costs without showing anything more. However fast
//         the mouse reports, the pass after the pointer stops comes within one frame, and an
//         isolated move is met within a few milliseconds. The mouse hook is not in place.
//         -> rest, half a second after the last move.
//         A modal loop (a dialog, a message box, a menu, a caption drag) that the main loop hands
//         control to releases the tick, and so does the main loop's own wait for its next message
//         when the idle hook asks for no more idle time: neither paces itself by the tick. The
//         main loop takes it again only once it is busy again.
//   rest  The tick is released and a low-level mouse hook, on a thread of its own (see
//         pointer_watch.h), is installed anew, so that a hook the system dropped comes back.
//         The loop waits for input or the hook's signal; every second, counted from the start of
//         the rest whatever messages wake the loop meanwhile, it looks at the pointer.
//         -> busy, on the hook's signal, or on a pointer found moved when the rest begins or at
//         a look (a move the hook did not see: a program setting the pointer's position, or a
//         hook the system dropped).
//
// The hook's event is set by every move the hook sees and cleared by the wait it ends, and when
// the hook is installed, so that moves of the last busy spell cannot end the next rest.
// Measured under Wine (docs/PERFORMANCE.md), a still pointer cost 0.52 % of a core, the Wine
// server's share included, with 200 ms rests, and 0.28 % with one-second rests, with no change
// in how fast the readout follows a move.
//
// Built with QUORVEL_LOOP_PACING=0 the loop spins as the idle hook asks; with
// QUORVEL_READOUT_PER_FRAME=0 the hook stays in place and a busy loop passes every few
// milliseconds whether the pointer moved or not, as it did before it was paced by frames. Both
// are for comparison (build_options.h).
#ifndef QUORVEL_FRAMEWORK_IDLE_PACER_H
#define QUORVEL_FRAMEWORK_IDLE_PACER_H

#include "framework/display_refresh.h"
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
    // moves or the rest's next look at the pointer is due.
    void Wait();
    // The loop is about to wait without the pacer: in a modal loop, or for its next message.
    // Neither wait paces itself by the tick, so it is released until the loop is busy again.
    void ReleaseTick();

    static constexpr DWORD RestingWaitMs = 1000;
    static constexpr ULONGLONG ActivePeriodMs = 500;
    // How often a busy loop looks at the pointer.
    static constexpr DWORD ActiveWaitMs = 4;

private:
    bool Busy() const { return ::GetTickCount64() - LastPointerMove < ActivePeriodMs; }
    void WaitByFrames();
    void HoldFineWaits();
    void WaitWhileBusy();
    void Rest();
    void BeginRest();
    // Makes the loop busy if the pointer is no longer where the last readout found it, and sets
    // the next look a rest's length away.
    void LookAtPointer();
    void MovedNow() { LastPointerMove = ::GetTickCount64(); }
    double FramePeriodAt(POINT at);
    void WaitByTimeout();

    std::unique_ptr<TPointerWatch> Watch;
    bool Watching = false;
    std::optional<TTickCalls> TickCalls; // from the first busy spell on
    std::optional<TFineWaits> FineWaits; // while busy in the main loop
    POINT LastPosition{};
    ULONGLONG LastPointerMove = 0;
    ULONGLONG NextLook = 0; // when the rest looks at the pointer next
    double LastReadoutMs = 0;
    // The monitor of the last readout of this busy spell; none at first, and again at each rest.
    std::optional<TMonitorFrames> Monitor;
};

#endif
