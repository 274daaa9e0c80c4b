/*
 * Holds a private copy of a dialog resource and finds its fields by walking the bytes, in both the
 * plain and the extended template form. ReadLayout locates the header's fixed fields and the ends
 * of its variable menu, class, title and font fields; every reader and editor calls it again
 * instead of keeping offsets, so reads after SetClassName see the rebuilt bytes. A missing
 * resource or an unparsable header leaves the copy empty, so every reader returns its empty result
 * and both editors do nothing.
 */
#include "framework/dialog_template.h"

#include <algorithm>
#include <cstring>

namespace {

// Rounds up to the next multiple of 4: 13 gives 16, 16 stays 16.
constexpr size_t AlignToDword(size_t offset) {
    return (offset + 3) & ~size_t{3};
}

// Offsets of the fixed header fields (DLGTEMPLATE, and DLGTEMPLATEEX after its signature).
constexpr size_t PlainStyle = 0, PlainExStyle = 4, PlainCount = 8, PlainX = 10, PlainMenu = 18;
// The extended header starts with its version, signature and help ID, and stores the extended
// style before the style.
constexpr size_t ExExStyle = 8, ExStyle = 12, ExCount = 16, ExX = 18, ExMenu = 26;
// Offsets in an item (DLGITEMTEMPLATE, DLGITEMTEMPLATEEX) and the size of its fixed part.
constexpr size_t PlainItemX = 8, PlainItemId = 16, PlainItemClass = 18;
// A plain item's identifier is a WORD, an extended one's a DWORD after its help ID, so the class
// field starts at 18 or at 24.
constexpr size_t ExItemX = 12, ExItemId = 20, ExItemClass = 24;

} // namespace

TDialogTemplate::TDialogTemplate(HINSTANCE module, LPCSTR resourceId) {
    HRSRC info = ::FindResourceA(module, resourceId, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    HGLOBAL loaded = info ? ::LoadResource(module, info) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data)
        return;
    const auto* begin = static_cast<const BYTE*>(data);
    Bytes.assign(begin, begin + ::SizeofResource(module, info));
    TLayout layout;
    if (!ReadLayout(layout))
        Bytes.clear();
}

// memcpy reads a field at any alignment; the caller must already know that offset + 4 lies within
// Bytes.
DWORD TDialogTemplate::ReadDword(size_t offset) const {
    DWORD value;
    std::memcpy(&value, Bytes.data() + offset, sizeof value);
    return value;
}

WORD TDialogTemplate::ReadWord(size_t offset) const {
    WORD value;
    std::memcpy(&value, Bytes.data() + offset, sizeof value);
    return value;
}

// x, y, width and height, as signed words.
RECT TDialogTemplate::ReadUnits(size_t offset) const {
    const auto x = static_cast<SHORT>(ReadWord(offset));
    const auto y = static_cast<SHORT>(ReadWord(offset + 2));
    const auto cx = static_cast<SHORT>(ReadWord(offset + 4));
    const auto cy = static_cast<SHORT>(ReadWord(offset + 6));
    return RECT{x, y, x + cx, y + cy};
}

// Stops at a zero word or at the end of the bytes, so an unterminated name yields what there is.
std::wstring TDialogTemplate::ReadString(size_t offset) const {
    std::wstring text;
    for (; offset + 2 <= Bytes.size() && ReadWord(offset) != 0; offset += 2)
        text.push_back(static_cast<wchar_t>(ReadWord(offset)));
    return text;
}

void TDialogTemplate::WriteDword(size_t offset, DWORD value) {
    std::memcpy(Bytes.data() + offset, &value, sizeof value);
}

// A menu or class field: none (0x0000), an ordinal (0xFFFF and a WORD) or a UTF-16 string.
bool TDialogTemplate::SkipSizedString(size_t& offset) const {
    if (offset + 2 > Bytes.size())
        return false;
    const WORD first = ReadWord(offset);
    if (first == 0x0000) {
        offset += 2;
        return true;
    }
    if (first == 0xFFFF) {
        offset += 4;
        return offset <= Bytes.size();
    }
    return SkipString(offset);
}

bool TDialogTemplate::SkipString(size_t& offset) const {
    for (; offset + 2 <= Bytes.size(); offset += 2) {
        if (Bytes[offset] == 0 && Bytes[offset + 1] == 0) {
            offset += 2;
            return true;
        }
    }
    return false;
}

bool TDialogTemplate::ReadLayout(TLayout& layout) const {
    // 28 bytes is the extended fixed header plus one menu word; a plain template is held to it
    // too.
    if (Bytes.size() < ExMenu + 2)
        return false;
    // An extended template has 0xFFFF as its second word, where a plain one has the high word of
    // its style.
    const bool extended = Bytes[2] == 0xFF && Bytes[3] == 0xFF;
    layout.Extended = extended;
    layout.StyleOffset = extended ? ExStyle : PlainStyle;
    layout.ExStyleOffset = extended ? ExExStyle : PlainExStyle;
    layout.CountOffset = extended ? ExCount : PlainCount;
    layout.XOffset = extended ? ExX : PlainX;
    size_t offset = extended ? ExMenu : PlainMenu;
    if (!SkipSizedString(offset))
        return false;
    layout.ClassOffset = offset;
    if (!SkipSizedString(offset))
        return false;
    layout.ClassEnd = offset;
    if (!SkipString(offset))
        return false;
    // Zero means no font: the font can never start at offset 0, which the fixed header holds.
    layout.FontOffset = 0;
    if (ReadDword(layout.StyleOffset) & DS_SETFONT) {
        layout.FontOffset = offset;
        offset += extended ? 6 : 2; // point size (and weight, italic, charset)
        if (!SkipString(offset))
            return false;
    }
    layout.HeaderEnd = offset;
    return true;
}

bool TDialogTemplate::GetFont(TDialogFont& font) const {
    TLayout layout;
    if (!ReadLayout(layout) || !layout.FontOffset)
        return false;
    const size_t at = layout.FontOffset;
    font.PointSize = ReadWord(at);
    if (font.PointSize == 0x7FFF) // the system's message font, not one of the template's
        return false;
    // A plain template holds only the size and the face, so weight, italic and character set keep
    // what the caller's font already had.
    if (layout.Extended) {
        font.Weight = ReadWord(at + 2);
        font.Italic = Bytes[at + 4];
        font.CharSet = Bytes[at + 5];
    }
    font.Face = ReadString(at + (layout.Extended ? 6 : 2));
    return true;
}

SIZE TDialogTemplate::GetSize() const {
    TLayout layout;
    if (!ReadLayout(layout))
        return SIZE{0, 0};
    const RECT units = ReadUnits(layout.XOffset);
    return SIZE{units.right - units.left, units.bottom - units.top};
}

std::vector<TDialogItem> TDialogTemplate::GetItems() const {
    TLayout layout;
    if (!ReadLayout(layout))
        return {};
    // The count comes from the header; one item that does not read leaves the whole list empty
    // rather than partial.
    std::vector<TDialogItem> items(ReadWord(layout.CountOffset));
    size_t offset = layout.HeaderEnd;
    for (TDialogItem& item : items) {
        if (!ReadItem(offset, layout.Extended, item))
            return {};
    }
    return items;
}

// Reads the item at the next DWORD boundary from `offset` and moves `offset` past it. Its
// creation data is counted in bytes after the count in an extended template, with the count in a
// plain one.
bool TDialogTemplate::ReadItem(size_t& offset, bool extended, TDialogItem& item) const {
    offset = AlignToDword(offset);
    const size_t fixed = extended ? ExItemClass : PlainItemClass;
    if (offset + fixed > Bytes.size())
        return false;
    item.Units = ReadUnits(offset + (extended ? ExItemX : PlainItemX));
    item.Id = extended ? ReadDword(offset + ExItemId) : ReadWord(offset + PlainItemId);
    offset += fixed;
    if (!SkipSizedString(offset) || !SkipSizedString(offset) || offset + 2 > Bytes.size())
        return false;
    const size_t data = ReadWord(offset);
    // Plain: the word counts itself, so 0 still skips 2 bytes and 6 skips 6. Extended: 4 bytes of
    // data after the word skip 6.
    offset += extended ? 2 + data : std::max<size_t>(data, 2);
    return offset <= Bytes.size();
}

DWORD TDialogTemplate::GetStyle() const {
    TLayout layout;
    return ReadLayout(layout) ? ReadDword(layout.StyleOffset) : 0;
}

// Items must stay on DWORD boundaries, so the header is rebuilt up to its end and the items are
// appended from their aligned start.
void TDialogTemplate::SetClassName(const char* className) {
    TLayout layout;
    if (!ReadLayout(layout))
        return;
    std::vector<BYTE> rebuilt(Bytes.begin(), Bytes.begin() + layout.ClassOffset);
    // Widens each byte to a UTF-16 unit with a zero high byte, the terminator included.
    for (const char* c = className;; ++c) {
        rebuilt.push_back(static_cast<BYTE>(*c));
        rebuilt.push_back(0);
        if (!*c)
            break;
    }
    rebuilt.insert(rebuilt.end(), Bytes.begin() + layout.ClassEnd,
                   Bytes.begin() + layout.HeaderEnd);
    // For example, a header that ended at 45 had its items at 48; with a class name 4 characters
    // longer it ends at 53 and is padded to 56, where the items follow unchanged.
    rebuilt.resize(AlignToDword(rebuilt.size()), 0);
    size_t items = AlignToDword(layout.HeaderEnd);
    if (items < Bytes.size())
        rebuilt.insert(rebuilt.end(), Bytes.begin() + items, Bytes.end());
    Bytes.swap(rebuilt);
}

void TDialogTemplate::MakeChild() {
    TLayout layout;
    if (!ReadLayout(layout))
        return;
    // Frame, caption, popup and positioning styles are cleared so that the dialog is made as a
    // plain child of its parent.
    const DWORD topLevelStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                 WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME | DS_CONTEXTHELP |
                                 DS_ABSALIGN | DS_SYSMODAL | DS_CENTER;
    const DWORD topLevelExStyles = WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP | WS_EX_WINDOWEDGE |
                                   WS_EX_TOPMOST | WS_EX_APPWINDOW;
    WriteDword(layout.StyleOffset, (ReadDword(layout.StyleOffset) & ~topLevelStyles) | WS_CHILD);
    WriteDword(layout.ExStyleOffset, ReadDword(layout.ExStyleOffset) & ~topLevelExStyles);
    // With x and y zero the child starts at its parent's client origin.
    std::memset(Bytes.data() + layout.XOffset, 0, 4); // x and y
}
