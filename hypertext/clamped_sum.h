// Pen and picture arithmetic on values that come from the document. A picture may be
// "WIDTH=2147483647" wide, and "SUBX=2147483648" is stored as INT_MIN, so the sums that place
// pens and pictures are taken in 64 bits and clamped to the 32-bit range instead of overflowing.
// Example: a pen at x 5 after a picture 2147483647 wide stands at 2147483647, where the next word
// no longer fits and goes to the next line.
#pragma once

#include <windows.h>

#include <algorithm>
#include <climits>

inline LONG ClampToLong(long long value) {
    return static_cast<LONG>(std::clamp<long long>(value, LONG_MIN, LONG_MAX));
}

inline LONG ClampedSum(long long a, long long b) {
    return ClampToLong(a + b);
}
