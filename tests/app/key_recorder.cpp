/*
 * Opens a visible window whose procedure adds each WM_KEYDOWN and WM_KEYUP it receives to the
 * counts of the recorder that Current points at. Type brings that window forward, waits for it to
 * take focus, sends the key and waits for the press count to rise.
 */
#include "tests/app/key_recorder.h"
#include "tests/support/message_pump.h"
#include "tests/support/user_input.h"

KeyRecorder* KeyRecorder::Current = nullptr;

KeyRecorder::KeyRecorder() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "QuorvelTestKeyRecorder";
    ::RegisterClassA(&wc);
    Window = ::CreateWindowExA(0, wc.lpszClassName, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400,
                               400, 200, 100, nullptr, nullptr, wc.hInstance, nullptr);
    Current = this;
}

KeyRecorder::~KeyRecorder() {
    ::DestroyWindow(Window);
    Current = nullptr;
}

bool KeyRecorder::Type(WORD key) {
    ::SetForegroundWindow(Window);
    if (!WaitUntil([this] { return ::GetFocus() == Window; }))
        return false;
    // The count is taken before the key is sent, so presses left over from earlier calls cannot
    // end the wait.
    const int pressesBefore = Presses;
    TypeKey(key);
    if (!WaitUntil([&] { return Presses > pressesBefore; }))
        return false;
    PumpFor(100); // the release follows the press in the same input
    return true;
}

LRESULT CALLBACK KeyRecorder::Proc(HWND window, UINT msg, WPARAM w, LPARAM l) {
    if (Current && msg == WM_KEYDOWN)
        ++Current->Presses;
    if (Current && msg == WM_KEYUP)
        ++Current->Releases;
    return ::DefWindowProcA(window, msg, w, l);
}
