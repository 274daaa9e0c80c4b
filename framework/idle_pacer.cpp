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

// Returns at the first of: input for this thread, `event` set, `timeoutMs` passed. True for the
// event.
bool WaitForInputOrEvent(HANDLE event, DWORD timeoutMs) {
    return ::MsgWaitForMultipleObjectsEx(1, &event, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
           WAIT_OBJECT_0;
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

// Until the frame period is learnt, the first pass of a busy spell, which follows a move at
// rest, comes at once.
bool TIdlePacer::ReadyForPass() {
    if (!Watch || !PacedByFrames)
        return true;
    const double sinceLastPass = NowMs() - LastPassMs;
    if (FramePeriodMs == 0 || sinceLastPass >= FramePeriodMs) {
        LastPassMs = NowMs();
        return true;
    }
    WaitForInput(static_cast<DWORD>(std::ceil(FramePeriodMs - sinceLastPass)));
    return false;
}

void TIdlePacer::Wait() {
    if (!Watch)
        return;
    if (PacedByFrames)
        WaitByFrames();
    else
        WaitByTimeout();
}

// Busy: the hook goes, and ReadyForPass spaces the passes. At rest: the hook is put in place
// anew, and a move made before it was is not lost, since the position is looked at once more. A
// move the hook did not see shows at the next pass as a changed position.
void TIdlePacer::WaitByFrames() {
    const POINT at = PointerPosition();
    if (!SamePlace(at, LastPosition)) {
        LastPosition = at;
        LastPointerMove = ::GetTickCount64();
    }
    if (Busy()) {
        if (Watching)
            Watch->Ignore();
        Watching = false;
        if (FramePeriodMs == 0)
            FramePeriodMs = FramePeriodAt(at);
        return;
    }
    FramePeriodMs = 0;
    if (!Watching)
        Watch->Watch();
    Watching = true;
    if (!SamePlace(PointerPosition(), LastPosition) || Rest())
        LastPointerMove = ::GetTickCount64();
}

void TIdlePacer::WaitByTimeout() {
    const bool moved = Busy() ? WaitForInputOrEvent(Watch->MovedEvent(), ActiveWaitMs) : Rest();
    if (moved)
        LastPointerMove = ::GetTickCount64();
}

bool TIdlePacer::Rest() {
    return WaitForInputOrEvent(Watch->MovedEvent(), RestingWaitMs);
}
