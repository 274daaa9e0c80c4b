// What a screen reader hears of a window, asked through Windows' accessibility API in the
// test's own process, as a reader asks from its own.
#ifndef QUORVEL_TESTS_CONTROLS_SCREEN_READER_H
#define QUORVEL_TESTS_CONTROLS_SCREEN_READER_H

#include <windows.h>

#include <string>

struct HeardObject {
    bool Found = false; // whether the window handed out an accessible object at all
    std::wstring Name;
    LONG Role = 0;
    LONG WindowsRole = -1; // the role Windows' own object for the window gives
    HWND Window = nullptr; // the window the object says it belongs to
};

// The accessible object of `window`'s client area, the way a reader asks for it. The calling
// thread enters a single-threaded apartment for the while, as readers' threads are.
HeardObject HearClientArea(HWND window);

// The text a device context draws for `bytes` of the system's code page.
std::wstring AsDrawn(const std::string& bytes);

#endif
