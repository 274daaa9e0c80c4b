// How long a test watches to show that the program does not do something. A fixed pause must be
// long enough for the slowest program it meets, 20 times longer emulated; instead the pause grows
// with what this run has seen of the program: four times the longest it took to follow a move of
// the pointer, and 400 ms at the least. A program slow to follow makes its own pauses longer, so
// a pause still means "would have acted by now" however slow the program runs.
#ifndef QUORVEL_TESTS_E2E_QUIET_PAUSE_H
#define QUORVEL_TESTS_E2E_QUIET_PAUSE_H

#include <windows.h>

#include <functional>

// Notes that the readout followed a move of the pointer made at `movedAt` (GetTickCount) by now.
void NoteFollowed(DWORD movedAt);
// The pause, in milliseconds.
DWORD QuietPauseMs();
// Pumps this thread's messages until `happened` holds or the pause passes; returns `happened()`.
bool HappensWithinQuietPause(const std::function<bool()>& happened);
// Pumps this thread's messages for the pause.
void PumpQuietPause();

#endif
