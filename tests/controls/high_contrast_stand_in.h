// The system's high contrast as the controls' tests choose it. Wine has no high contrast, and its
// hot-light colour may equal the normal theme's link blue, so while a stand-in lives the program's
// calls for the setting and for the system's colours get the answers below.
#ifndef QUORVEL_TESTS_CONTROLS_HIGH_CONTRAST_STAND_IN_H
#define QUORVEL_TESTS_CONTROLS_HIGH_CONTRAST_STAND_IN_H

#include "tests/support/import_slots.h"

#include <windows.h>

#include <cstdint>
#include <vector>

// The theme's link colour (COLOR_HOTLIGHT), always; and its text colour (COLOR_WINDOWTEXT) while
// high contrast is on, as a high-contrast theme sets both. Neither occurs elsewhere in the tests'
// drawings.
constexpr COLORREF ThemeLinkColor = RGB(0xE0, 0x70, 0x10);
constexpr COLORREF ThemeTextColor = RGB(0x10, 0xA0, 0x30);

class HighContrastStandIn {
public:
    explicit HighContrastStandIn(bool on);
    ~HighContrastStandIn();
    HighContrastStandIn(const HighContrastStandIn&) = delete;
    HighContrastStandIn& operator=(const HighContrastStandIn&) = delete;

    bool Found() const { return Setting.Found() && Colors.Found(); }
    void Set(bool on);

private:
    static BOOL WINAPI StandInSystemParameters(UINT action, UINT size, void* value, UINT flags);
    static DWORD WINAPI StandInSysColor(int index);

    ImportSlot<decltype(&::SystemParametersInfoW), &HighContrastStandIn::StandInSystemParameters>
        Setting{"SystemParametersInfoW"};
    ImportSlot<decltype(&::GetSysColor), &HighContrastStandIn::StandInSysColor> Colors{
        "GetSysColor"};
};

// How many of `pixels` (0x00RRGGBB, as ScreenCapture takes them) are `color` (a COLORREF).
int PixelsOfColor(const std::vector<std::uint32_t>& pixels, COLORREF color);

#endif
