// The pacer through its states (framework/idle_pacer.h), each move between them tested here:
//   rest -> busy  on the hook's signal (the stroke); on a pointer found moved where the hook could
//                 not see it, at the rest's look (a program setting the pointer, a hook the system
//                 dropped, whatever else wakes the loop meanwhile) or as the rest begins;
//   busy -> busy  while the pointer moves, a readout at most once a frame of the monitor under it
//                 (a monitor that tells no rate counts as 60 Hz);
//   busy -> rest  half a second after the last move: the hook back, the 1 ms tick given back
//                 (never taken where winmm cannot be had), and no move from before the rest ends
//                 it;
//   and a modal loop (from the moment a menu opens, and a box that no window owns) or the loop's
//   wait for its next message releases the tick until the loop is busy again. A still pointer, or
//   one that cannot be read, leaves the loop at rest. Under Wine a move over the bare desktop,
//   where no program takes the X event, reaches no low-level hook, and a move over a window of
//   this thread reaches it once the thread takes its messages.
#include "framework/application.h"
#include "framework/clock.h"
#include "framework/diagnostic_box.h"
#include "framework/dialog.h"
#include "framework/idle_pacer.h"
#include "framework/window.h"
#include "tests/framework/framework_test_ids.h"
#include "tests/framework/pacer_ledgers.h"
#include "tests/support/message_pump.h"
#include "tests/support/thread_dialog.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr POINT BareDesktop{1100, 950}; // no window of any test there

// How long a test looks for what should come within a rest or two, however slow the machine.
double SearchMs() {
    return 3000.0 * Patience();
}

// Whether a rest's wait, from the `first` on, waited for a rest's next look: the loop rested again.
bool RestedAgain(const RestLedger& rests, size_t first) {
    const std::vector<RestWait>& waits = rests.Waits();
    return std::any_of(
        waits.begin() + static_cast<std::ptrdiff_t>(first), waits.end(),
        [](const RestWait& wait) { return wait.AskedMs >= TIdlePacer::RestingWaitMs / 2; });
}

// One round of the message loop: its messages, a pass when the pacer allows one, then its wait.
// The milliseconds it took.
double MillisecondsOfRound(TIdlePacer& pacer) {
    const double start = NowMs();
    PumpMessages();
    while (!pacer.ReadyForPass())
        PumpMessages();
    pacer.Wait();
    return NowMs() - start;
}

// Rounds of the loop until `done` or `timeoutMs` passed; the milliseconds that took.
double RoundsUntil(TIdlePacer& pacer, const std::function<bool()>& done, double timeoutMs) {
    const double start = NowMs();
    while (!done() && NowMs() - start < timeoutMs)
        MillisecondsOfRound(pacer);
    return NowMs() - start;
}

// Moves the pointer a pixel at a time over the bare desktop while it lives, from when `startWhen`
// is set.
class UnseenMoves {
public:
    explicit UnseenMoves(HANDLE startWhen)
        : Mover([this, startWhen] {
              ::WaitForSingleObject(startWhen, INFINITE);
              for (LONG step = 1; !Stop; ++step) {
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

// A window of this thread under the pointer, so that its moves reach the hook as this thread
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

    static POINT Point(int step) { return {210 + step % 280, 250}; }
    static void MoveTo(int step) { ::SetCursorPos(Point(step).x, Point(step).y); }

private:
    HWND Window;
};

TEST(IdlePacer, AStillPointerRestsTheLoop) {
    ::SetCursorPos(BareDesktop.x, BareDesktop.y);
    TickLedger ticks;
    TIdlePacer pacer;
    MillisecondsOfRound(pacer);
    EXPECT_GE(MillisecondsOfRound(pacer), TIdlePacer::RestingWaitMs / 2);
    EXPECT_EQ(0, ticks.Begins());
}

TEST(IdlePacer, AMoveTheHookMissedEndsTheRestAtItsLookAndTheLoopIsBusyAgain) {
    ::SetCursorPos(BareDesktop.x, BareDesktop.y);
    RestLedger rests;
    TickLedger ticks;
    TIdlePacer pacer;
    double restMs;
    {
        UnseenMoves moves(rests.RestBegan());
        restMs = MillisecondsOfRound(pacer);
    }
    EXPECT_GE(restMs, TIdlePacer::RestingWaitMs / 2)
        << "a move the hook did not see ended the rest";
    const size_t restWaits = rests.Waits().size();
    RoundsUntil(
        pacer, [&] { return ticks.Held(); }, SearchMs());
    EXPECT_TRUE(ticks.Held()) << "the loop did not get busy";
    EXPECT_FALSE(RestedAgain(rests, restWaits))
        << "the look at the rest's end did not find the pointer moved";
}

// Sets the pointer, where no hook sees it move, as the mouse hook is put in place.
class MoveAsTheHookIsInstalled {
public:
    explicit MoveAsTheHookIsInstalled(POINT to) { To = to; }
    bool Complete() const { return Install.Found(); }

private:
    static HHOOK WINAPI MoveThenInstall(int id, HOOKPROC procedure, HINSTANCE module,
                                        DWORD thread) {
        ::SetCursorPos(To.x, To.y);
        return RealOf<MoveThenInstall>()(id, procedure, module, thread);
    }

    static inline POINT To{};
    ImportSlot<decltype(&::SetWindowsHookExA), &MoveAsTheHookIsInstalled::MoveThenInstall> Install{
        "SetWindowsHookExA"};
};

TEST(IdlePacer, AMoveMadeAsTheRestBeginsIsFoundThenAndTheLoopIsBusyAgain) {
    ::SetCursorPos(BareDesktop.x, BareDesktop.y);
    RestLedger rests;
    TickLedger ticks;
    TIdlePacer pacer;
    {
        MoveAsTheHookIsInstalled move({BareDesktop.x + 1, BareDesktop.y});
        ASSERT_TRUE(move.Complete());
        RoundsUntil(
            pacer, [&] { return ticks.Held(); }, SearchMs());
    }
    EXPECT_TRUE(ticks.Held()) << "the loop did not get busy";
    EXPECT_FALSE(RestedAgain(rests, 0)) << "the rest began without looking at the pointer";
}

HMODULE WINAPI NoSuchDll(const wchar_t*, HANDLE, DWORD) {
    ::SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

// A stroke with winmm at hand, and on a system where it cannot be had: the loop is busy all the
// same, on Windows' own tick.
struct StrokeCase {
    const char* Name;
    bool WinmmRefused;
    int TickBegins;
};

class IdlePacerStroke : public testing::TestWithParam<StrokeCase> {};

TEST_P(IdlePacerStroke, MakesTheLoopBusyOnceAndThenItRests) {
    MoveSurface surface;
    MoveSurface::MoveTo(0);
    MouseHookLedger hooks;
    TickLedger ticks;
    RestLedger rests;
    std::optional<ImportSlot<decltype(&::LoadLibraryExW), NoSuchDll>> noWinmm;
    if (GetParam().WinmmRefused) {
        noWinmm.emplace("LoadLibraryExW");
        ASSERT_TRUE(noWinmm->Found());
    }
    TIdlePacer pacer;
    MillisecondsOfRound(pacer);
    ASSERT_TRUE(hooks.LatestInPlace()) << "the rest did not put the hook in place";
    {
        // The stroke's start reaches the loop through the hook alone, never through a look.
        const PointerReadAsStill still;
        ASSERT_TRUE(still.Complete());
        MoveSurface::MoveTo(1);
        RoundsUntil(
            pacer, [&] { return rests.EndedOn(RestEnd::Signal) > 0; }, SearchMs());
        ASSERT_EQ(1, rests.EndedOn(RestEnd::Signal)) << "the hook's signal did not end the rest";
        // A move the hook takes before the loop, busy now, removes it: its signal is left over.
        const int hookCalls = hooks.Calls();
        MoveSurface::MoveTo(2);
        ASSERT_TRUE(WaitUntil([&] { return hooks.Calls() > hookCalls; }));
        MillisecondsOfRound(pacer);
        EXPECT_FALSE(hooks.LatestInPlace()) << "the rest the hook's signal ended went on";
    }
    for (int step = 3; step <= 30; ++step) {
        MoveSurface::MoveTo(step);
        MillisecondsOfRound(pacer);
    }
    EXPECT_FALSE(hooks.LatestInPlace()) << "the stroke did not keep the loop busy";
    EXPECT_EQ(GetParam().TickBegins > 0, ticks.Held()) << "the 1 ms tick, held while busy";

    RoundsUntil(
        pacer, [&] { return hooks.LatestInPlace(); }, SearchMs());
    EXPECT_TRUE(hooks.LatestInPlace()) << "the rest after the stroke did not put the hook back";
    EXPECT_EQ(2, hooks.Installed()) << "the stroke made the loop busy more than once";
    EXPECT_EQ(GetParam().TickBegins, ticks.Begins()) << "times the 1 ms tick was taken";
    EXPECT_FALSE(ticks.Held()) << "the rest after the stroke kept the 1 ms tick";
    ASSERT_FALSE(rests.Waits().empty());
    EXPECT_EQ(1, rests.EndedOn(RestEnd::Signal)) << "a move made before the rest ended it";
    EXPECT_GE(rests.Waits().back().AskedMs, TIdlePacer::RestingWaitMs / 2)
        << "the loop did not rest after the stroke";
}

const StrokeCase StrokeCases[] = {
    {"WinmmAtHand", false, 1},
    {"WinmmRefused", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Winmm, IdlePacerStroke, testing::ValuesIn(StrokeCases),
                         [](const testing::TestParamInfo<StrokeCase>& info) {
                             return info.param.Name;
                         });

// A top-level window of this thread whose read-only field has the focus, its caret blinking, as
// the detector's has while F5 and F6 are at hand.
class FocusedField {
public:
    FocusedField()
        : Window(::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 600, 200, 200, 60,
                                   nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr)),
          Field(::CreateWindowExA(0, "EDIT", "C0C0C0", WS_CHILD | WS_VISIBLE | ES_READONLY, 10, 10,
                                  180, 30, Window, nullptr, ::GetModuleHandleA(nullptr), nullptr)) {
        ::SetForegroundWindow(Window);
        ::SetFocus(Field);
    }
    ~FocusedField() { ::DestroyWindow(Window); }
    FocusedField(const FocusedField&) = delete;
    FocusedField& operator=(const FocusedField&) = delete;

    bool Focused() const { return ::GetFocus() == Field; }

private:
    HWND Window;
    HWND Field;
};

TEST(IdlePacer, AHookDroppedWhileACaretBlinksIsFoundAtTheLookAndPutBack) {
    MoveSurface surface;
    FocusedField field;
    MoveSurface::MoveTo(0);
    MouseHookLedger hooks;
    TickLedger ticks;
    RestLedger rests;
    TIdlePacer pacer;
    MillisecondsOfRound(pacer);
    ASSERT_TRUE(field.Focused());
    ASSERT_EQ(1, hooks.Installed());
    RoundsUntil(
        pacer, [&] { return rests.EndedOn(RestEnd::Input) > 0; }, SearchMs());
    ASSERT_GT(rests.EndedOn(RestEnd::Input), 0) << "no caret blink woke the rest";

    // The bound leaves room for a loaded machine; the search lasts longer.
    const double slack = 500.0 * Patience();
    ASSERT_TRUE(::UnhookWindowsHookEx(hooks.Latest()));
    MoveSurface::MoveTo(50);
    EXPECT_LT(RoundsUntil(
                  pacer, [&] { return ticks.Held(); }, SearchMs()),
              TIdlePacer::RestingWaitMs + slack)
        << "the move after the hook was lost was not found at the rest's look";

    RoundsUntil(
        pacer, [&] { return !ticks.Held(); }, SearchMs());
    ASSERT_EQ(2, hooks.Installed()) << "the rest did not put the hook back";
    const PointerReadAsStill still;
    MoveSurface::MoveTo(100);
    RoundsUntil(
        pacer, [&] { return ticks.Held(); }, SearchMs());
    EXPECT_TRUE(ticks.Held()) << "the hook put back did not wake the rest";
}

BOOL WINAPI CursorOfALockedWorkstation(POINT*) {
    ::SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

TEST(IdlePacer, APointerThatCannotBeReadIsNoMove) {
    ::SetCursorPos(BareDesktop.x, BareDesktop.y);
    TickLedger ticks;
    TIdlePacer pacer;
    ImportSlot<decltype(&::GetCursorPos), CursorOfALockedWorkstation> locked("GetCursorPos");
    ASSERT_TRUE(locked.Found());
    for (int round = 0; round < 3; ++round)
        MillisecondsOfRound(pacer);
    EXPECT_EQ(0, ticks.Begins());
}

// One frame of the display as its settings give it, without the code under test.
double DisplayFramePeriodMs() {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    const bool known = ::EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode) &&
                       mode.dmDisplayFrequency > 1;
    return 1000.0 / (known ? mode.dmDisplayFrequency : 60);
}

// A pass the pacer allowed: when the ask for it began, and when the pacer said yes.
struct Pass {
    double Asked;
    double Allowed;
};

// The message loop's round, with the pointer moved a pixel before each, from `firstStep` on: the
// passes the pacer allows over `spanMs`, and on, up to that times the patience, until there are
// `fewest` of them.
std::vector<Pass> PassesWhileMoving(TIdlePacer& pacer, int firstStep, double spanMs,
                                    size_t fewest) {
    std::vector<Pass> passes;
    const double start = NowMs();
    const auto moving = [&] {
        const double movedMs = NowMs() - start;
        return movedMs < spanMs || (passes.size() < fewest && movedMs < spanMs * Patience());
    };
    for (int step = firstStep; moving(); ++step) {
        MoveSurface::MoveTo(step);
        PumpMessages();
        const double asked = NowMs();
        if (!pacer.ReadyForPass())
            continue;
        passes.push_back({asked, NowMs()});
        pacer.Wait();
    }
    return passes;
}

// The shortest time from the start of one ask to the yes for the next. The pacer times each
// readout within its ask, so the readouts lie at least this far apart, and load can only make it
// longer.
double ShortestGap(const std::vector<Pass>& passes) {
    double shortest = 1e9;
    for (size_t i = 1; i < passes.size(); ++i)
        shortest = std::min(shortest, passes[i].Allowed - passes[i - 1].Asked);
    return shortest;
}

// The pointer stops right after a readout, a pixel on, a few times: the latest moment, after
// that readout, at which the pacer still refused the pass that reads out the pointer's last
// place. A message posted before each ask ends the pacer's wait for the frame's end at once, so
// the asks come as fast as this thread runs. A loaded machine makes the asks fewer but cannot
// make a refusal later: an ask that starts a frame after the readout must be allowed.
double LatestRefusalAfterStopMs(TIdlePacer& pacer, int step) {
    double latest = 0;
    for (int stop = 0; stop < 5; ++stop, step += 2) {
        MoveSurface::MoveTo(step);
        while (!pacer.ReadyForPass())
            PumpMessages();
        const double readout = NowMs();
        MoveSurface::MoveTo(step + 1);
        for (;;) {
            ::PostThreadMessageA(::GetCurrentThreadId(), WM_NULL, 0, 0);
            const double asked = NowMs();
            if (pacer.ReadyForPass())
                break;
            latest = std::max(latest, asked - readout);
            PumpMessages();
        }
        pacer.Wait();
    }
    return latest;
}

TEST(IdlePacer, AMovingPointerGetsOnePassAFrameAndNoMore) {
    MoveSurface surface;
    TIdlePacer pacer;
    const std::vector<Pass> passes = PassesWhileMoving(pacer, 0, 1000, 10);
    ASSERT_GE(passes.size(), 10u) << "the loop did not get busy";
    const double frame = DisplayFramePeriodMs();
    // From the first pass of the busy spell on.
    const std::vector<Pass> busy(passes.begin() + 1, passes.end());
    EXPECT_GE(ShortestGap(busy), frame)
        << passes.size() << " passes in a second, a frame lasting " << frame << " ms";
    EXPECT_LT(LatestRefusalAfterStopMs(pacer, 0), frame);
}

struct MonitorCrossing {
    DWORD FromHz;
    DWORD ToHz;
};

class IdlePacerAcrossMonitors : public ::testing::TestWithParam<MonitorCrossing> {};

// The surface straddles the split: its left half on one monitor, its right half on the other.
TEST_P(IdlePacerAcrossMonitors, ReadsOutByTheFramesOfTheMonitorUnderThePointer) {
    const MonitorCrossing crossing = GetParam();
    MoveSurface surface;
    const LONG split = MoveSurface::Point(100).x;
    TwoMonitors monitors(split, crossing.FromHz, crossing.ToHz);
    ASSERT_TRUE(monitors.Complete());
    TIdlePacer pacer;
    ASSERT_GE(PassesWhileMoving(pacer, 0, 300, 5).size(), 5u) << "the loop did not get busy";
    const std::vector<Pass> passes = PassesWhileMoving(pacer, 110, 500, 5);
    ASSERT_GE(passes.size(), 5u) << "the loop did not stay busy";
    const double frame = 1000.0 / crossing.ToHz;
    EXPECT_GE(ShortestGap(passes), frame);
    EXPECT_LT(LatestRefusalAfterStopMs(pacer, 200), frame);
}

INSTANTIATE_TEST_SUITE_P(Crossings, IdlePacerAcrossMonitors,
                         ::testing::Values(MonitorCrossing{60, 144}, MonitorCrossing{144, 60}));

struct ReportedRate {
    DWORD Hz;
    double PeriodMs;
};

class DisplayRefreshRates : public ::testing::TestWithParam<ReportedRate> {};

// 0 and 1 Hz are a driver's way of saying "the hardware's default".
TEST_P(DisplayRefreshRates, GiveTheFramePeriodWithTheDefaultAt60Hz) {
    TwoMonitors monitors(500, GetParam().Hz, 144);
    ASSERT_TRUE(monitors.Complete());
    EXPECT_DOUBLE_EQ(GetParam().PeriodMs, MonitorFramesAt({100, 100}).PeriodMs);
}

INSTANTIATE_TEST_SUITE_P(Rates, DisplayRefreshRates,
                         ::testing::Values(ReportedRate{0, 1000.0 / 60},
                                           ReportedRate{1, 1000.0 / 60}, ReportedRate{2, 500.0},
                                           ReportedRate{60, 1000.0 / 60},
                                           ReportedRate{144, 1000.0 / 144}));

// Whether `event` is set within `timeoutMs`, while this thread takes its messages.
bool SignalledWhilePumping(HANDLE event, DWORD timeoutMs) {
    return WaitUntil([event] { return ::WaitForSingleObject(event, 0) == WAIT_OBJECT_0; },
                     timeoutMs);
}

TEST(PointerWatch, EachWatchHearsItsOwnHookAndOutlivesAnother) {
    MoveSurface surface;
    MoveSurface::MoveTo(0);
    PumpMessages();
    TPointerWatch older;
    older.Watch();
    {
        TPointerWatch newer;
        newer.Watch();
        MoveSurface::MoveTo(1);
        EXPECT_TRUE(SignalledWhilePumping(older.MovedEvent(), 2000)) << "the older watch";
        EXPECT_TRUE(SignalledWhilePumping(newer.MovedEvent(), 2000)) << "the newer watch";
    }
    MoveSurface::MoveTo(2);
    EXPECT_TRUE(SignalledWhilePumping(older.MovedEvent(), 2000))
        << "the older watch went deaf when the newer one ended";
}

// The main window of the programs below. It notes whether the 1 ms tick was held when the first
// menu it owns opened: after that menu's loop began, and before the loop first waits and tells
// its owner that it is idle.
class MenuOwnerWindow : public TWindow {
public:
    explicit MenuOwnerWindow(const TickLedger& ticks)
        : TWindow(nullptr, "Modal loops"), Ticks(ticks) {
        Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        Attr.X = 200;
        Attr.Y = 200;
        Attr.W = 300;
        Attr.H = 150;
    }

    bool MenuOpened = false;
    bool TickHeldAsMenuOpened = false;

protected:
    bool Respond(TMessage& m) override {
        using Table = TResponseTable<MenuOwnerWindow>;
        static const Table table{
            Table::Message(WM_INITMENUPOPUP, &MenuOwnerWindow::EvInitMenuPopup)};
        return table.Dispatch(*this, m) || TWindow::Respond(m);
    }

private:
    void EvInitMenuPopup(TMessage& m) {
        if (!MenuOpened)
            TickHeldAsMenuOpened = Ticks.Held();
        MenuOpened = true;
        m.Result = DefaultProcessing(m);
    }

    const TickLedger& Ticks;
};

// A program whose loop moves the pointer until the pacer is busy (the 1 ms tick held), then acts
// once (WhenBusy), and ends once the tick is held again after that. It ends at a deadline too,
// so that a pacer that never takes the tick again fails the test instead of hanging it.
class BusyLoopApp : public TApplication {
public:
    BusyLoopApp()
        : TApplication("Modal loops", ::GetModuleHandleA(nullptr), nullptr, "", SW_SHOWNOACTIVATE) {
    }

    bool TickTakenAgain = false;
    const MenuOwnerWindow& Window() const { return *OwnWindow; }

protected:
    void InitMainWindow() override {
        OwnWindow = new MenuOwnerWindow(Ticks);
        SetMainWindow(OwnWindow);
    }

    // Called once the loop is busy; returns what the idle hook returns.
    virtual bool WhenBusy() = 0;

    bool IdleAction(unsigned) override {
        if (NowMs() - Began > GiveUpMs)
            return End();
        if (!Ticks.Held()) {
            MoveSurface::MoveTo(++Step);
            return true;
        }
        if (Acted) {
            TickTakenAgain = true;
            return End();
        }
        Acted = true;
        return WhenBusy();
    }

    TickLedger Ticks;

private:
    bool End() {
        ::DestroyWindow(GetMainWindow()->GetHandle());
        return true;
    }

    static constexpr double GiveUpMs = 30000;
    const double Began = NowMs();
    MenuOwnerWindow* OwnWindow = nullptr;
    int Step = 0;
    bool Acted = false;
};

// Once busy, hands control to a modal loop: records whether the 1 ms tick was released while
// that ran.
class ModalLoopApp : public BusyLoopApp {
public:
    using Action = void (*)(HWND main);
    ModalLoopApp(Action enter, Action leave) : Enter(enter), Leave(leave) {}

    bool TickReleasedInModalLoop = false;

protected:
    bool WhenBusy() override {
        Running = this;
        ProbeStart = NowMs();
        const UINT_PTR probe = ::SetTimer(nullptr, 0, 20, Probe);
        Enter(GetMainWindow()->GetHandle());
        ::KillTimer(nullptr, probe);
        return true;
    }

private:
    // Inside the modal loop: ends it once the tick is released, or after a while.
    static void CALLBACK Probe(HWND, UINT, UINT_PTR, DWORD) {
        if (!Running->Ticks.Held())
            Running->TickReleasedInModalLoop = true;
        else if (NowMs() - Running->ProbeStart < 3000)
            return;
        Running->Leave(Running->GetMainWindow()->GetHandle());
    }

    static ModalLoopApp* Running;
    Action Enter;
    Action Leave;
    double ProbeStart = 0;
};

ModalLoopApp* ModalLoopApp::Running = nullptr;

struct ModalLoop {
    const char* Name;
    ModalLoopApp::Action Enter;
    ModalLoopApp::Action Leave;
};

class IdlePacerModalLoops : public ::testing::TestWithParam<ModalLoop> {};

TEST_P(IdlePacerModalLoops, ReleaseTheTickUntilTheLoopIsBusyAgain) {
    ModalLoopApp app(GetParam().Enter, GetParam().Leave);
    app.Run();
    EXPECT_TRUE(app.TickReleasedInModalLoop);
    EXPECT_TRUE(app.TickTakenAgain) << "the loop, busy again after the modal loop, kept the "
                                       "tick released";
}

constexpr const char* BoxCaption = "Quorvel modal loop test";

INSTANTIATE_TEST_SUITE_P(
    Loops, IdlePacerModalLoops,
    ::testing::Values(
        ModalLoop{
            "MessageBox",
            [](HWND main) { TApplication::ShowMessage(main, "A modal loop", BoxCaption); },
            [](HWND) { ::PostMessageA(::FindWindowA("#32770", BoxCaption), WM_COMMAND, IDOK, 0); }},
        ModalLoop{
            "Dialog",
            [](HWND) {
                TDialog dialog(TApplication::Current()->GetMainWindow(), IDD_PLAIN);
                dialog.Execute();
            },
            [](HWND) { ::PostMessageA(::FindWindowA(nullptr, "Plain"), WM_COMMAND, IDOK, 0); }},
        ModalLoop{"CaptionDrag", [](HWND main) { ::SendMessageA(main, WM_SYSCOMMAND, SC_MOVE, 0); },
                  [](HWND main) { ::PostMessageA(main, WM_KEYDOWN, VK_ESCAPE, 0); }}),
    [](const ::testing::TestParamInfo<ModalLoop>& info) { return std::string(info.param.Name); });

// What the diagnostic box looked like when it was closed.
struct ClosedBox {
    bool Seen = false;
    HWND Owner = nullptr;
    std::string Caption;
};
ClosedBox LastDiagnosticBox;

void CloseDiagnosticBox(HWND) {
    const HWND box = FindThreadDialog();
    LastDiagnosticBox = {box != nullptr, ::GetWindow(box, GW_OWNER), WindowText(box)};
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
}

// No window of ours owns the box, so none hears its loop.
TEST(IdlePacerDiagnosticBox, ReleasesTheTickWithNoOwnerAndNoCaption) {
    LastDiagnosticBox = {};
    ModalLoopApp app([](HWND) { ShowDiagnosticBox("A diagnostic"); }, CloseDiagnosticBox);
    app.Run();
    EXPECT_TRUE(app.TickReleasedInModalLoop);
    EXPECT_TRUE(app.TickTakenAgain) << "the loop, busy again after the box, kept the tick released";
    ASSERT_TRUE(LastDiagnosticBox.Seen);
    EXPECT_EQ(nullptr, LastDiagnosticBox.Owner);
    EXPECT_EQ("", LastDiagnosticBox.Caption);
}

// Once busy, the idle hook asks for no more idle time, so the loop waits for its next message.
// A stand-in for that wait notes whether the 1 ms tick was held, and returns at once.
class NoMoreIdleTimeApp : public BusyLoopApp {
public:
    NoMoreIdleTimeApp() { Running = this; }
    ~NoMoreIdleTimeApp() override { Running = nullptr; }

    bool WaitedForMessage = false;
    bool TickHeldAtWait = false;

protected:
    bool WhenBusy() override { return false; }

private:
    static BOOL WINAPI NoteWait() {
        Running->WaitedForMessage = true;
        Running->TickHeldAtWait = Running->Ticks.Held();
        return TRUE;
    }

    static inline NoMoreIdleTimeApp* Running = nullptr;
    ImportSlot<decltype(&::WaitMessage), &NoMoreIdleTimeApp::NoteWait> Wait{"WaitMessage"};
};

TEST(IdlePacerIdleHook, TheWaitForTheNextMessageReleasesTheTickUntilTheLoopIsBusyAgain) {
    NoMoreIdleTimeApp app;
    app.Run();
    ASSERT_TRUE(app.WaitedForMessage);
    EXPECT_FALSE(app.TickHeldAtWait) << "the loop waited for its next message with the tick held";
    EXPECT_TRUE(app.TickTakenAgain)
        << "the loop, busy again after the wait, kept the tick released";
}

class IdlePacerMenuLoops : public ::testing::TestWithParam<ModalLoop> {};

TEST_P(IdlePacerMenuLoops, ReleaseTheTickAsTheMenuOpensUntilTheLoopIsBusyAgain) {
    ModalLoopApp app(GetParam().Enter, GetParam().Leave);
    app.Run();
    ASSERT_TRUE(app.Window().MenuOpened) << "no menu opened";
    EXPECT_FALSE(app.Window().TickHeldAsMenuOpened) << "the tick was still held as the menu opened";
    EXPECT_TRUE(app.TickReleasedInModalLoop);
    EXPECT_TRUE(app.TickTakenAgain)
        << "the loop, busy again after the menu, kept the tick released";
}

void TrackOneItemMenu(HWND main) {
    const HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_STRING, 1, "Item");
    ::TrackPopupMenu(menu, TPM_RETURNCMD, 250, 250, 0, main, nullptr);
    ::DestroyMenu(menu);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, IdlePacerMenuLoops,
    ::testing::Values(ModalLoop{"PopupMenu", TrackOneItemMenu, [](HWND) { ::EndMenu(); }},
                      ModalLoop{
                          "WindowMenu",
                          [](HWND main) { ::SendMessageA(main, WM_SYSCOMMAND, SC_KEYMENU, ' '); },
                          [](HWND) { ::EndMenu(); }}),
    [](const ::testing::TestParamInfo<ModalLoop>& info) { return std::string(info.param.Name); });

} // namespace
