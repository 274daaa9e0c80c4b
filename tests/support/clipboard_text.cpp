/*
 * Reads and sets the clipboard through the Win32 calls, opening it with no owner window and
 * closing it after each open that succeeds.
 */
#include "tests/support/clipboard_text.h"

#include <cstring>

std::optional<std::string> ClipboardBlock(UINT format) {
    if (!::OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::string> bytes;
    if (HANDLE data = ::GetClipboardData(format)) {
        if (const char* chars = static_cast<const char*>(::GlobalLock(data))) {
            // The string takes all GlobalSize bytes, which may run past the text's NUL.
            bytes.emplace(chars, ::GlobalSize(data));
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return bytes;
}

std::string ClipboardText(UINT format) {
    const std::optional<std::string> block = ClipboardBlock(format);
    if (!block)
        return "<none>";
    // Narrow text stops at its first NUL or at the block's end, whichever comes first.
    if (format != CF_UNICODETEXT)
        return block->substr(0, strnlen(block->c_str(), block->size()));
    std::string text;
    for (size_t at = 0; at + sizeof(wchar_t) <= block->size(); at += sizeof(wchar_t)) {
        wchar_t character;
        std::memcpy(&character, block->data() + at, sizeof character);
        if (character == L'\0')
            break;
        // Each UTF-16 unit is narrowed to its low byte.
        text += static_cast<char>(character);
    }
    return text;
}

void SetClipboardText(const std::string& text) {
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
    ::GlobalUnlock(block);
    if (::OpenClipboard(nullptr)) {
        ::EmptyClipboard();
        // Once SetClipboardData succeeds the clipboard owns the block, so it is not freed here;
        // when the clipboard cannot be opened or the call fails, the block is freed below.
        if (::SetClipboardData(CF_TEXT, block))
            block = nullptr;
        ::CloseClipboard();
    }
    if (block)
        ::GlobalFree(block);
}
