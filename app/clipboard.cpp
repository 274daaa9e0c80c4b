#include "app/clipboard.h"

#include <cstring>

namespace {

// n bytes of text, NUL-padded, and a NUL, in shareable global memory as the clipboard wants it.
HGLOBAL MakeTextBlock(const char* text, std::size_t n) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, n + 1);
    if (!block) {
        return nullptr;
    }
    char* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        return nullptr;
    }
    std::strncpy(bytes, text, n);
    bytes[n] = '\0';
    GlobalUnlock(block);
    return block;
}

// Clipboard history, the remote-desktop clipboard and clipboard managers open the clipboard
// right after each change, so a quick second copy can find it busy for a few milliseconds. A few
// more tries bound the wait to tens of milliseconds (each pause may round up to the timer tick).
constexpr int OpenAttempts = 5;
constexpr DWORD OpenRetryPauseMs = 5;

bool OpenClipboardSoon(HWND window) {
    for (int attempt = 1;; ++attempt) {
        if (OpenClipboard(window)) {
            return true;
        }
        if (attempt == OpenAttempts) {
            return false;
        }
        Sleep(OpenRetryPauseMs);
    }
}

} // namespace

void CopyToClipboard(HWND window, const char* text, int n) {
    HGLOBAL block = MakeTextBlock(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    if (block) {
        HandTextToClipboard(window, block);
    }
}

void HandTextToClipboard(HWND window, HGLOBAL block) {
    if (!OpenClipboardSoon(window)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_TEXT, block)) {
        GlobalFree(block);
    }
    CloseClipboard();
}
