#include "tests/support/user_input.h"

#include <cstddef>
#include <vector>

namespace {

INPUT KeyInput(WORD vk, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = flags;
    return input;
}

void SendInputs(std::vector<INPUT> inputs) {
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// For 100 ms after the pointer last moved, Wine answers GetCursorPos from its own note of the
// move; only after that does it ask the display, which may have refused the move (another program
// holding the pointer just then).
constexpr DWORD WineNoteMs = 100;

bool DisplayShowsPointerAt(POINT at) {
    ::Sleep(WineNoteMs + 10);
    POINT now;
    return ::GetCursorPos(&now) && now.x == at.x && now.y == at.y;
}

// A button press carries no place: it acts wherever the display has the pointer.
bool MovePointerTo(POINT at) {
    for (int move = 1; move <= 3; ++move) {
        // Wine passes over a move to where it believes the pointer is, so a move made again goes
        // by a neighbouring point.
        if (move > 1)
            ::SetCursorPos(at.x + 1, at.y);
        ::SetCursorPos(at.x, at.y);
        if (DisplayShowsPointerAt(at))
            return true;
    }
    return false;
}

} // namespace

void TypeKey(WORD key, bool shift) {
    std::vector<INPUT> inputs;
    if (shift)
        inputs.push_back(KeyInput(VK_SHIFT, 0));
    inputs.push_back(KeyInput(key, 0));
    inputs.push_back(KeyInput(key, KEYEVENTF_KEYUP));
    if (shift)
        inputs.push_back(KeyInput(VK_SHIFT, KEYEVENTF_KEYUP));
    SendInputs(inputs);
}

void HoldKey(WORD key, int presses) {
    SendInputs(std::vector<INPUT>(static_cast<std::size_t>(presses), KeyInput(key, 0)));
}

void ReleaseKey(WORD key) {
    SendInputs({KeyInput(key, KEYEVENTF_KEYUP)});
}

bool ClickAt(POINT at) {
    if (!MovePointerTo(at))
        return false;
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof(INPUT));
    return true;
}
