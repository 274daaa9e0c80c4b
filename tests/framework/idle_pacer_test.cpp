// The pacer's rest ends at once for a move of the pointer and, where its hook misses a move (a
// program setting the pointer, a hook the system dropped), at the end of the rest: either way the
// loop is busy again. Under Wine a move over the bare desktop, where no program takes the X event,
// reaches no low-level hook, which stands in for a dropped hook here.
#include "framework/idle_pacer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr POINT BareDesktop{1100, 950}; // no window of any test there

ULONGLONG MillisecondsOfWait(TIdlePacer& pacer) {
    const ULONGLONG start = ::GetTickCount64();
    pacer.Wait();
    return ::GetTickCount64() - start;
}

// Moves the pointer a pixel at a time over the bare desktop while it lives.
class UnseenMoves {
public:
    UnseenMoves()
        : Mover([this] {
              for (LONG step = 0; !Stop; ++step) {
                  ::SetCursorPos(BareDesktop.x + step % 100, BareDesktop.y);
                  ::Sleep(10);
              }
          }) {}
    ~UnseenMoves() {
        Stop = true;
        Mover.join();
    }

private:
    std::atomic<bool> Stop{false};
    std::thread Mover;
};

TEST(IdlePacer, AStillPointerRestsTheLoop) {
    ::SetCursorPos(BareDesktop.x, BareDesktop.y);
    TIdlePacer pacer;
    pacer.Wait();
    EXPECT_GE(MillisecondsOfWait(pacer), TIdlePacer::RestingWaitMs / 2);
}

TEST(IdlePacer, AMoveTheHookMissedEndsTheRestAndTheLoopIsBusyAgain) {
    ::SetCursorPos(BareDesktop.x, BareDesktop.y);
    TIdlePacer pacer;
    {
        UnseenMoves moves;
        pacer.Wait();
    }
    EXPECT_LT(MillisecondsOfWait(pacer), TIdlePacer::RestingWaitMs / 2);
}

} // namespace
