// The detector's keyboard hook over its life: set up once, it installs one hook, which acts on
// key releases until the close hook removes it, or until the dialog goes another way; afterwards
// no hook of the detector is left to consume a release. A second hook left behind by a second
// set-up would go on flipping Live.
// F6 through the hook puts the hex code on the clipboard.
#include "res/resource_ids.h"
#include "tests/app/framed_detector.h"
#include "tests/app/key_recorder.h"
#include "tests/support/clipboard_text.h"
#include "tests/support/import_slots.h"
#include "tests/support/message_pump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(DetectorKeyboardHook, OneHookActsUntilTheCloseHookAndNoneIsLeftAfterIt) {
    FramedDetector framed;
    ASSERT_TRUE(framed.Create());
    TQuorvelDlg* detector = framed.Detector;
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

// Escape (IDCANCEL) and a close message end the dialog without its close hook; the keyboard
// hook goes with the window all the same.
TEST(DetectorKeyboardHook, NoHookIsLeftAfterTheDialogGoesWithoutItsCloseHook) {
    struct {
        const char* Way;
        UINT Message;
        WPARAM Command;
    } ways[] = {{"Escape", WM_COMMAND, IDCANCEL}, {"a close message", WM_CLOSE, 0}};
    for (const auto& way : ways) {
        FramedDetector framed;
        ASSERT_TRUE(framed.Create());
        TQuorvelDlg* detector = framed.Detector;
        ::SendMessageA(detector->GetHandle(), way.Message, way.Command, 0);
        ASSERT_EQ(nullptr, detector->GetHandle()) << way.Way << " left the dialog's window";
        const bool live = detector->Live;
        KeyRecorder keys;
        ASSERT_TRUE(keys.Type(VK_F5)) << way.Way;
        EXPECT_EQ(live, detector->Live) << "a hook acted after " << way.Way;
        EXPECT_EQ(1, keys.Releases) << "a hook consumed a release after " << way.Way;
    }
}

// While the stand-ins below take the places of GlobalAlloc and SetClipboardData: the sizes asked
// of the one, and the bytes of the CF_TEXT block handed to the other, which Wine's clipboard
// would end with a NUL of its own.
std::vector<SIZE_T> GlobalSizesAsked;
std::string TextBlockHandedOver;

// Hands out blocks full of 0xFF, as memory used before may be, where Wine's come zeroed.
HGLOBAL WINAPI FilledGlobalAlloc(UINT flags, SIZE_T size) {
    GlobalSizesAsked.push_back(size);
    const HGLOBAL block = RealOf<FilledGlobalAlloc>()(flags & ~GMEM_ZEROINIT, size);
    if (void* bytes = block ? ::GlobalLock(block) : nullptr) {
        std::memset(bytes, 0xFF, ::GlobalSize(block));
        ::GlobalUnlock(block);
    }
    return block;
}

HANDLE WINAPI RecordingSetClipboardData(UINT format, HANDLE block) {
    const auto* bytes = format == CF_TEXT ? static_cast<const char*>(::GlobalLock(block)) : nullptr;
    if (bytes) {
        TextBlockHandedOver.assign(bytes, ::GlobalSize(block));
        ::GlobalUnlock(block);
    }
    return RealOf<RecordingSetClipboardData>()(format, block);
}

TEST(DetectorKeyboardHook, F6PutsTheSixCharactersOfTheHexCodeAndANulOnTheClipboard) {
    FramedDetector framed;
    ASSERT_TRUE(framed.Create());
    TQuorvelDlg* detector = framed.Detector;
    detector->Live = false; // frozen, so that no readout replaces the code below
    ASSERT_TRUE(::SetDlgItemTextA(detector->GetHandle(), IDC_HEX, "1A2B3C"));
    SetClipboardText("before");
    KeyRecorder keys;
    ImportSlot<decltype(&::GlobalAlloc), FilledGlobalAlloc> alloc("GlobalAlloc");
    ImportSlot<decltype(&::SetClipboardData), RecordingSetClipboardData> handOver(
        "SetClipboardData");
    ASSERT_TRUE(alloc.Found() && handOver.Found());
    GlobalSizesAsked.clear();
    TextBlockHandedOver.clear();

    ASSERT_TRUE(keys.Type(VK_F6));
    ASSERT_TRUE(WaitUntil([] { return !TextBlockHandedOver.empty(); })) << "F6 copied nothing";
    EXPECT_EQ(std::vector<SIZE_T>{7}, GlobalSizesAsked);
    EXPECT_EQ(std::string("1A2B3C\0", 7), TextBlockHandedOver.substr(0, 7));
    EXPECT_EQ("1A2B3C", ClipboardText());
    EXPECT_EQ(0, keys.Releases) << "the hook let the release of F6 through";
}

} // namespace
