// The detector's readout of the pointer's place. The pointer is read through a stand-in for
// GetCursorPos, so that a test can put it where the test display has no screen, or have it fail
// as on a locked workstation, whose GetCursorPos leaves in its point what is not the pointer's
// place.
#include "res/resource_ids.h"
#include "tests/app/framed_detector.h"
#include "tests/app/pointer_stand_in.h"
#include "tests/support/import_slots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fails as on a locked workstation, leaving a made-up place behind.
BOOL WINAPI CursorOfALockedWorkstation(POINT* at) {
    *at = {321, 123};
    ::SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

std::string FieldText(const TQuorvelDlg& detector, int id) {
    char text[32] = {};
    ::GetDlgItemTextA(detector.GetHandle(), id, text, sizeof text);
    return text;
}

class DetectorReadout : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Framed.Create()); }

    FramedDetector Framed;
    TQuorvelDlg* const Detector = Framed.Detector;
};

TEST_F(DetectorReadout, APointerThatCannotBeReadLeavesTheReadoutAsItIs) {
    ReadOutAt(*Detector, {1100, 950});
    ASSERT_EQ("1100", FieldText(*Detector, IDC_X));

    ImportSlot<decltype(&::GetCursorPos)> locked("GetCursorPos", CursorOfALockedWorkstation);
    ASSERT_TRUE(locked.Found());
    Detector->UpdateColorInfo();
    EXPECT_EQ("1100", FieldText(*Detector, IDC_X));
    EXPECT_EQ("950", FieldText(*Detector, IDC_Y));
}

// Left of and above the primary monitor, as on a second monitor placed there.
TEST_F(DetectorReadout, PlacesLeftOfAndAboveTheScreenReadAsNegativeNumbers) {
    ReadOutAt(*Detector, {-5, -7});
    EXPECT_EQ("-5", FieldText(*Detector, IDC_X));
    EXPECT_EQ("-7", FieldText(*Detector, IDC_Y));
}

} // namespace
