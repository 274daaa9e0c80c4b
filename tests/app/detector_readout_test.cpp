// The detector's readout of the pointer's place and the pixel there, both read through stand-ins
// (tests/app/pointer_stand_in.h), so that a test can put the pointer where the test display has no
// screen, or have either read fail as on a locked workstation: its GetCursorPos leaves in its point
// what is not the pointer's place, and its GetPixel answers CLR_INVALID.
#include "res/resource_ids.h"
#include "tests/app/framed_detector.h"
#include "tests/app/key_recorder.h"
#include "tests/app/pointer_stand_in.h"
#include "tests/support/clipboard_text.h"
#include "tests/support/color_hex.h"
#include "tests/support/import_slots.h"
#include "tests/support/message_pump.h"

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

    // Every field of the readout, and the swatch's colour, in one line.
    std::string Readout() const {
        std::string shown;
        for (int id : {IDC_X, IDC_Y, IDC_RED, IDC_GREEN, IDC_BLUE, IDC_HEX, IDC_NAME})
            shown += FieldText(*Detector, id) + " ";
        return shown + "swatch " + HexOf(Detector->Sample->GetBkgndColor());
    }

    FramedDetector Framed;
    TQuorvelDlg* const Detector = Framed.Detector;
};

TEST_F(DetectorReadout, APointerThatCannotBeReadLeavesTheReadoutAsItIs) {
    ReadOutAt(*Detector, {1100, 950});
    ASSERT_EQ("1100", FieldText(*Detector, IDC_X));

    ImportSlot<decltype(&::GetCursorPos), CursorOfALockedWorkstation> locked("GetCursorPos");
    ASSERT_TRUE(locked.Found());
    Detector->UpdateColorInfo();
    EXPECT_EQ("1100", FieldText(*Detector, IDC_X));
    EXPECT_EQ("950", FieldText(*Detector, IDC_Y));
}

// A pixel off every monitor, or behind the secure desktop: nothing changes and F6 copies the
// colour last read; the place is not kept, so once the pixel reads again there it is shown.
TEST_F(DetectorReadout, APixelThatCannotBeReadLeavesTheReadoutAsItIsUntilItCanBe) {
    ReadOutAt(*Detector, {1100, 950}, RGB(0x12, 0x34, 0x56));
    const std::string read = Readout();
    ASSERT_EQ("1100 950 18 52 86 123456 not found swatch 123456", read);

    LookAt(*Detector, {1101, 950}, CLR_INVALID);
    EXPECT_EQ(read, Readout());
    SetClipboardText("before");
    KeyRecorder keys;
    ASSERT_TRUE(keys.Type(VK_F6));
    ASSERT_TRUE(WaitUntil([] { return ClipboardText() != "before"; })) << "F6 copied nothing";
    EXPECT_EQ("123456", ClipboardText());

    LookAt(*Detector, {1101, 950}, RGB(0x00, 0xFF, 0xFF));
    EXPECT_EQ("1101 950 0 255 255 00FFFF Cyan swatch 00FFFF", Readout());
}

// Left of and above the primary monitor, as on a second monitor placed there.
TEST_F(DetectorReadout, PlacesLeftOfAndAboveTheScreenReadAsNegativeNumbers) {
    ReadOutAt(*Detector, {-5, -7});
    EXPECT_EQ("-5", FieldText(*Detector, IDC_X));
    EXPECT_EQ("-7", FieldText(*Detector, IDC_Y));
}

} // namespace
