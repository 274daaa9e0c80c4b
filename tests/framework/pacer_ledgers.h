// What the pacer does that a test cannot see from its loop's rounds, caught on the calls it makes
// (see tests/support/import_slots.h), and a second monitor, which Wine does not have. One of each
// at a time; the counts may be read from any thread.
#pragma once

#include "tests/support/import_slots.h"

#include <windows.h>

#include <mmsystem.h>

#include <atomic>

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
    ImportSlot<decltype(&::GetProcAddress)> Find;
};

// The low-level mouse hooks installed and removed, so that a test can see whether the latest one
// is in place, and drop it as Windows would.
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

private:
    ImportSlot<decltype(&::SetWindowsHookExA)> Install;
    ImportSlot<decltype(&::UnhookWindowsHookEx)> Remove;
};

// Set when the pacer starts a rest's wait, the only wait of its that also waits for the hook.
class RestLedger {
public:
    RestLedger();
    ~RestLedger();
    RestLedger(const RestLedger&) = delete;
    RestLedger& operator=(const RestLedger&) = delete;

    HANDLE RestBegan() const;

private:
    ImportSlot<decltype(&::MsgWaitForMultipleObjectsEx)> Wait;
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
    ImportSlot<decltype(&::MonitorFromPoint)> FromPoint;
    ImportSlot<decltype(&::GetMonitorInfoA)> Info;
    ImportSlot<decltype(&::EnumDisplaySettingsA)> Settings;
};
