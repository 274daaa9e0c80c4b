// The pointer's place and the pixel under it as the detector reads them, given by the test through
// stand-ins for GetCursorPos and GetPixel: a test puts the pointer where the test display has no
// screen, or at a place of its own, so that what the real pointer did before, or what a test
// before it read, cannot hide a readout; and it can have the pixel read fail (CLR_INVALID), as
// off every monitor or behind the secure desktop.
#ifndef QUORVEL_TESTS_APP_POINTER_STAND_IN_H
#define QUORVEL_TESTS_APP_POINTER_STAND_IN_H

#include "app/detector_dlg.h"

#include <windows.h>

// One look of `detector` at the pointer, at `at` over a pixel of `color`.
void LookAt(TQuorvelDlg& detector, POINT at, COLORREF color);

// Has `detector` read `color` at `at`, a move from wherever an earlier readout left it. The
// detector keeps the last place it read across its instances and reads nothing while the pointer
// stays there, so the stand-in first passes through a place no test uses.
void ReadOutAt(TQuorvelDlg& detector, POINT at, COLORREF color = RGB(0x12, 0x34, 0x56));

#endif
