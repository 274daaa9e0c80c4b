// What the controls' tests share: an application named "Quorvel" (the controls' messages go
// through its message box), a watcher that reads and closes message boxes, and a stand-in help
// viewer. Running a dialog modally with something done while it runs is in
// tests/support/thread_dialog.h, message pumping in tests/support/message_pump.h.
#ifndef QUORVEL_TESTS_CONTROLS_TEST_SUPPORT_H
#define QUORVEL_TESTS_CONTROLS_TEST_SUPPORT_H

#include "tests/support/import_slots.h"
#include "tests/support/message_pump.h"

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Watches this process's message boxes from a second thread, records each and presses its OK.
class MessageBoxWatcher {
public:
    struct Box {
        std::string Caption;
        std::string Text;
        HWND Owner;
    };

    MessageBoxWatcher();
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    std::vector<Box> Boxes() const;

private:
    void Watch();
    static BOOL CALLBACK CheckWindow(HWND window, LPARAM self);

    mutable std::mutex Lock;
    std::vector<Box> Seen;
    std::atomic<bool> Stop{false};
    std::thread Watcher;
};

// Records every window timer the code under test asks for while it lives; with `failing`, each
// request fails as SetTimer fails when the system has no timers left, otherwise it is made. One
// at a time.
class TimerRequests {
public:
    struct Request {
        HWND Window;
        UINT_PTR Id;
        UINT Interval;
        TIMERPROC Procedure;
    };

    explicit TimerRequests(bool failing);
    ~TimerRequests();
    TimerRequests(const TimerRequests&) = delete;
    TimerRequests& operator=(const TimerRequests&) = delete;

    bool Found() const { return Slot.Found(); }
    // The requests for `window`'s timers, in order.
    std::vector<Request> For(HWND window) const;

private:
    static UINT_PTR WINAPI Record(HWND window, UINT_PTR id, UINT interval, TIMERPROC procedure);

    static TimerRequests* Current;
    const bool Failing;
    std::vector<Request> Requests;
    ImportSlot<decltype(&::SetTimer), &TimerRequests::Record> Slot{"SetTimer"};
};

// A window of the help viewer's class: WinHelp finds it instead of starting the viewer and hands
// it each request.
class FakeHelpViewer {
public:
    struct Request {
        HWND Owner;
        unsigned Command;
        long Data;
        bool HasFile;
        std::string File;
    };

    FakeHelpViewer();
    ~FakeHelpViewer();
    FakeHelpViewer(const FakeHelpViewer&) = delete;
    FakeHelpViewer& operator=(const FakeHelpViewer&) = delete;

    std::vector<Request> Requests;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM w, LPARAM l);
    HWND Window;
};

#endif
