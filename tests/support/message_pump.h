// Message pumping and waiting for the tests that drive windows, their own or another program's.
#ifndef QUORVEL_TESTS_SUPPORT_MESSAGE_PUMP_H
#define QUORVEL_TESTS_SUPPORT_MESSAGE_PUMP_H

#include <windows.h>

#include <functional>

// Dispatches the messages waiting for this thread, without waiting for more.
void PumpMessages();
// How many times longer than usual every wait and pause lasts: QUORVEL_E2E_PATIENCE, 1 when unset.
// A program that runs emulated (the 32-bit one on a kernel without 32-bit support) answers that
// much later, and a pause that lets the program fail to act must last that much longer to mean
// anything.
DWORD Patience();
// Pumps this thread's messages until `done` holds or `timeoutMs` (times the patience) passes;
// returns `done()`.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);
// The same for `ms` as it stands, not times the patience: for a time already measured on the
// program at hand.
bool WaitAtMost(const std::function<bool()>& done, DWORD ms);
// Pumps this thread's messages for `ms` (times the patience), giving a window time to act (or to
// fail to).
void PumpFor(DWORD ms);

#endif
