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

void ClickAt(POINT at) {
    ::SetCursorPos(at.x, at.y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}
