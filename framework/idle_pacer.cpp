#include "framework/idle_pacer.h"

#include "framework/build_options.h"
#include "framework/clock.h"

#include <cmath>

namespace {

constexpr bool PacedByFrames = QUORVEL_READOUT_PER_FRAME;

// Where the pointer is; nothing while it cannot be read (the workstation locked, a secure
// desktop up), which the pacer counts as no move.
std::optional<POINT> PointerPosition() {
    POINT at;
    if (!::GetCursorPos(&at))
        return std::nullopt;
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
    LastPosition = PointerPosition().value_or(POINT{});
    if (!PacedByFrames) {
        Watch->Watch();
        Watching = true;
    }
}

// While the loop is busy, a pass that would read out a moved pointer comes at most once a frame;
// one that finds the pointer where the last readout left it costs next to nothing and comes at
// once, so that an isolated move is met within a few milliseconds. The first readout of a busy
// spell, before its monitor is known, comes at once too. At rest every pass may come: the
// pointer is not looked at here, since under Wine each look asks the X server.
bool TIdlePacer::ReadyForPass() {
    if (!Watch || !PacedByFrames || !Busy())
        return true;
    const std::optional<POINT> at = PointerPosition();
    if (!at || SamePlace(*at, LastPosition))
        return true;
    const double now = NowMs();
    if (Monitor) {
        const double sinceLastReadout = now - LastReadoutMs;
        const double period = FramePeriodAt(*at);
        if (sinceLastReadout < period) {
            WaitForInput(static_cast<DWORD>(std::ceil(period - sinceLastReadout)));
            return false;
        }
    }
    LastPosition = *at;
    MovedNow();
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

void TIdlePacer::ReleaseTick() {
    FineWaits.reset();
}

void TIdlePacer::WaitByFrames() {
    if (Busy())
        WaitWhileBusy();
    else
        Rest();
}

// The hook goes, and the pointer is polled every few milliseconds (ReadyForPass spaces the
// readouts). The monitor is learnt here, after the spell's first readout rather than before it.
void TIdlePacer::WaitWhileBusy() {
    if (Watching)
        Watch->Ignore();
    Watching = false;
    HoldFineWaits();
    if (!Monitor)
        Monitor = MonitorFramesAt(LastPosition);
    WaitForInput(ActiveWaitMs);
}

// winmm is loaded once the pointer first moves, not at the start, since a program only started
// and left alone needs no finer tick.
void TIdlePacer::HoldFineWaits() {
    if (FineWaits)
        return;
    if (!TickCalls)
        TickCalls.emplace();
    FineWaits.emplace(*TickCalls);
}

// Waits for the hook's signal until the rest's next look at the pointer is due; a message that
// wakes the loop meanwhile does not put that look off.
void TIdlePacer::Rest() {
    if (!Watching)
        BeginRest();
    else if (::GetTickCount64() >= NextLook)
        LookAtPointer();
    if (Busy())
        return;
    const ULONGLONG now = ::GetTickCount64();
    const DWORD untilLook = NextLook > now ? static_cast<DWORD>(NextLook - now) : 0;
    if (WaitForInputOrEvent(Watch->MovedEvent(), untilLook) == WAIT_OBJECT_0)
        MovedNow();
}

// The hook is put in place anew, and a move made before it was is not lost, since the pointer
// is looked at once more.
void TIdlePacer::BeginRest() {
    FineWaits.reset();
    Monitor.reset();
    Watch->Watch();
    Watching = true;
    LookAtPointer();
}

void TIdlePacer::LookAtPointer() {
    NextLook = ::GetTickCount64() + RestingWaitMs;
    const std::optional<POINT> at = PointerPosition();
    if (at && !SamePlace(*at, LastPosition))
        MovedNow();
}

double TIdlePacer::FramePeriodAt(POINT at) {
    if (!Monitor || !Monitor->Holds(at))
        Monitor = MonitorFramesAt(at);
    return Monitor->PeriodMs;
}

void TIdlePacer::WaitByTimeout() {
    const DWORD timeoutMs = Busy() ? ActiveWaitMs : RestingWaitMs;
    if (WaitForInputOrEvent(Watch->MovedEvent(), timeoutMs) == WAIT_OBJECT_0)
        MovedNow();
}
