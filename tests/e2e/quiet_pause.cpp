/*
 * Keeps the slowest follow of this run in one file-wide value and derives every quiet pause from
 * it, so later pauses grow with it.
 */
#include "tests/e2e/quiet_pause.h"

#include "tests/support/message_pump.h"

#include <algorithm>

namespace {

constexpr DWORD Shortest = 400;
constexpr DWORD TimesTheSlowestFollow = 4;

DWORD SlowestFollow = 0;

} // namespace

void NoteFollowed(DWORD movedAt) {
    // Unsigned subtraction still gives the right span across a wrap of the tick count.
    const DWORD took = ::GetTickCount() - movedAt;
    SlowestFollow = std::max(SlowestFollow, took);
}

DWORD QuietPauseMs() {
    return std::max(Shortest, TimesTheSlowestFollow * SlowestFollow);
}

bool HappensWithinQuietPause(const std::function<bool()>& happened) {
    return WaitAtMost(happened, QuietPauseMs());
}

void PumpQuietPause() {
    HappensWithinQuietPause([] { return false; });
}
