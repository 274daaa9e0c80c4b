#include "framework/pointer_watch.h"

namespace {

// Requests posted to the watch's thread.
constexpr UINT WatchMessage = WM_APP;
constexpr UINT IgnoreMessage = WM_APP + 1;

// The hook procedure has no context argument, but the system calls it on the thread that
// installed it, which belongs to one watch.
thread_local TPointerWatch* ThreadWatch = nullptr;

} // namespace

TPointerWatch::TPointerWatch()
    : Moved(::CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      Done(::CreateEventA(nullptr, FALSE, FALSE, nullptr)) {
    Thread = ::CreateThread(nullptr, 0, Run, this, 0, &ThreadId);
    if (Thread)
        ::WaitForSingleObject(Done, INFINITE);
}

TPointerWatch::~TPointerWatch() {
    if (Thread) {
        ::PostThreadMessageA(ThreadId, WM_QUIT, 0, 0);
        ::WaitForSingleObject(Thread, INFINITE);
        ::CloseHandle(Thread);
    }
    ::CloseHandle(Done);
    ::CloseHandle(Moved);
}

void TPointerWatch::Watch() {
    AskThread(WatchMessage);
}

void TPointerWatch::Ignore() {
    AskThread(IgnoreMessage);
}

void TPointerWatch::AskThread(UINT message) {
    if (Thread && ::PostThreadMessageA(ThreadId, message, 0, 0))
        ::WaitForSingleObject(Done, INFINITE);
}

// The thread's queue exists before Done is first set, so nothing posted to it is lost.
DWORD WINAPI TPointerWatch::Run(void* self) {
    auto* watch = static_cast<TPointerWatch*>(self);
    ThreadWatch = watch;
    MSG msg;
    ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    ::SetEvent(watch->Done);
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message != WatchMessage && msg.message != IgnoreMessage)
            continue;
        watch->Remove();
        if (msg.message == WatchMessage)
            watch->Install();
        ::SetEvent(watch->Done);
    }
    watch->Remove();
    return 0;
}

// Moves signalled before the hook was put back are history: the caller looks at the pointer
// itself once the hook is in place.
void TPointerWatch::Install() {
    Hook = ::SetWindowsHookExA(WH_MOUSE_LL, MouseHook, ::GetModuleHandleA(nullptr), 0);
    ::ResetEvent(Moved);
}

// Removing a hook that the system already dropped fails harmlessly.
void TPointerWatch::Remove() {
    if (Hook)
        ::UnhookWindowsHookEx(Hook);
    Hook = nullptr;
}

LRESULT CALLBACK TPointerWatch::MouseHook(int code, WPARAM w, LPARAM l) {
    TPointerWatch* watch = ThreadWatch;
    if (watch && code == HC_ACTION && w == WM_MOUSEMOVE)
        ::SetEvent(watch->Moved);
    return ::CallNextHookEx(nullptr, code, w, l);
}
