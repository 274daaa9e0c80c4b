// What the dialog manager would make of a template at a given DPI, worked out apart from the class
// library: a font of the template's face made for that DPI, the system's character measure of it
// as the dialog manager takes its base units, and every edge in dialog units converted on its
// own, as MapDialogRect converts them.
#ifndef QUORVEL_TESTS_FRAMEWORK_EXPECTED_DIALOG_LAYOUT_H
#define QUORVEL_TESTS_FRAMEWORK_EXPECTED_DIALOG_LAYOUT_H

#include <windows.h>

#include <vector>

// A template rectangle as the resource script writes it: x, y, width, height in dialog units.
struct TemplateRect {
    int X, Y, W, H;
};

class ExpectedDialogLayout {
public:
    ExpectedDialogLayout(const wchar_t* face, int points, UINT dpi);

    // The font's height as CreateFont takes it.
    LONG FontHeight() const { return Height; }
    int BaseX() const { return UnitX; }
    int BaseY() const { return UnitY; }
    RECT Place(const TemplateRect& units) const;

private:
    LONG Height;
    int UnitX = 0, UnitY = 0;
};

// The outer size of a window with `window`'s styles around `client`, its frame drawn for `dpi`.
SIZE WindowSizeAtDpi(HWND window, SIZE client, UINT dpi);

// The dialog's child windows in their order, where one lies in its parent's client area, and
// where they all do.
std::vector<HWND> ChildWindows(HWND dialog);
RECT PlaceInParent(HWND child);
std::vector<RECT> ControlPlaces(HWND dialog);
SIZE OuterSize(HWND window);
// Every edge of one rectangle at most a pixel from the other's.
bool WithinAPixel(const RECT& a, const RECT& b);
// The font a window says it uses (WM_GETFONT).
LOGFONTW FontOf(HWND window);

#endif
