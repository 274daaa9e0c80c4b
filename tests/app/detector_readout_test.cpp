// The detector's readout when the pointer cannot be read: GetCursorPos fails while the
// workstation is locked or a secure desktop is up, and what it leaves in its point is not the
// pointer's place. The readout stays as it was.
#include "app/detector_dlg.h"
#include "app/quorvel_app.h"
#include "framework/frame_window.h"
#include "res/resource_ids.h"
#include "tests/support/import_slots.h"

#include <gtest/gtest.h>

namespace {

// Fails as on a locked workstation, leaving a made-up place behind.
BOOL WINAPI CursorOfALockedWorkstation(POINT* at) {
    *at = {321, 123};
    ::SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

TEST(DetectorReadout, APointerThatCannotBeReadLeavesTheReadoutAsItIs) {
    AppInstance = ::GetModuleHandleA(nullptr);
    auto* detector = new TQuorvelDlg(nullptr);
    TFrameWindow frame(nullptr, "Quorvel", detector, true);
    ASSERT_TRUE(frame.Create());
    ::SetCursorPos(1100, 950);
    detector->UpdateColorInfo();
    ASSERT_EQ(1100u, ::GetDlgItemInt(detector->GetHandle(), IDC_X, nullptr, TRUE));

    ImportSlot<decltype(&::GetCursorPos)> locked("GetCursorPos", CursorOfALockedWorkstation);
    ASSERT_TRUE(locked.Found());
    detector->UpdateColorInfo();
    EXPECT_EQ(1100u, ::GetDlgItemInt(detector->GetHandle(), IDC_X, nullptr, TRUE));
    EXPECT_EQ(950u, ::GetDlgItemInt(detector->GetHandle(), IDC_Y, nullptr, TRUE));
    detector->CloseWindow(IDOK); // its keyboard hook goes with it
}

} // namespace
