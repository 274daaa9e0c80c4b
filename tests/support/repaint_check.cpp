#include "tests/support/repaint_check.h"

#include "tests/support/message_pump.h"
#include "tests/support/screen_capture.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>;

RECT ClientOnScreen(HWND window) {
    RECT area;
    ::GetClientRect(window, &area);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// Notes where the caret of the window's thread is, in the client area's coordinates of `window`,
// when it lies in `window` or one of its children and was not noted before (it is looked at every
// 100 ms while the screen settles).
void NoteCaret(HWND window, std::vector<RECT>& carets) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &thread) ||
        !thread.hwndCaret || (thread.hwndCaret != window && !::IsChild(window, thread.hwndCaret)))
        return;
    RECT caret = thread.rcCaret;
    ::MapWindowPoints(thread.hwndCaret, window, reinterpret_cast<POINT*>(&caret), 2);
    const bool noted = std::any_of(carets.begin(), carets.end(),
                                   [&caret](const RECT& r) { return ::EqualRect(&r, &caret); });
    if (!noted)
        carets.push_back(caret);
}

bool InAny(const std::vector<RECT>& rects, POINT at) {
    return std::any_of(rects.begin(), rects.end(),
                       [at](const RECT& r) { return ::PtInRect(&r, at) != FALSE; });
}

// The pixels that differ outside the carets, and the rectangle around them.
void Compare(const Pixels& before, const Pixels& after, LONG width, const std::vector<RECT>& carets,
             RepaintCheck& check) {
    check.Changed = 0;
    check.Where = RECT{};
    for (std::size_t i = 0; i < before.size(); ++i) {
        const POINT at{static_cast<LONG>(i % static_cast<std::size_t>(width)),
                       static_cast<LONG>(i / static_cast<std::size_t>(width))};
        if (before[i] == after[i] || InAny(carets, at))
            continue;
        const RECT pixel{at.x, at.y, at.x + 1, at.y + 1};
        ::UnionRect(&check.Where, &check.Where, &pixel);
        ++check.Changed;
    }
}

// Whether `window` and every window inside it have painted all that was invalidated.
bool Painted(HWND window) {
    if (::GetUpdateRect(window, nullptr, FALSE))
        return false;
    for (HWND child = ::GetWindow(window, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!Painted(child))
            return false;
    }
    return true;
}

// Once the window has painted, what the screen shows of its client area when two looks a little
// apart agree outside the carets (a program's drawing reaches the screen on its own time).
bool SettledLook(HWND window, ScreenCapture& capture, LONG width, std::vector<RECT>& carets,
                 Pixels& look) {
    if (!WaitUntil([window] { return Painted(window); }))
        return false;
    NoteCaret(window, carets);
    look = capture.Take();
    return WaitUntil([&] {
        PumpFor(100);
        NoteCaret(window, carets);
        Pixels again = capture.Take();
        RepaintCheck differences;
        Compare(look, again, width, carets, differences);
        look = std::move(again);
        return differences.Changed == 0;
    });
}

} // namespace

std::string RepaintCheck::Describe() const {
    if (!Settled)
        return "the window did not paint, or the screen did not settle";
    if (Changed == 0)
        return "a whole repaint changed nothing";
    return "a whole repaint changed " + std::to_string(Changed) +
           " pixels of the client area, within (" + std::to_string(Where.left) + ", " +
           std::to_string(Where.top) + ", " + std::to_string(Where.right) + ", " +
           std::to_string(Where.bottom) + ")";
}

RepaintCheck RepaintWhole(HWND window) {
    const RECT area = ClientOnScreen(window);
    const LONG width = area.right - area.left;
    ScreenCapture capture(area);
    std::vector<RECT> carets;
    RepaintCheck check;
    Pixels before, after;
    if (!SettledLook(window, capture, width, carets, before))
        return check;
    ::RedrawWindow(window, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    if (!SettledLook(window, capture, width, carets, after))
        return check;
    check.Settled = true;
    Compare(before, after, width, carets, check);
    return check;
}
