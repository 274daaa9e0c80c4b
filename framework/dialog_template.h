// A dialog template copied out of the module's resources so that the class library can create
// the dialog with its own window class (the template then names that class) and, for a frame's
// client, as a borderless child. Handles both DIALOG and DIALOGEX layouts; a template that is
// missing or malformed leaves the copy empty. It also reads back the font and the dialog units
// that a dialog is laid out from.
#ifndef QUORVEL_FRAMEWORK_DIALOG_TEMPLATE_H
#define QUORVEL_FRAMEWORK_DIALOG_TEMPLATE_H

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

// The font a template names: its size in points and what CreateFont takes besides.
struct TDialogFont {
    WORD PointSize = 0;
    WORD Weight = FW_DONTCARE;
    BYTE Italic = FALSE;
    BYTE CharSet = DEFAULT_CHARSET;
    std::wstring Face;
};

// One control of a template: its identifier and its rectangle in dialog units.
struct TDialogItem {
    DWORD Id;
    RECT Units;
};

class TDialogTemplate {
public:
    TDialogTemplate(HINSTANCE module, LPCSTR resourceId);

    bool IsValid() const { return !Bytes.empty(); }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(Bytes.data()); }

    DWORD GetStyle() const;
    // False when the template names no font of its own (the dialog then uses the system font).
    bool GetFont(TDialogFont& font) const;
    // The dialog's size in dialog units.
    SIZE GetSize() const;
    // The controls in template order; empty for a malformed template.
    std::vector<TDialogItem> GetItems() const;
    // Names a registered window class for the dialog.
    void SetClassName(const char* className);
    // No caption, frame or popup style: a child at the parent's client origin.
    void MakeChild();

private:
    struct TLayout {
        bool Extended;
        size_t StyleOffset, ExStyleOffset, CountOffset, XOffset, ClassOffset, ClassEnd, FontOffset,
            HeaderEnd;
    };
    bool ReadLayout(TLayout& layout) const;
    bool ReadItem(size_t& offset, bool extended, TDialogItem& item) const;
    bool SkipSizedString(size_t& offset) const;
    bool SkipString(size_t& offset) const;
    std::wstring ReadString(size_t offset) const;
    WORD ReadWord(size_t offset) const;
    DWORD ReadDword(size_t offset) const;
    RECT ReadUnits(size_t offset) const;
    void WriteDword(size_t offset, DWORD value);

    std::vector<BYTE> Bytes;
};

#endif
