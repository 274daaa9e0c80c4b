#include "app/clipboard.h"
#include "framework/clock.h"
#include "tests/support/clipboard_text.h"
#include "tests/support/import_slots.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

// Keeps the clipboard open from another thread until released, as another program would.
class ClipboardHolder {
public:
    ClipboardHolder() {
        std::promise<bool> opened;
        std::future<bool> isOpen = opened.get_future();
        std::future<void> released = Released.get_future();
        Holder = std::thread([&opened, released = std::move(released)]() mutable {
            bool open = OpenClipboard(nullptr);
            opened.set_value(open);
            released.wait();
            if (open) {
                CloseClipboard();
            }
        });
        Held = isOpen.get();
    }
    ~ClipboardHolder() { Release(); }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    // Returns once the clipboard is closed again.
    void Release() {
        if (Holder.joinable()) {
            Released.set_value();
            Holder.join();
        }
    }

    bool Held = false;

private:
    std::promise<void> Released;
    std::thread Holder;
};

class Clipboard : public testing::Test {
protected:
    void SetUp() override {
        Window = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(Window, nullptr);
    }
    void TearDown() override { DestroyWindow(Window); }

    HWND Window = nullptr;
};

struct CopyCase {
    const char* Text;
    std::string Expected; // the first 7 bytes of the clipboard block
};

TEST_F(Clipboard, HoldsSixCharactersPaddedWithNulsAndANul) {
    const CopyCase cases[] = {
        {"00FFFF", std::string("00FFFF\0", 7)},
        {"00FFFF+more", std::string("00FFFF\0", 7)},
        {"AB", std::string("AB\0\0\0\0\0", 7)},
        {"", std::string(7, '\0')}, // F6 before the first readout
    };
    for (const CopyCase& copy : cases) {
        CopyToClipboard(Window, copy.Text, 6);
        const std::string block = ClipboardBlock(CF_TEXT).value_or("");
        ASSERT_GE(block.size(), 7u) << copy.Text;
        EXPECT_EQ(block.substr(0, 7), copy.Expected) << copy.Text;
        EXPECT_EQ(std::strlen(block.c_str()), std::strlen(copy.Expected.c_str())) << copy.Text;
    }
}

// While the stand-in below takes OpenClipboard's place: when the window under test (when one is
// named) tried to open the clipboard, and the holder that lets it go, before the attempt, once
// `ReleaseAfterMs` have passed since the first attempt (never when 0). A time, not a count of
// attempts, so that tries made without a pause between them all find the clipboard held.
HWND Opener;
std::vector<double> AttemptTimes;
double ReleaseAfterMs;
ClipboardHolder* BusyHolder;

BOOL WINAPI TimedOpenClipboard(HWND window) {
    if (Opener && window == Opener) {
        AttemptTimes.push_back(NowMs());
        if (ReleaseAfterMs > 0 && AttemptTimes.back() - AttemptTimes.front() >= ReleaseAfterMs)
            BusyHolder->Release();
    }
    return RealOf<TimedOpenClipboard>()(window);
}

struct BusyCase {
    const char* Name;
    double ReleaseAfterMs;
    const char* Expected;
    size_t MinAttempts, MaxAttempts;
};

// Five tries 5 ms apart take tens of milliseconds, however coarse the timer tick: a busy machine
// keeps this bound with room, and pauses of half a second break it.
constexpr double GivingUpWithinMs = 250;

// Another program holds the clipboard, a clipboard manager for the moment after a change, or
// longer: a copy made meanwhile tries again for a while, then gives up and copies nothing.
TEST_F(Clipboard, TriesABusyClipboardAgainForAWhile) {
    const BusyCase cases[] = {
        {"released 8 ms after the first try", 8, "ABCDEF", 2, 5},
        {"held until the copy gives up", 0, "123456", 5, 5},
    };
    ImportSlot<decltype(&::OpenClipboard), TimedOpenClipboard> open("OpenClipboard");
    ASSERT_TRUE(open.Found());
    for (const BusyCase& busy : cases) {
        CopyToClipboard(Window, "123456", 6);
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Held) << busy.Name;
        Opener = Window;
        AttemptTimes.clear();
        ReleaseAfterMs = busy.ReleaseAfterMs;
        BusyHolder = &holder;
        const double start = NowMs();
        CopyToClipboard(Window, "ABCDEF", 6);
        const double spanMs = NowMs() - start;
        Opener = nullptr;
        holder.Release();
        EXPECT_EQ(busy.Expected, ClipboardText()) << busy.Name;
        EXPECT_GE(AttemptTimes.size(), busy.MinAttempts) << busy.Name;
        EXPECT_LE(AttemptTimes.size(), busy.MaxAttempts) << busy.Name;
        EXPECT_LT(spanMs, GivingUpWithinMs) << busy.Name;
    }
}

// Text that a Unicode program left would otherwise stay beside ours and be what it pastes.
TEST_F(Clipboard, ReplacesTextLeftInEveryFormat) {
    const wchar_t left[] = L"left by another program";
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof left);
    ASSERT_NE(block, nullptr);
    std::memcpy(GlobalLock(block), left, sizeof left);
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, block), nullptr);
    CloseClipboard();
    ASSERT_EQ("left by another program", ClipboardText(CF_UNICODETEXT));

    CopyToClipboard(Window, "1A2B3C", 6);
    for (UINT format : {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT}) {
        EXPECT_EQ("1A2B3C", ClipboardText(format)) << "format " << format;
    }
}

TEST_F(Clipboard, FreesTheBlockItCannotHandOver) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 7);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(GlobalFlags(block), static_cast<UINT>(GMEM_INVALID_HANDLE));
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Held);
        HandTextToClipboard(Window, block);
    }
    EXPECT_EQ(GlobalFlags(block), static_cast<UINT>(GMEM_INVALID_HANDLE));
}

} // namespace
