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
    if (QUORVEL_LOOP_PACING)
        Watch = std::make_unique<TPointerWatch>();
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

// A move the hook saw since the last pass keeps the loop busy; ReadyForPass spaces the passes.
void TIdlePacer::WaitByFrames() {
    if (WaitForInputOrEvent(Watch->MovedEvent(), 0))
        LastPointerMove = ::GetTickCount64();
    if (Busy()) {
        if (FramePeriodMs == 0)
            FramePeriodMs = FramePeriodAt(PointerPosition());
        return;
    }
    FramePeriodMs = 0;
    if (Rest())
        LastPointerMove = ::GetTickCount64();
}

void TIdlePacer::WaitByTimeout() {
    const bool moved = Busy() ? WaitForInputOrEvent(Watch->MovedEvent(), ActiveWaitMs) : Rest();
    if (moved)
        LastPointerMove = ::GetTickCount64();
}

bool TIdlePacer::Rest() {
    const POINT before = PointerPosition();
    const unsigned long movesSeen = Watch->Moves();
    if (WaitForInputOrEvent(Watch->MovedEvent(), RestingWaitMs))
        return true;
    if (Watch->Moves() != movesSeen || SamePlace(PointerPosition(), before))
        return false;
    Watch->Reinstall();
    return true;
}
