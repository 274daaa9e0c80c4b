// The pacer: a still pointer rests the loop; a move the hook missed (a program setting the
// pointer, a hook the system dropped) ends the rest at its end and the loop is busy again; a busy
// loop reads out a moving pointer at most once a frame. Under Wine a move over the bare desktop,
// where no program takes the X event, reaches no low-level hook, which stands in for a dropped
// hook here.
#include "framework/clock.h"
#include "framework/display_refresh.h"
#include "framework/idle_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr POINT BareDesktop{1100, 950}; // no window of any test there

// One round of the message loop with no messages: a pass when the pacer allows one, then its
// wait. The milliseconds it took.
ULONGLONG MillisecondsOfRound(TIdlePacer& pacer) {
    const ULONGLONG start = ::GetTickCount64();
    while (!pacer.ReadyForPass())
        ;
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
    MillisecondsOfRound(pacer);
    EXPECT_GE(MillisecondsOfRound(pacer), TIdlePacer::RestingWaitMs / 2);
}

TEST(IdlePacer, AMoveTheHookMissedEndsTheRestAndTheLoopIsBusyAgain) {
    ::SetCursorPos(BareDesktop.x, BareDesktop.y);
    TIdlePacer pacer;
    {
        UnseenMoves moves;
        MillisecondsOfRound(pacer);
    }
    EXPECT_LT(MillisecondsOfRound(pacer), TIdlePacer::RestingWaitMs / 2);
}

// A window of this process under the pointer, so that its moves reach the hook as this thread
// takes their X events.
class MoveSurface {
public:
    MoveSurface()
        : Window(::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 200, 200,
                                   300, 100, nullptr, nullptr, ::GetModuleHandleA(nullptr),
                                   nullptr)) {}
    ~MoveSurface() { ::DestroyWindow(Window); }
    MoveSurface(const MoveSurface&) = delete;
    MoveSurface& operator=(const MoveSurface&) = delete;

    POINT Point(int step) const { return {210 + step % 200, 250}; }

private:
    HWND Window;
};

// The message loop's round, with the pointer moved a pixel before each: the times of the passes
// the pacer allows over `spanMs`.
std::vector<double> PassesWhileMoving(TIdlePacer& pacer, const MoveSurface& surface,
                                      double spanMs) {
    std::vector<double> passes;
    const double end = NowMs() + spanMs;
    for (int step = 0; NowMs() < end; ++step) {
        ::SetCursorPos(surface.Point(step).x, surface.Point(step).y);
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        if (!pacer.ReadyForPass())
            continue;
        passes.push_back(NowMs());
        pacer.Wait();
    }
    return passes;
}

TEST(IdlePacer, AMovingPointerGetsOnePassAFrameAndNoMore) {
    MoveSurface surface;
    TIdlePacer pacer;
    const std::vector<double> passes = PassesWhileMoving(pacer, surface, 1000);
    ASSERT_GE(passes.size(), 10u) << "the loop did not get busy";
    std::vector<double> gaps;
    for (size_t i = 2; i < passes.size(); ++i) // from the first pass of the busy spell on
        gaps.push_back(passes[i] - passes[i - 1]);
    const double frame = FramePeriodAt(surface.Point(0));
    EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), frame - 0.5)
        << passes.size() << " passes in a second, a frame lasting " << frame << " ms";
}

} // namespace
