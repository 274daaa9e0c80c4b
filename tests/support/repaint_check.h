// Whether the screen shows what a window would draw now. After a change of state, an area that
// nothing asked to be drawn again keeps stale pixels that the window's own state never shows;
// a whole repaint of the window (its frame, its client erased, every child) draws them away. So
// the client area is read from the screen, the window is repainted whole, and the screen is read
// again: the two must agree. The only difference allowed is a caret's blink, inside the
// rectangle of the caret that the window's thread shows. The window may be this thread's (its
// messages are pumped while waiting) or another program's.
#ifndef QUORVEL_TESTS_SUPPORT_REPAINT_CHECK_H
#define QUORVEL_TESTS_SUPPORT_REPAINT_CHECK_H

#include <windows.h>

#include <cstddef>
#include <string>

struct RepaintCheck {
    // The window painted and the screen settled, before the repaint and after it.
    bool Settled = false;
    // The pixels outside the caret that the repaint changed, and the rectangle around them, in
    // the client area's coordinates.
    std::size_t Changed = 0;
    RECT Where{};

    bool Clean() const { return Settled && Changed == 0; }
    std::string Describe() const;
};

// Call it once the window shows the state the test expects (a late readout would look stale).
RepaintCheck RepaintWhole(HWND window);

#endif
