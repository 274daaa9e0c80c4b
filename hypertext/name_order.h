// The order of the process-wide registries keyed by names (pictures, trigger functions): the keys
// are pointers to NUL-terminated text, compared case-sensitively under the user's locale.
#pragma once

#include <windows.h>

struct ltstr {
    bool operator()(const char* a, const char* b) const { return ::lstrcmpA(a, b) < 0; }
};
