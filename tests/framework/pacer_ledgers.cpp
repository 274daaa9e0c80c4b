#include "tests/framework/pacer_ledgers.h"

#include <algorithm>
#include <cstring>

namespace {

std::atomic<int> TickBegins{0};
std::atomic<int> TickEnds{0};
std::atomic<decltype(&::timeBeginPeriod)> RealTimeBeginPeriod{nullptr};
std::atomic<decltype(&::timeEndPeriod)> RealTimeEndPeriod{nullptr};
decltype(&::GetProcAddress) RealGetProcAddress;

MMRESULT WINAPI CountTimeBeginPeriod(UINT period) {
    ++TickBegins;
    return RealTimeBeginPeriod.load()(period);
}

MMRESULT WINAPI CountTimeEndPeriod(UINT period) {
    ++TickEnds;
    return RealTimeEndPeriod.load()(period);
}

// The pacer finds winmm's tick calls by name at run time: it is given counting ones in their
// place.
template <class Function>
FARPROC Counting(FARPROC real, std::atomic<Function>& keep, Function counting) {
    keep = reinterpret_cast<Function>(reinterpret_cast<void*>(real));
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(counting));
}

FARPROC WINAPI FindCountingTickCalls(HMODULE module, const char* name) {
    const FARPROC found = RealGetProcAddress(module, name);
    if (!found || IS_INTRESOURCE(name))
        return found;
    if (std::strcmp(name, "timeBeginPeriod") == 0)
        return Counting(found, RealTimeBeginPeriod, CountTimeBeginPeriod);
    if (std::strcmp(name, "timeEndPeriod") == 0)
        return Counting(found, RealTimeEndPeriod, CountTimeEndPeriod);
    return found;
}

std::atomic<int> HooksInstalled{0};
std::atomic<HHOOK> LatestHook{nullptr};
std::atomic<bool> LatestHookRemoved{false};
std::atomic<int> HookCalls{0};
std::atomic<HOOKPROC> RealMouseHook{nullptr};
decltype(&::SetWindowsHookExA) RealSetWindowsHookExA;
decltype(&::UnhookWindowsHookEx) RealUnhookWindowsHookEx;

LRESULT CALLBACK CountedMouseHook(int code, WPARAM w, LPARAM l) {
    const LRESULT result = RealMouseHook.load()(code, w, l);
    ++HookCalls;
    return result;
}

HHOOK WINAPI RecordSetWindowsHookExA(int id, HOOKPROC procedure, HINSTANCE module, DWORD thread) {
    if (id == WH_MOUSE_LL) {
        RealMouseHook = procedure;
        procedure = CountedMouseHook;
    }
    const HHOOK hook = RealSetWindowsHookExA(id, procedure, module, thread);
    if (id == WH_MOUSE_LL && hook) {
        LatestHookRemoved = false;
        LatestHook = hook;
        ++HooksInstalled;
    }
    return hook;
}

BOOL WINAPI RecordUnhookWindowsHookEx(HHOOK hook) {
    if (hook == LatestHook)
        LatestHookRemoved = true;
    return RealUnhookWindowsHookEx(hook);
}

HANDLE RestBeganEvent = nullptr;
std::vector<RestWait>* RestWaits = nullptr;
decltype(&::MsgWaitForMultipleObjectsEx) RealMsgWaitForMultipleObjectsEx;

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

DWORD WINAPI NoteRest(DWORD count, const HANDLE* handles, DWORD timeoutMs, DWORD wake,
                      DWORD flags) {
    if (count != 1)
        return RealMsgWaitForMultipleObjectsEx(count, handles, timeoutMs, wake, flags);
    ::SetEvent(RestBeganEvent);
    const DWORD result = RealMsgWaitForMultipleObjectsEx(count, handles, timeoutMs, wake, flags);
    RestWaits->push_back({timeoutMs, EndOf(result)});
    return result;
}

// The two monitors' handles are made up; nothing but these replacements sees them.
const HMONITOR LeftMonitor = reinterpret_cast<HMONITOR>(0x1001);
const HMONITOR RightMonitor = reinterpret_cast<HMONITOR>(0x1002);
const char* const LeftDevice = "\\\\.\\LEFT";
const char* const RightDevice = "\\\\.\\RIGHT";
LONG SplitX = 0;
DWORD LeftHz = 0;
DWORD RightHz = 0;
decltype(&::EnumDisplaySettingsA) RealEnumDisplaySettingsA;

HMONITOR WINAPI SplitMonitorFromPoint(POINT at, DWORD) {
    return at.x < SplitX ? LeftMonitor : RightMonitor;
}

BOOL WINAPI SplitGetMonitorInfoA(HMONITOR monitor, MONITORINFO* info) {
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

BOOL WINAPI SplitEnumDisplaySettingsA(const char* device, DWORD mode, DEVMODEA* settings) {
    if (!device || (std::strcmp(device, LeftDevice) != 0 && std::strcmp(device, RightDevice) != 0))
        return RealEnumDisplaySettingsA(device, mode, settings);
    settings->dmDisplayFrequency = std::strcmp(device, LeftDevice) == 0 ? LeftHz : RightHz;
    settings->dmFields = DM_DISPLAYFREQUENCY;
    return TRUE;
}

POINT StillAt{};

BOOL WINAPI ReadStill(POINT* at) {
    *at = StillAt;
    return TRUE;
}

} // namespace

TickLedger::TickLedger() : Find("GetProcAddress", FindCountingTickCalls) {
    TickBegins = 0;
    TickEnds = 0;
    RealGetProcAddress = Find.Real;
}

TickLedger::~TickLedger() = default;

int TickLedger::Begins() const {
    return TickBegins;
}

bool TickLedger::Held() const {
    return TickBegins > TickEnds;
}

MouseHookLedger::MouseHookLedger()
    : Install("SetWindowsHookExA", RecordSetWindowsHookExA),
      Remove("UnhookWindowsHookEx", RecordUnhookWindowsHookEx) {
    HooksInstalled = 0;
    LatestHook = nullptr;
    LatestHookRemoved = false;
    HookCalls = 0;
    RealSetWindowsHookExA = Install.Real;
    RealUnhookWindowsHookEx = Remove.Real;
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

RestLedger::RestLedger() : Wait("MsgWaitForMultipleObjectsEx", NoteRest) {
    RestBeganEvent = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    RestWaits = &Ended;
    RealMsgWaitForMultipleObjectsEx = Wait.Real;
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

TwoMonitors::TwoMonitors(LONG splitX, DWORD leftHz, DWORD rightHz)
    : FromPoint("MonitorFromPoint", SplitMonitorFromPoint),
      Info("GetMonitorInfoA", SplitGetMonitorInfoA),
      Settings("EnumDisplaySettingsA", SplitEnumDisplaySettingsA) {
    SplitX = splitX;
    LeftHz = leftHz;
    RightHz = rightHz;
    RealEnumDisplaySettingsA = Settings.Real;
}

TwoMonitors::~TwoMonitors() = default;

PointerReadAsStill::PointerReadAsStill() : Read("GetCursorPos", ReadStill) {
    if (Read.Real)
        Read.Real(&StillAt);
}

PointerReadAsStill::~PointerReadAsStill() = default;
