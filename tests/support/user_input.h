// Keys and clicks as a user gives them: queued input that goes to whichever window has the focus
// or lies under the pointer, of this program or another.
#ifndef QUORVEL_TESTS_SUPPORT_USER_INPUT_H
#define QUORVEL_TESTS_SUPPORT_USER_INPUT_H

#include <windows.h>

// Presses and releases `key` (with Shift held if asked) for whichever window has the focus.
void TypeKey(WORD key, bool shift = false);
// Presses `key` `presses` times without releasing it, as a held key repeats.
void HoldKey(WORD key, int presses = 1);
void ReleaseKey(WORD key);
// Moves the pointer to `at` and, once the display shows it there, clicks the left button; says
// whether it got there (and so clicked).
[[nodiscard]] bool ClickAt(POINT at);

#endif
