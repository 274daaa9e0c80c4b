/*
 * Answers the system's high-contrast query and two system colours while a HighContrastStandIn
 * lives, using the file-wide ContrastOn flag that the constructor, Set and destructor write. The
 * ImportSlot members route SystemParametersInfoW and GetSysColor here. PixelsOfColor counts
 * matching capture pixels.
 */
#include "tests/controls/high_contrast_stand_in.h"

namespace {
bool ContrastOn = false;
} // namespace

HighContrastStandIn::HighContrastStandIn(bool on) {
    ContrastOn = on;
}

HighContrastStandIn::~HighContrastStandIn() {
    ContrastOn = false;
}

void HighContrastStandIn::Set(bool on) {
    ContrastOn = on;
}

BOOL WINAPI HighContrastStandIn::StandInSystemParameters(UINT action, UINT size, void* value,
                                                         UINT flags) {
    // Every other action is passed on unchanged to the real function.
    if (action != SPI_GETHIGHCONTRAST)
        return RealOf<StandInSystemParameters>()(action, size, value, flags);
    auto* contrast = static_cast<HIGHCONTRASTW*>(value);
    // A null pointer or a mismatched cbSize fails the call and leaves the struct untouched.
    if (!contrast || contrast->cbSize != sizeof *contrast)
        return FALSE;
    contrast->dwFlags = HCF_AVAILABLE | (ContrastOn ? HCF_HIGHCONTRASTON : 0);
    contrast->lpszDefaultScheme = nullptr;
    return TRUE;
}

DWORD WINAPI HighContrastStandIn::StandInSysColor(int index) {
    // The link colour is answered whether or not contrast is on; the text colour only while it is
    // on.
    if (index == COLOR_HOTLIGHT)
        return ThemeLinkColor;
    if (index == COLOR_WINDOWTEXT && ContrastOn)
        return ThemeTextColor;
    return RealOf<StandInSysColor>()(index);
}

int PixelsOfColor(const std::vector<std::uint32_t>& pixels, COLORREF color) {
    // A COLORREF holds 0x00BBGGRR, so the channels are reordered: RGB(0xE0, 0x70, 0x10) becomes
    // 0x00E07010.
    const auto shown = static_cast<std::uint32_t>((GetRValue(color) << 16) |
                                                  (GetGValue(color) << 8) | GetBValue(color));
    int count = 0;
    for (std::uint32_t pixel : pixels)
        count += pixel == shown ? 1 : 0;
    return count;
}
