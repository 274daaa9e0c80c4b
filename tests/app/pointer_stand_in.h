// The pointer's place as the detector reads it, given by the test through a stand-in for
// GetCursorPos: a test puts it where the test display has no screen, or at a place of its own, so
// that what the real pointer did before, or what a test before it read, cannot hide a readout.
#ifndef QUORVEL_TESTS_APP_POINTER_STAND_IN_H
#define QUORVEL_TESTS_APP_POINTER_STAND_IN_H

#include "app/detector_dlg.h"

#include <windows.h>

// Has `detector` read the pointer at `at`, a move from wherever an earlier readout left it. The
// detector keeps the last place it read across its instances and reads nothing while the pointer
// stays there, so the stand-in first passes through a place no test uses.
void ReadOutAt(TQuorvelDlg& detector, POINT at);

#endif
