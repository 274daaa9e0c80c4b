// A control's accessible object with a name of its own. Screen readers take a control's name from
// its accessible object, which Windows makes for a static control from its window text; where
// that text is not what the control shows (the hypertext control's markup), the control answers
// WM_GETOBJECT with Windows' own object, every answer of it kept but the name.
//
// oleacc.dll, which makes Windows' object and hands ours over, is not among the DLLs Windows
// always takes from its system folder, so it is loaded from there, at the first request (no
// screen reader, no load), and kept for the life of the process: the objects handed out run its
// code for as long as a reader holds them.
#ifndef QUORVEL_CONTROLS_ACCESSIBLE_NAME_H
#define QUORVEL_CONTROLS_ACCESSIBLE_NAME_H

#include <windows.h>

#include <string>

// The answer to WM_GETOBJECT (with `flags`, its wParam) for the client area of `window`, named
// `name`; 0 where the object cannot be made, which leaves the request to the default processing.
LRESULT AccessibleObjectNamed(HWND window, WPARAM flags, const std::wstring& name);

#endif
