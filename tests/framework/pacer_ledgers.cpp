/*
 * Stands in for Windows calls so that tests can count and steer what the pacer does: timer-period
 * begins and ends, low-level mouse hooks, single-handle message waits, two monitors, and a pointer
 * that reads as still. Static replacements write file-scope state, and each ledger's constructor
 * resets that state and its const accessors read it, so only one of each may live at a time.
 * Counts are atomic; the rest waits are a plain vector reached through a pointer that RestLedger's
 * constructor sets.
 */
#include "tests/framework/pacer_ledgers.h"

#include <algorithm>
#include <cstring>

namespace {

std::atomic<int> TickBegins{0};
std::atomic<int> TickEnds{0};

// The pacer finds winmm's tick calls by name at run time: it is given counting ones in their
// place.
MMRESULT WINAPI CountTimeBeginPeriod(UINT period) {
    // Counted before forwarding, so a call that fails still counts.
    ++TickBegins;
    return RealOf<CountTimeBeginPeriod>()(period);
}

MMRESULT WINAPI CountTimeEndPeriod(UINT period) {
    ++TickEnds;
    return RealOf<CountTimeEndPeriod>()(period);
}

std::atomic<int> HooksInstalled{0};
std::atomic<HHOOK> LatestHook{nullptr};
std::atomic<bool> LatestHookRemoved{false};
std::atomic<int> HookCalls{0};
// The procedure the pacer installed as its mouse hook.
std::atomic<HOOKPROC> PacersMouseHook{nullptr};

// Counts only after the pacer's procedure returns, so Calls() covers finished work; every counted
// hook calls whichever procedure the latest WH_MOUSE_LL install stored.
LRESULT CALLBACK CountedMouseHook(int code, WPARAM w, LPARAM l) {
    const LRESULT result = PacersMouseHook.load()(code, w, l);
    ++HookCalls;
    return result;
}

// Made manual-reset, so once a rest's wait begins it stays set for a test that looks later.
HANDLE RestBeganEvent = nullptr;
std::vector<RestWait>* RestWaits = nullptr;

// With one handle, index 0 is that handle and index 1 is the thread's input; every other result, a
// failed wait included, reads as Failed.
RestEnd EndOf(DWORD waitResult) {
    switch (waitResult) {
    case WAIT_OBJECT_0:
        return RestEnd::Signal;
    case WAIT_OBJECT_0 + 1:
        return RestEnd::Input;
    case WAIT_TIMEOUT:
        return RestEnd::TimeUp;
    default:
        return RestEnd::Failed;
    }
}

// The two monitors' handles are made up; nothing but these replacements sees them.
const HMONITOR LeftMonitor = reinterpret_cast<HMONITOR>(0x1001);
const HMONITOR RightMonitor = reinterpret_cast<HMONITOR>(0x1002);
const char* const LeftDevice = "\\\\.\\LEFT";
const char* const RightDevice = "\\\\.\\RIGHT";
LONG SplitX = 0;
DWORD LeftHz = 0;
DWORD RightHz = 0;

POINT StillAt{};

} // namespace

TickLedger::TickLedger()
    : Find({StandInExport<decltype(&::timeBeginPeriod), CountTimeBeginPeriod>("timeBeginPeriod"),
            StandInExport<decltype(&::timeEndPeriod), CountTimeEndPeriod>("timeEndPeriod")}) {
    TickBegins = 0;
    TickEnds = 0;
}

TickLedger::~TickLedger() = default;

int TickLedger::Begins() const {
    return TickBegins;
}

bool TickLedger::Held() const {
    // More begins than ends, e.g. 2 and 1, means a period is still held; equal counts mean none
    // is.
    return TickBegins > TickEnds;
}

MouseHookLedger::MouseHookLedger() {
    HooksInstalled = 0;
    LatestHook = nullptr;
    LatestHookRemoved = false;
    HookCalls = 0;
}

MouseHookLedger::~MouseHookLedger() = default;

int MouseHookLedger::Installed() const {
    return HooksInstalled;
}

HHOOK MouseHookLedger::Latest() const {
    return LatestHook;
}

bool MouseHookLedger::LatestInPlace() const {
    return LatestHook && !LatestHookRemoved;
}

int MouseHookLedger::Calls() const {
    return HookCalls;
}

HHOOK WINAPI MouseHookLedger::RecordInstall(int id, HOOKPROC procedure, HINSTANCE module,
                                            DWORD thread) {
    // Only low-level mouse hooks get the counting procedure; other hook types pass through
    // untouched.
    if (id == WH_MOUSE_LL) {
        PacersMouseHook = procedure;
        procedure = CountedMouseHook;
    }
    const HHOOK hook = RealOf<RecordInstall>()(id, procedure, module, thread);
    // Removed is cleared before the handle is stored, so a reader that sees the new handle does
    // not see the old removal.
    if (id == WH_MOUSE_LL && hook) {
        LatestHookRemoved = false;
        LatestHook = hook;
        ++HooksInstalled;
    }
    return hook;
}

BOOL WINAPI MouseHookLedger::RecordRemove(HHOOK hook) {
    // Removing any hook but the latest leaves LatestInPlace as it was; the mark is set before
    // forwarding, whatever the result.
    if (hook == LatestHook)
        LatestHookRemoved = true;
    return RealOf<RecordRemove>()(hook);
}

RestLedger::RestLedger() {
    RestBeganEvent = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    RestWaits = &Ended;
}

RestLedger::~RestLedger() {
    ::CloseHandle(RestBeganEvent);
}

HANDLE RestLedger::RestBegan() const {
    return RestBeganEvent;
}

int RestLedger::EndedOn(RestEnd end) const {
    return static_cast<int>(std::count_if(Ended.begin(), Ended.end(),
                                          [end](const RestWait& wait) { return wait.End == end; }));
}

DWORD WINAPI RestLedger::NoteRest(DWORD count, const HANDLE* handles, DWORD timeoutMs, DWORD wake,
                                  DWORD flags) {
    const auto wait = RealOf<NoteRest>();
    // Only single-handle waits signal the event and are recorded.
    if (count != 1)
        return wait(count, handles, timeoutMs, wake, flags);
    ::SetEvent(RestBeganEvent);
    const DWORD result = wait(count, handles, timeoutMs, wake, flags);
    RestWaits->push_back({timeoutMs, EndOf(result)});
    return result;
}

TwoMonitors::TwoMonitors(LONG splitX, DWORD leftHz, DWORD rightHz) {
    SplitX = splitX;
    LeftHz = leftHz;
    RightHz = rightHz;
}

TwoMonitors::~TwoMonitors() = default;

// A point on the split itself lies on the right: with splitX 1920, x 1919 is left and 1920 right.
HMONITOR WINAPI TwoMonitors::SplitFromPoint(POINT at, DWORD) {
    return at.x < SplitX ? LeftMonitor : RightMonitor;
}

// Any handle but LeftMonitor gets the right monitor; dwFlags 0 marks neither as primary.
BOOL WINAPI TwoMonitors::SplitInfo(HMONITOR monitor, MONITORINFO* info) {
    const bool left = monitor == LeftMonitor;
    info->rcMonitor =
        left ? RECT{-10000, -10000, SplitX, 10000} : RECT{SplitX, -10000, 10000, 10000};
    info->rcWork = info->rcMonitor;
    info->dwFlags = 0;
    if (info->cbSize >= sizeof(MONITORINFOEXA))
        std::strcpy(reinterpret_cast<MONITORINFOEXA*>(info)->szDevice,
                    left ? LeftDevice : RightDevice);
    return TRUE;
}

// Only the two made-up device names are answered, with their rate alone; the mode number is
// ignored.
BOOL WINAPI TwoMonitors::SplitSettings(const char* device, DWORD mode, DEVMODEA* settings) {
    if (!device || (std::strcmp(device, LeftDevice) != 0 && std::strcmp(device, RightDevice) != 0))
        return RealOf<SplitSettings>()(device, mode, settings);
    settings->dmDisplayFrequency = std::strcmp(device, LeftDevice) == 0 ? LeftHz : RightHz;
    settings->dmFields = DM_DISPLAYFREQUENCY;
    return TRUE;
}

PointerReadAsStill::PointerReadAsStill() {
    // Takes the real position once, while the slot is in place, as the point every later read
    // returns.
    if (Read.Found())
        RealOf<ReadStill>()(&StillAt);
}

PointerReadAsStill::~PointerReadAsStill() = default;

BOOL WINAPI PointerReadAsStill::ReadStill(POINT* at) {
    *at = StillAt;
    return TRUE;
}
