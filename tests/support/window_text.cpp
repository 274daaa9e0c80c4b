#include "tests/support/window_text.h"

// GetWindowTextLength would send another program's window a message, and wait on it if busy.
std::string WindowText(HWND window) {
    char text[256] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}
