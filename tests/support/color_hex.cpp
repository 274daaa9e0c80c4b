/*
 * Writes a colour as six uppercase hex digits, red first.
 */
#include "tests/support/color_hex.h"

#include <cstdio>

std::string HexOf(COLORREF color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", GetRValue(color), GetGValue(color),
                  GetBValue(color));
    return hex;
}
