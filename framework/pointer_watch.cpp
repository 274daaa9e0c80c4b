#include "framework/pointer_watch.h"

namespace {

// Posted to the watch's thread: install the hook anew.
constexpr UINT ReinstallMessage = WM_APP;

// The hook procedure has no context argument; a process runs one watch (its application's).
std::atomic<TPointerWatch*> ActiveWatch{nullptr};

} // namespace

TPointerWatch::TPointerWatch()
    : Moved(::CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      Ready(::CreateEventA(nullptr, FALSE, FALSE, nullptr)) {
    ActiveWatch = this;
    Thread = ::CreateThread(nullptr, 0, Run, this, 0, &ThreadId);
    if (Thread)
        ::WaitForSingleObject(Ready, INFINITE);
}

TPointerWatch::~TPointerWatch() {
    if (Thread) {
        ::PostThreadMessageA(ThreadId, WM_QUIT, 0, 0);
        ::WaitForSingleObject(Thread, INFINITE);
        ::CloseHandle(Thread);
    }
    ActiveWatch = nullptr;
    ::CloseHandle(Ready);
    ::CloseHandle(Moved);
}

void TPointerWatch::Reinstall() {
    ::PostThreadMessageA(ThreadId, ReinstallMessage, 0, 0);
}

// The thread's queue exists before Ready is set, so nothing posted to it is lost.
DWORD WINAPI TPointerWatch::Run(void* self) {
    auto* watch = static_cast<TPointerWatch*>(self);
    MSG msg;
    ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    watch->Install();
    ::SetEvent(watch->Ready);
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == ReinstallMessage) {
            watch->Remove();
            watch->Install();
        }
    }
    watch->Remove();
    return 0;
}

void TPointerWatch::Install() {
    Hook = ::SetWindowsHookExA(WH_MOUSE_LL, MouseHook, ::GetModuleHandleA(nullptr), 0);
}

// Removing a hook that the system already dropped fails harmlessly.
void TPointerWatch::Remove() {
    if (Hook)
        ::UnhookWindowsHookEx(Hook);
    Hook = nullptr;
}

LRESULT CALLBACK TPointerWatch::MouseHook(int code, WPARAM w, LPARAM l) {
    TPointerWatch* watch = ActiveWatch;
    if (watch && code == HC_ACTION && w == WM_MOUSEMOVE) {
        ++watch->MoveCount;
        ::SetEvent(watch->Moved);
    }
    return ::CallNextHookEx(nullptr, code, w, l);
}
