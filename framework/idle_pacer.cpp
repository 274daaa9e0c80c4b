#include "framework/idle_pacer.h"

#ifndef QUORVEL_LOOP_PACING
#define QUORVEL_LOOP_PACING 1
#endif

namespace {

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

} // namespace

TIdlePacer::TIdlePacer() {
    if (QUORVEL_LOOP_PACING)
        Watch = std::make_unique<TPointerWatch>();
}

void TIdlePacer::Wait() {
    if (!Watch)
        return;
    const bool active = ::GetTickCount64() - LastPointerMove < ActivePeriodMs;
    const bool moved = active ? WaitForInputOrEvent(Watch->MovedEvent(), ActiveWaitMs) : Rest();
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
