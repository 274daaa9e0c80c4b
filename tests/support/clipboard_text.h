// The clipboard's text, read and set as a user's other programs would.
#ifndef QUORVEL_TESTS_SUPPORT_CLIPBOARD_TEXT_H
#define QUORVEL_TESTS_SUPPORT_CLIPBOARD_TEXT_H

#include <windows.h>

#include <optional>
#include <string>

// All the bytes of the clipboard's block in `format`, as many as GlobalSize says (which may round
// up); nothing when the clipboard holds no such block or cannot be opened.
std::optional<std::string> ClipboardBlock(UINT format);
// The clipboard's text in `format` up to its NUL (CF_UNICODETEXT with each character taken as one
// byte), or "<none>" when it holds none.
std::string ClipboardText(UINT format = CF_TEXT);
void SetClipboardText(const std::string& text);

#endif
