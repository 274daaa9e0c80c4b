// The detector's keyboard hook over its life: set up once, it installs one hook, which acts on
// key releases until the close hook removes it; afterwards no hook of the detector is left to
// consume a release. A second hook left behind by a second set-up would go on flipping Live.
#include "app/detector_dlg.h"
#include "app/quorvel_app.h"
#include "framework/frame_window.h"
#include "tests/app/key_recorder.h"

#include <gtest/gtest.h>

namespace {

TEST(DetectorKeyboardHook, OneHookActsUntilTheCloseHookAndNoneIsLeftAfterIt) {
    AppInstance = ::GetModuleHandleA(nullptr);
    auto* detector = new TQuorvelDlg(nullptr);
    TFrameWindow frame(nullptr, "Quorvel", detector, true);
    ASSERT_TRUE(frame.Create());
    ASSERT_TRUE(detector->Live);
    KeyRecorder keys;

    ASSERT_TRUE(keys.Type(VK_F5));
    EXPECT_FALSE(detector->Live) << "the hook did not act on the release of F5";
    EXPECT_EQ(0, keys.Releases) << "the hook let a release through";
    ASSERT_TRUE(keys.Type(VK_F5));
    EXPECT_TRUE(detector->Live) << "the second release did not flip Live back";

    detector->CloseWindow(IDOK);
    EXPECT_FALSE(detector->Live);
    ASSERT_TRUE(keys.Type(VK_F5));
    EXPECT_FALSE(detector->Live) << "a hook acted after the close hook";
    EXPECT_EQ(1, keys.Releases) << "a hook consumed a release after the close hook";
}

} // namespace
