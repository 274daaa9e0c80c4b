#include "tests/app/pointer_stand_in.h"

#include "tests/support/import_slots.h"

#include <gtest/gtest.h>

namespace {

constexpr POINT NoTestsPlace = {-3517, 2861};

POINT StandInPlace;
COLORREF StandInColor;

BOOL WINAPI CursorAtTheStandInPlace(POINT* at) {
    *at = StandInPlace;
    return TRUE;
}

COLORREF WINAPI StandInPixel(HDC, int, int) {
    return StandInColor;
}

} // namespace

void LookAt(TQuorvelDlg& detector, POINT at, COLORREF color) {
    ImportSlot<decltype(&::GetCursorPos), CursorAtTheStandInPlace> pointer("GetCursorPos");
    ImportSlot<decltype(&::GetPixel), StandInPixel> pixel("GetPixel");
    ASSERT_TRUE(pointer.Found() && pixel.Found());
    StandInPlace = at;
    StandInColor = color;
    detector.UpdateColorInfo();
}

void ReadOutAt(TQuorvelDlg& detector, POINT at, COLORREF color) {
    // Looking at NoTestsPlace first makes the second look a move, so the detector still reads when
    // `at` equals the last place it read.
    LookAt(detector, NoTestsPlace, RGB(0, 0, 0));
    LookAt(detector, at, color);
}
