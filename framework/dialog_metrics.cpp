/*
 * Makes the template's font at one DPI and measures its base units once; ToPixels then only scales
 * by them, BaseX per 4 horizontal and BaseY per 8 vertical dialog units, rounding with MulDiv.
 */
#include "framework/dialog_metrics.h"

#include "framework/dc.h"

#include <cstring>

namespace {

HFONT CreateDialogFont(const TDialogFont& font, UINT dpi) {
    LOGFONTW description{};
    // A negative height asks for that character height in pixels: 9 points at 96 DPI gives
    // MulDiv(9, 96, 72) = 12, so -12.
    description.lfHeight = -::MulDiv(font.PointSize, static_cast<int>(dpi), 72);
    description.lfWeight = font.Weight;
    description.lfItalic = font.Italic;
    description.lfCharSet = font.CharSet;
    description.lfQuality = PROOF_QUALITY;
    const size_t length = font.Face.copy(description.lfFaceName, LF_FACESIZE - 1);
    description.lfFaceName[length] = L'\0';
    return ::CreateFontIndirectW(&description);
}

} // namespace

// The base units are the font's average width of the Latin letters, rounded, and its height.
TDialogMetrics::TDialogMetrics(const TDialogFont& font, UINT dpi)
    : Font(CreateDialogFont(font, dpi)) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    TWindowDC screen(nullptr);
    TSelectObject select(screen, Font);
    const SIZE extent = screen.GetTextExtent(letters, static_cast<int>(std::strlen(letters)));
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(screen, &metrics);
    // extent.cx / 26 is twice the average width of the 52 letters, and adding 1 before halving
    // rounds it: 338 gives 13, then 7.
    BaseX = (extent.cx / 26 + 1) / 2;
    BaseY = metrics.tmHeight;
}

RECT TDialogMetrics::ToPixels(const RECT& units) const {
    // Width and height are scaled on their own and added to the scaled corner, so each rounds once
    // rather than by the difference of two rounded edges.
    const SIZE size = ToPixels(SIZE{units.right - units.left, units.bottom - units.top});
    const LONG left = ::MulDiv(units.left, BaseX, 4), top = ::MulDiv(units.top, BaseY, 8);
    return RECT{left, top, left + size.cx, top + size.cy};
}

SIZE TDialogMetrics::ToPixels(SIZE units) const {
    return SIZE{::MulDiv(units.cx, BaseX, 4), ::MulDiv(units.cy, BaseY, 8)};
}
