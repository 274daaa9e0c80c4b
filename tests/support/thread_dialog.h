// Acting on a message box that the test's own thread shows. The code under test waits in the
// box's message loop, where a thread timer runs: the timer looks for the box, acts once at the
// first one, and presses OK on every one.
#pragma once

#include <windows.h>

#include <cstring>
#include <functional>
#include <utility>

inline BOOL CALLBACK KeepIfDialog(HWND window, LPARAM found) {
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (std::strcmp(name, "#32770") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The first window of the dialog class "#32770" that this thread owns, or null.
inline HWND FindThreadDialog() {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), KeepIfDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

class FirstBoxAction {
public:
    // One at a time: the timer's procedure finds the object through Current.
    explicit FirstBoxAction(std::function<void(HWND box)> atFirstBox)
        : AtFirstBox(std::move(atFirstBox)) {
        Current = this;
        Timer = ::SetTimer(nullptr, 0, 10, Tick);
    }
    ~FirstBoxAction() {
        ::KillTimer(nullptr, Timer);
        Current = nullptr;
    }
    FirstBoxAction(const FirstBoxAction&) = delete;
    FirstBoxAction& operator=(const FirstBoxAction&) = delete;

    bool Ran() const { return DidRun; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        const HWND box = FindThreadDialog();
        if (box == nullptr || Current == nullptr)
            return;
        if (!Current->DidRun) {
            Current->DidRun = true;
            Current->AtFirstBox(box);
        }
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    }

    static inline FirstBoxAction* Current = nullptr;
    std::function<void(HWND)> AtFirstBox;
    UINT_PTR Timer;
    bool DidRun = false;
};
