// Acting on a dialog or message box that the test's own thread runs modally. The code under test
// waits in the dialog's modal loop, where a thread timer runs: the timer acts from inside it.
#pragma once

#include "framework/dialog.h"
#include "tests/support/message_pump.h"

#include <windows.h>

#include <cstring>
#include <functional>
#include <utility>

namespace thread_window_search {

struct Search {
    const char* ClassName;
    HWND Found;
};

inline BOOL CALLBACK KeepIfOfClass(HWND window, LPARAM searchPointer) {
    auto* search = reinterpret_cast<Search*>(searchPointer);
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (std::strcmp(name, search->ClassName) != 0)
        return TRUE;
    search->Found = window;
    return FALSE;
}

} // namespace thread_window_search

// The first top-level window of `className` ("#32770" for message boxes and system dialogs) that
// this thread owns, or null.
inline HWND FindThreadDialog(const char* className = "#32770") {
    thread_window_search::Search search{className, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), thread_window_search::KeepIfOfClass,
                        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// Looks for a window of a class ("#32770" for message boxes and system dialogs) that this thread
// owns, acts once at the first one, and presses OK on every one.
class FirstBoxAction {
public:
    // One at a time: the timer's procedure finds the object through Current.
    explicit FirstBoxAction(std::function<void(HWND box)> atFirstBox,
                            const char* className = "#32770")
        : AtFirstBox(std::move(atFirstBox)), ClassName(className) {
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
        if (Current == nullptr)
            return;
        const HWND box = FindThreadDialog(Current->ClassName);
        if (box == nullptr)
            return;
        if (!Current->DidRun) {
            Current->DidRun = true;
            Current->AtFirstBox(box);
        }
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    }

    static inline FirstBoxAction* Current = nullptr;
    std::function<void(HWND)> AtFirstBox;
    const char* ClassName;
    UINT_PTR Timer;
    bool DidRun = false;
};

// What RunModal returns when the action left the dialog open.
constexpr int DialogLeftOpen = -2;

// Runs `dialog` modally; once its window exists, `whileOpen` runs inside the modal loop with the
// dialog's window. A dialog still open some seconds (times the patience) later is ended with
// DialogLeftOpen, so an action that fails to end it fails its test instead of hanging it. Returns
// Execute's result.
class ModalRun {
public:
    static int Run(TDialog& dialog, const std::function<void(HWND)>& whileOpen) {
        ModalRun run{dialog, whileOpen};
        Current = &run;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, Tick);
        const int result = dialog.Execute();
        ::KillTimer(nullptr, timer);
        Current = nullptr;
        return result;
    }

private:
    static constexpr DWORD DeadlineMs = 20000;

    ModalRun(TDialog& dialog, const std::function<void(HWND)>& whileOpen)
        : Dialog(dialog), WhileOpen(whileOpen) {}

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        const HWND window = Current ? Current->Dialog.GetHandle() : nullptr;
        if (window == nullptr)
            return;
        if (!Current->Acted) {
            Current->Acted = true;
            Current->ActedAt = ::GetTickCount();
            Current->WhileOpen(window);
        } else if (::GetTickCount() - Current->ActedAt > DeadlineMs * Patience()) {
            ::EndDialog(window, DialogLeftOpen);
        }
    }

    static inline ModalRun* Current = nullptr;
    TDialog& Dialog;
    const std::function<void(HWND)>& WhileOpen;
    bool Acted = false;
    DWORD ActedAt = 0;
};

inline int RunModal(TDialog& dialog, const std::function<void(HWND)>& whileOpen) {
    return ModalRun::Run(dialog, whileOpen);
}
