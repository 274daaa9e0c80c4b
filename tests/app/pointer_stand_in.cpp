#include "tests/app/pointer_stand_in.h"

#include "tests/support/import_slots.h"

#include <gtest/gtest.h>

namespace {

constexpr POINT NoTestsPlace = {-3517, 2861};

POINT StandInPlace;

BOOL WINAPI CursorAtTheStandInPlace(POINT* at) {
    *at = StandInPlace;
    return TRUE;
}

} // namespace

void ReadOutAt(TQuorvelDlg& detector, POINT at) {
    ImportSlot<decltype(&::GetCursorPos)> pointer("GetCursorPos", CursorAtTheStandInPlace);
    ASSERT_TRUE(pointer.Found());
    for (POINT place : {NoTestsPlace, at}) {
        StandInPlace = place;
        detector.UpdateColorInfo();
    }
}
