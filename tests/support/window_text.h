// The text of a window as another program sees it, for tests that read captions and fields.
#ifndef QUORVEL_TESTS_SUPPORT_WINDOW_TEXT_H
#define QUORVEL_TESTS_SUPPORT_WINDOW_TEXT_H

#include <windows.h>

#include <string>

// The text of `window` as GetWindowText reads it: a caption, or the text of a control of this
// program or a static of another's, up to 255 characters.
std::string WindowText(HWND window);

#endif
