// The detector's keyboard hook over its life: set up once, it installs one hook, which acts on
// key releases until the close hook removes it; afterwards no hook of the detector is left to
// consume a release. A second hook left behind by a second set-up would go on flipping Live.
#include "app/detector_dlg.h"
#include "app/quorvel_app.h"
#include "framework/frame_window.h"
#include "tests/e2e/quorvel_driver.h"

#include <gtest/gtest.h>

namespace {

// A window of this thread that counts the key presses and releases it is given.
class KeyRecorder {
public:
    KeyRecorder() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "QuorvelTestKeyRecorder";
        ::RegisterClassA(&wc);
        Window = ::CreateWindowExA(0, wc.lpszClassName, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   400, 400, 200, 100, nullptr, nullptr, wc.hInstance, nullptr);
        Current = this;
    }
    ~KeyRecorder() {
        ::DestroyWindow(Window);
        Current = nullptr;
    }
    KeyRecorder(const KeyRecorder&) = delete;
    KeyRecorder& operator=(const KeyRecorder&) = delete;

    // Types `key` into this window and waits until its press has arrived.
    void Type(WORD key) {
        ::SetForegroundWindow(Window);
        ASSERT_TRUE(WaitUntil([this] { return ::GetFocus() == Window; }));
        const int pressesBefore = Presses;
        TypeKey(key);
        ASSERT_TRUE(WaitUntil([&] { return Presses > pressesBefore; }));
        PumpFor(100); // the release follows the press in the same input
    }

    int Presses = 0;
    int Releases = 0;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM w, LPARAM l) {
        if (Current && msg == WM_KEYDOWN)
            ++Current->Presses;
        if (Current && msg == WM_KEYUP)
            ++Current->Releases;
        return ::DefWindowProcA(window, msg, w, l);
    }

    static KeyRecorder* Current;
    HWND Window;
};

KeyRecorder* KeyRecorder::Current = nullptr;

TEST(DetectorKeyboardHook, OneHookActsUntilTheCloseHookAndNoneIsLeftAfterIt) {
    AppInstance = ::GetModuleHandleA(nullptr);
    auto* detector = new TQuorvelDlg(nullptr);
    TFrameWindow frame(nullptr, "Quorvel", detector, true);
    ASSERT_TRUE(frame.Create());
    ASSERT_TRUE(detector->Live);
    KeyRecorder keys;

    keys.Type(VK_F5);
    EXPECT_FALSE(detector->Live) << "the hook did not act on the release of F5";
    EXPECT_EQ(0, keys.Releases) << "the hook let a release through";
    keys.Type(VK_F5);
    EXPECT_TRUE(detector->Live) << "the second release did not flip Live back";

    detector->CloseWindow(IDOK);
    EXPECT_FALSE(detector->Live);
    keys.Type(VK_F5);
    EXPECT_FALSE(detector->Live) << "a hook acted after the close hook";
    EXPECT_EQ(1, keys.Releases) << "a hook consumed a release after the close hook";
}

} // namespace
