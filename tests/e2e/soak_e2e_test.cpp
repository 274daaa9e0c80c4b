// A long session squeezed into a few minutes, driven as a user would: pointer sweeps across
// patches, F5 and F6 a thousand times each, the About box opened and closed a hundred times with
// its links hovered and clicked. Afterwards the program must still answer, read out right, and
// hold no more private memory than after its first round of the same (which loads what is loaded
// once: fonts, the About box's pictures, the shell).
//
// Wine 8 reports 0 for another process's handle count, GDI and USER objects, so those are printed
// as a note for a run on Windows and not checked; the About box's GDI objects and cursors are
// counted in-process by its own tests. Wine does report the commit charge (PagefileUsage, the
// process's private bytes), which is compared.
#include "tests/e2e/about_links.h"
#include "tests/e2e/quorvel_fixture.h"

#include "tests/support/clipboard_text.h"
#include "tests/support/color_hex.h"
#include "tests/support/user_input.h"

#include <psapi.h>

#include <cstdio>
#include <vector>

namespace {

constexpr COLORREF Colors[] = {RGB(0xDC, 0x14, 0x3C), RGB(0x41, 0x69, 0xE1), RGB(0xFF, 0xD7, 0x00),
                               RGB(0x2E, 0x8B, 0x57)};
// As the colour table names them.
constexpr const char* Names[] = {"Brimson", "Royal Blue", "Gold", "Sea Green"};

// What may stay behind after the session: some heap that the allocator keeps for reuse.
constexpr SIZE_T PrivateBytesTolerance = 2 << 20;

struct Resources {
    DWORD Handles = 0;
    DWORD GdiObjects = 0;
    DWORD UserObjects = 0;
    SIZE_T PrivateBytes = 0;
};

Resources CountResources(HANDLE process) {
    Resources r;
    ::GetProcessHandleCount(process, &r.Handles);
    r.GdiObjects = ::GetGuiResources(process, GR_GDIOBJECTS);
    r.UserObjects = ::GetGuiResources(process, GR_USEROBJECTS);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    ::GetProcessMemoryInfo(process, &memory, sizeof memory);
    r.PrivateBytes = memory.PagefileUsage;
    return r;
}

class SoakTest : public QuorvelFixture {
protected:
    // Patches clear of the About box, which opens in the middle of the screen.
    SoakTest() : QuorvelFixture(900, 850, 60, {Colors[0], Colors[1], Colors[2], Colors[3]}) {}

    void SweepPatches(int moves) {
        for (int i = 0; i < moves; ++i)
            MoveOnto(i % 4);
    }

    void TypeF5AndF6(int times) {
        PressKeyIn(Program.GetFrame(), VK_F6);
        for (int i = 0; i < times; ++i) {
            TypeKey(VK_F5);
            TypeKey(VK_F6);
            PumpFor(1);
        }
        PumpFor(500);
    }

    // A link's shell request may fail under Wine; the program then says so, and is answered.
    // Once the About box has taken the click, the request is over, or its box is open: the box
    // disables its owner, the About box, as it opens, before its loop takes any input.
    void ClickLinkAndDismissFailure(HWND about, POINT link) {
        ASSERT_TRUE(ClickAt(link));
        ASSERT_TRUE(WaitUntilInputTaken(about)) << "the About box did not take the click";
        if (::IsWindowEnabled(about))
            return;
        const HWND box = WaitForMessageBox(Program.GetProcessId());
        ASSERT_TRUE(box) << "the About box is disabled, and no message box is up";
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitUntilGone(box));
        ASSERT_TRUE(WaitUntil([about] { return ::IsWindowEnabled(about) != FALSE; }));
    }

    // One About box: opened from its button, every link hovered and the points beside them, link
    // `click` clicked if `clickIt`.
    void AboutRound(const AboutLinks& links, size_t click, bool clickIt) {
        HWND about = OpenAbout(Program);
        ASSERT_TRUE(about);
        std::vector<POINT> hovered = links.Off;
        for (const RECT& area : links.Areas)
            hovered.push_back(MiddleOf(area));
        for (POINT at : hovered) {
            ::SetCursorPos(at.x, at.y);
            PumpFor(2);
        }
        if (clickIt) {
            const POINT link = MiddleOf(links.Areas[click % links.Areas.size()]);
            ASSERT_NO_FATAL_FAILURE(ClickLinkAndDismissFailure(about, link));
        }
        ASSERT_TRUE(CloseWithOk(about));
    }

    void ExpectReadoutRight() {
        for (size_t i = 0; i < 4; ++i) {
            MoveOnto(i);
            EXPECT_EQ(HexOf(Colors[i]), Program.Field(IDC_HEX));
            EXPECT_EQ(Names[i], Program.Field(IDC_NAME));
        }
    }
};

TEST_F(SoakTest, ALongSessionLeavesTheProgramAnsweringRightAndHoldingNoMore) {
    // The first round of everything, before the count is taken.
    HWND about = OpenAbout(Program);
    ASSERT_TRUE(about);
    const AboutLinks links = FindLinks(about);
    ASSERT_TRUE(CloseWithOk(about));
    ASSERT_EQ("", links.Fault);
    ASSERT_FALSE(links.Areas.empty()) << "no link blue in the About body";
    ASSERT_NO_FATAL_FAILURE(AboutRound(links, 0, true));
    ASSERT_NO_FATAL_FAILURE(AboutRound(links, 1, true));
    SweepPatches(8);
    TypeF5AndF6(2);
    ExpectReadoutRight();
    const Resources before = CountResources(Program.GetProcess());

    SweepPatches(200);
    TypeF5AndF6(1000);
    MoveOnto(2);
    EXPECT_EQ(HexOf(Colors[2]), Program.Field(IDC_HEX)) << "F5 pressed an even number of times";
    for (int round = 0; round < 100; ++round)
        ASSERT_NO_FATAL_FAILURE(AboutRound(links, round / 10, round % 10 == 0))
            << "round " << round;

    DWORD_PTR answer = 0;
    EXPECT_TRUE(
        ::SendMessageTimeoutA(Program.GetFrame(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer))
        << "the program does not answer";
    ExpectReadoutRight();
    PressKeyIn(Program.GetFrame(), VK_F6);
    EXPECT_TRUE(WaitUntil([] { return ClipboardText() == HexOf(Colors[3]); }));

    const Resources after = CountResources(Program.GetProcess());
    std::printf("note, not checked: handles %lu -> %lu, GDI objects %lu -> %lu, USER objects %lu "
                "-> %lu\nprivate bytes %llu -> %llu\n",
                before.Handles, after.Handles, before.GdiObjects, after.GdiObjects,
                before.UserObjects, after.UserObjects,
                static_cast<unsigned long long>(before.PrivateBytes),
                static_cast<unsigned long long>(after.PrivateBytes));
    EXPECT_GT(before.PrivateBytes, 0u);
    EXPECT_LE(after.PrivateBytes, before.PrivateBytes + PrivateBytesTolerance);
}

} // namespace
