#include "framework/idle_pacer.h"

#include "framework/clock.h"
#include "framework/display_refresh.h"

#include <cmath>

#ifndef QUORVEL_LOOP_PACING
#define QUORVEL_LOOP_PACING 1
#endif

namespace {

constexpr bool PacedByFrames = QUORVEL_READOUT_PER_FRAME;

POINT PointerPosition() {
    POINT at{};
    ::GetCursorPos(&at);
    return at;
}

bool SamePlace(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

// Returns at the first of: input for this thread, `event` set, `timeoutMs` passed; WAIT_OBJECT_0
// for the event, WAIT_TIMEOUT for the time.
DWORD WaitForInputOrEvent(HANDLE event, DWORD timeoutMs) {
    return ::MsgWaitForMultipleObjectsEx(1, &event, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void WaitForInput(DWORD timeoutMs) {
    ::MsgWaitForMultipleObjectsEx(0, nullptr, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

} // namespace

TIdlePacer::TIdlePacer() {
    if (!QUORVEL_LOOP_PACING)
        return;
    Watch = std::make_unique<TPointerWatch>();
    LastPosition = PointerPosition();
    if (!PacedByFrames) {
        Watch->Watch();
        Watching = true;
    }
}

// While the loop is busy, a pass that would read out a moved pointer comes at most once a frame;
// one that finds the pointer where the last readout left it costs next to nothing and comes at
// once, so that an isolated move is met within a few milliseconds. The first readout of a busy
// spell, before the frame period is learnt, comes at once too. At rest every pass may come: the
// pointer is not looked at here, since under Wine each look asks the X server.
bool TIdlePacer::ReadyForPass() {
    if (!Watch || !PacedByFrames || !Busy())
        return true;
    const POINT at = PointerPosition();
    if (SamePlace(at, LastPosition))
        return true;
    const double now = NowMs();
    const double sinceLastReadout = now - LastReadoutMs;
    if (FramePeriodMs > 0 && sinceLastReadout < FramePeriodMs) {
        WaitForInput(static_cast<DWORD>(std::ceil(FramePeriodMs - sinceLastReadout)));
        return false;
    }
    LastPosition = at;
    LastPointerMove = ::GetTickCount64();
    LastReadoutMs = now;
    return true;
}

void TIdlePacer::Wait() {
    if (!Watch)
        return;
    if (PacedByFrames)
        WaitByFrames();
    else
        WaitByTimeout();
}

// Busy: the hook goes, and the pointer is polled every few milliseconds (ReadyForPass spaces the
// readouts). When the spell ends the hook is put in place anew, and a move made before it was is
// not lost, since the position is looked at once more. Then the loop rests; a rest that ends
// with the pointer moved and no call of the hook (a move it did not see) makes it busy again.
void TIdlePacer::WaitByFrames() {
    if (Busy()) {
        if (Watching)
            Watch->Ignore();
        Watching = false;
        if (!FineWaits)
            FineWaits.emplace();
        if (FramePeriodMs == 0)
            FramePeriodMs = FramePeriodAt(LastPosition);
        WaitForInput(ActiveWaitMs);
        return;
    }
    FramePeriodMs = 0;
    FineWaits.reset();
    if (!Watching) {
        Watch->Watch();
        Watching = true;
        if (!SamePlace(PointerPosition(), LastPosition)) {
            LastPointerMove = ::GetTickCount64();
            return;
        }
    }
    const DWORD rest = WaitForInputOrEvent(Watch->MovedEvent(), RestingWaitMs);
    if (rest == WAIT_OBJECT_0 ||
        (rest == WAIT_TIMEOUT && !SamePlace(PointerPosition(), LastPosition)))
        LastPointerMove = ::GetTickCount64();
}

void TIdlePacer::WaitByTimeout() {
    const DWORD timeoutMs = Busy() ? ActiveWaitMs : RestingWaitMs;
    if (WaitForInputOrEvent(Watch->MovedEvent(), timeoutMs) == WAIT_OBJECT_0)
        LastPointerMove = ::GetTickCount64();
}
