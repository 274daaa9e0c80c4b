// AdjustWindowRectExForDpi is declared for Windows 10 and later only.
#define WINVER 0x0A00
#define _WIN32_WINNT 0x0A00
#include "tests/framework/expected_dialog_layout.h"

#include <cstdlib>

// Declared here by hand: it gives the average character width of the font selected into the DC and
// writes the font's height through its last argument, the two numbers used as base units below.
extern "C" LONG WINAPI GdiGetCharDimensions(HDC dc, TEXTMETRICW* metrics, LONG* height);

// The height is negative so that CreateFont matches the character height rather than the cell
// height: 9 points at 144 dpi gives -MulDiv(9, 144, 72) = -18.
ExpectedDialogLayout::ExpectedDialogLayout(const wchar_t* face, int points, UINT dpi)
    : Height(-::MulDiv(points, static_cast<int>(dpi), 72)) {
    HFONT font =
        ::CreateFontW(Height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_DONTCARE, face);
    HDC screen = ::GetDC(nullptr);
    // The font is measured while selected into the screen DC, and the old font is put back before
    // the new one is deleted.
    HGDIOBJ previous = ::SelectObject(screen, font);
    LONG height = 0;
    UnitX = static_cast<int>(::GdiGetCharDimensions(screen, nullptr, &height));
    UnitY = static_cast<int>(height);
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(font);
}

RECT ExpectedDialogLayout::Place(const TemplateRect& units) const {
    // Each edge is converted on its own, as MapDialogRect does: X 7, W 50 and UnitX 7 give left
    // MulDiv(7, 7, 4) = 12 and right MulDiv(57, 7, 4) = 100.
    RECT place{units.X, units.Y, units.X + units.W, units.Y + units.H};
    place.left = ::MulDiv(place.left, UnitX, 4);
    place.right = ::MulDiv(place.right, UnitX, 4);
    place.top = ::MulDiv(place.top, UnitY, 8);
    place.bottom = ::MulDiv(place.bottom, UnitY, 8);
    return place;
}

SIZE WindowSizeAtDpi(HWND window, SIZE client, UINT dpi) {
    // The window's current styles decide the frame, and FALSE leaves any menu bar out of the size.
    RECT outer{0, 0, client.cx, client.cy};
    ::AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)),
                               FALSE, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)),
                               dpi);
    return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

std::vector<HWND> ChildWindows(HWND dialog) {
    std::vector<HWND> children;
    // GW_HWNDNEXT walks the children from the first in Z order.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

RECT PlaceInParent(HWND child) {
    RECT place;
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

LOGFONTW FontOf(HWND window) {
    // Zeroed first, so this is what is returned if GetObjectW fills nothing.
    LOGFONTW font{};
    auto handle = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    ::GetObjectW(handle, sizeof font, &font);
    return font;
}

std::vector<RECT> ControlPlaces(HWND dialog) {
    std::vector<RECT> places;
    for (HWND child : ChildWindows(dialog))
        places.push_back(PlaceInParent(child));
    return places;
}

SIZE OuterSize(HWND window) {
    RECT r;
    ::GetWindowRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

bool WithinAPixel(const RECT& a, const RECT& b) {
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 &&
           std::abs(a.right - b.right) <= 1 && std::abs(a.bottom - b.bottom) <= 1;
}
