// A low-level mouse hook on a thread of its own, which does nothing but take the hook's calls and
// signal an event that a message loop can wait on beside its messages. The hook is in place only
// while asked for (Watch), so that a loop that polls the pointer anyway pays nothing for it.
//
// Why a thread of its own: the system calls a low-level hook on the thread that installed it and
// waits for it on every pointer move anywhere on the desktop. On a busy interface thread (a shell
// call, a message box, a slow screen read) that would stall the user's pointer, and a hook that
// keeps the system waiting past its timeout is silently removed. This thread is never busy.
#ifndef QUORVEL_FRAMEWORK_POINTER_WATCH_H
#define QUORVEL_FRAMEWORK_POINTER_WATCH_H

#include <windows.h>

class TPointerWatch {
public:
    // Starts the thread; the hook is not yet in place.
    TPointerWatch();
    // Removes the hook and ends the thread.
    ~TPointerWatch();
    TPointerWatch(const TPointerWatch&) = delete;
    TPointerWatch& operator=(const TPointerWatch&) = delete;

    // Installs the hook anew, so that also one the system dropped is back, and returns once it
    // is in place.
    void Watch();
    // Removes the hook.
    void Ignore();

    // Set on every pointer move the hook sees; cleared by the wait it satisfies, and when the
    // hook is installed.
    HANDLE MovedEvent() const { return Moved; }

private:
    static DWORD WINAPI Run(void* self);
    static LRESULT CALLBACK MouseHook(int code, WPARAM w, LPARAM l);
    void Install();
    void Remove();
    void AskThread(UINT message);

    HANDLE Moved;
    HANDLE Done; // set by the thread when it has carried out a request
    HANDLE Thread = nullptr;
    DWORD ThreadId = 0;
    HHOOK Hook = nullptr; // touched by the watch's thread only
};

#endif
