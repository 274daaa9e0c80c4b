// What the pacer does that a test cannot see from its loop's rounds, caught on the calls it makes
// (see tests/support/import_slots.h); a second monitor, which Wine does not have; and a pointer
// that only the mouse hook sees move. One of each at a time; the counts may be read from any
// thread.
#pragma once

#include "tests/support/import_slots.h"

#include <windows.h>

#include <mmsystem.h>

#include <atomic>
#include <vector>

// The 1 ms timer tick: how often it was taken and given back, by a pacer that looks winmm's calls
// up while the ledger lives.
class TickLedger {
public:
    TickLedger();
    ~TickLedger();
    TickLedger(const TickLedger&) = delete;
    TickLedger& operator=(const TickLedger&) = delete;

    int Begins() const;
    bool Held() const;

private:
    ExportStandIns Find;
};

// The low-level mouse hooks installed and removed, so that a test can see whether the latest one
// is in place, and drop it as Windows would; and the calls the hooks took.
class MouseHookLedger {
public:
    MouseHookLedger();
    ~MouseHookLedger();
    MouseHookLedger(const MouseHookLedger&) = delete;
    MouseHookLedger& operator=(const MouseHookLedger&) = delete;

    int Installed() const;
    HHOOK Latest() const;
    // Whether the latest hook was installed and not removed since.
    bool LatestInPlace() const;
    // Calls of the hooks' procedure that have returned, so what it does for a move is done.
    int Calls() const;

private:
    static HHOOK WINAPI RecordInstall(int id, HOOKPROC procedure, HINSTANCE module, DWORD thread);
    static BOOL WINAPI RecordRemove(HHOOK hook);

    ImportSlot<decltype(&::SetWindowsHookExA), &MouseHookLedger::RecordInstall> Install{
        "SetWindowsHookExA"};
    ImportSlot<decltype(&::UnhookWindowsHookEx), &MouseHookLedger::RecordRemove> Remove{
        "UnhookWindowsHookEx"};
};

// Why a rest's wait ended: the hook's signal, input for the thread, or its time up (the rest's
// next look at the pointer due).
enum class RestEnd { Signal, Input, TimeUp, Failed };

struct RestWait {
    DWORD AskedMs;
    RestEnd End;
};

// The rest's waits, the only waits of the pacer that also wait for the hook.
class RestLedger {
public:
    RestLedger();
    ~RestLedger();
    RestLedger(const RestLedger&) = delete;
    RestLedger& operator=(const RestLedger&) = delete;

    // Set when a rest's wait begins.
    HANDLE RestBegan() const;
    // The waits that have ended, in order; read on the thread of the pacer.
    const std::vector<RestWait>& Waits() const { return Ended; }
    int EndedOn(RestEnd end) const;

private:
    static DWORD WINAPI NoteRest(DWORD count, const HANDLE* handles, DWORD timeoutMs, DWORD wake,
                                 DWORD flags);

    std::vector<RestWait> Ended;
    ImportSlot<decltype(&::MsgWaitForMultipleObjectsEx), &RestLedger::NoteRest> Wait{
        "MsgWaitForMultipleObjectsEx"};
};

// The desktop split at `splitX` into two monitors side by side: the left one showing `leftHz`
// frames a second, the right one `rightHz`.
class TwoMonitors {
public:
    TwoMonitors(LONG splitX, DWORD leftHz, DWORD rightHz);
    ~TwoMonitors();
    TwoMonitors(const TwoMonitors&) = delete;
    TwoMonitors& operator=(const TwoMonitors&) = delete;

    bool Complete() const { return FromPoint.Found() && Info.Found() && Settings.Found(); }

private:
    static HMONITOR WINAPI SplitFromPoint(POINT at, DWORD flags);
    static BOOL WINAPI SplitInfo(HMONITOR monitor, MONITORINFO* info);
    static BOOL WINAPI SplitSettings(const char* device, DWORD mode, DEVMODEA* settings);

    ImportSlot<decltype(&::MonitorFromPoint), &TwoMonitors::SplitFromPoint> FromPoint{
        "MonitorFromPoint"};
    ImportSlot<decltype(&::GetMonitorInfoA), &TwoMonitors::SplitInfo> Info{"GetMonitorInfoA"};
    ImportSlot<decltype(&::EnumDisplaySettingsA), &TwoMonitors::SplitSettings> Settings{
        "EnumDisplaySettingsA"};
};

// The pointer reads as staying where it is while this lives, wherever it goes: its moves reach
// the pacer through the mouse hook alone.
class PointerReadAsStill {
public:
    PointerReadAsStill();
    ~PointerReadAsStill();
    PointerReadAsStill(const PointerReadAsStill&) = delete;
    PointerReadAsStill& operator=(const PointerReadAsStill&) = delete;

    bool Complete() const { return Read.Found(); }

private:
    static BOOL WINAPI ReadStill(POINT* at);

    ImportSlot<decltype(&::GetCursorPos), &PointerReadAsStill::ReadStill> Read{"GetCursorPos"};
};
