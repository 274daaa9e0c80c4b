// The clipboard's text, read and set as a user's other programs would.
#ifndef QUORVEL_TESTS_SUPPORT_CLIPBOARD_TEXT_H
#define QUORVEL_TESTS_SUPPORT_CLIPBOARD_TEXT_H

#include <string>

// The clipboard's CF_TEXT, or "<none>" when it holds no text.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

#endif
