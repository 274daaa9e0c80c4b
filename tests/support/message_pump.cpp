/*
 * Polls a condition every 5 ms while dispatching this thread's messages, stretching each timeout
 * by a patience factor that is read once from the environment.
 */
#include "tests/support/message_pump.h"

#include <cstdlib>

void PumpMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

DWORD Patience() {
    static const DWORD patience = [] {
        const char* text = std::getenv("QUORVEL_E2E_PATIENCE");
        unsigned long value = text ? std::strtoul(text, nullptr, 10) : 0;
        // An unset variable, zero or unparsable text each give a factor of 1.
        return value > 0 ? static_cast<DWORD>(value) : DWORD{1};
    }();
    return patience;
}

bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    return WaitAtMost(done, timeoutMs * Patience());
}

bool WaitAtMost(const std::function<bool()>& done, DWORD ms) {
    DWORD start = ::GetTickCount();
    while (!done()) {
        // Unsigned subtraction stays right across the tick count's wrap; at the deadline, done is
        // still asked once more.
        if (::GetTickCount() - start > ms)
            return done();
        PumpMessages();
        ::Sleep(5);
    }
    return true;
}

void PumpFor(DWORD ms) {
    WaitUntil([] { return false; }, ms);
}
