// A colour as the readout's hex field writes it, for tests to compare the field with.
#ifndef QUORVEL_TESTS_SUPPORT_COLOR_HEX_H
#define QUORVEL_TESTS_SUPPORT_COLOR_HEX_H

#include <windows.h>

#include <string>

std::string HexOf(COLORREF color);

#endif
