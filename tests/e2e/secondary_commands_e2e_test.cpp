// The detector's secondary commands as a user meets them: About from its button, Help through
// the shell, and the Options and Colour Browser dialogs that only a posted command opens.
#include "tests/e2e/about_links.h"
#include "tests/e2e/quiet_pause.h"
#include "tests/e2e/quorvel_fixture.h"
#include "tests/e2e/shell_command.h"
#include "tests/support/clipboard_text.h"
#include "tests/support/color_hex.h"
#include "tests/support/user_input.h"
#include "tests/support/window_points.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr COLORREF Teal = RGB(0x00, 0x80, 0x80);
constexpr COLORREF Odd = RGB(0x12, 0x34, 0x56);

// The first line of a text file; empty when there is none.
std::string FirstLineOf(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// Whether `window` or one of its children holds a text that begins with `start`, read as another
// program reads it.
bool ShowsTextStartingWith(HWND window, const std::string& start) {
    std::vector<HWND> windows{window};
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        windows.push_back(child);
    for (HWND shown : windows) {
        std::string text(start.size() + 1, '\0');
        const LRESULT length =
            ::SendMessageA(shown, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        if (text == start)
            return true;
    }
    return false;
}

// The viewer for text files: the system's own Notepad, which a 32-bit program on 64-bit Windows
// reaches through "sysnative" (its "system32" is the 32-bit one). Which viewer the user chose is
// no part of Help; emulated, a 32-bit one would cost a start of about a minute.
std::string NativeNotepadFor(HANDLE program) {
    BOOL wow64 = FALSE;
    ::IsWow64Process(program, &wow64);
    char windows[MAX_PATH] = {};
    ::GetWindowsDirectoryA(windows, MAX_PATH);
    return std::string(windows) + (wow64 ? "\\sysnative" : "\\system32") + "\\notepad.exe";
}

class SecondaryCommandsTest : public QuorvelFixture {
protected:
    // Patches clear of the About box, which opens in the middle of the screen.
    SecondaryCommandsTest() : QuorvelFixture(900, 850, 60, {Teal, Odd}) {}

    // Waits for the program's window with `caption` and returns it.
    HWND WaitForWindow(const std::string& caption) {
        return ::WaitForWindow(Program.GetProcessId(), caption);
    }

    // The readout follows the pointer again: the program's loop is back.
    void ExpectReadoutFollows() {
        const COLORREF colors[] = {Teal, Odd};
        for (size_t i : {0, 1}) {
            POINT at = Patches.Centre(i);
            ::SetCursorPos(at.x, at.y);
            EXPECT_TRUE(WaitUntil([&] { return Program.Field(IDC_HEX) == HexOf(colors[i]); }))
                << "patch " << i << " shows " << Program.Field(IDC_HEX);
        }
    }
};

TEST_F(SecondaryCommandsTest, AboutOpensCentredFromItsButtonAndOkClosesIt) {
    HWND about = OpenAbout(Program);
    ASSERT_TRUE(about);
    RECT r;
    ::GetWindowRect(about, &r);
    EXPECT_EQ((::GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2, r.left);
    EXPECT_EQ((::GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, r.top);
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(about, IDHELP)));
    EXPECT_FALSE(::IsWindowEnabled(Program.GetFrame())) << "About is modal";

    char title[256] = {};
    ::GetDlgItemTextA(about, IDC_ABOUT_TITLE, title, sizeof title);
    HMODULE program = ::LoadLibraryExA(QuorvelExe().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    char expected[256] = {};
    ::LoadStringA(program, IDS_ABOUT_TITLE, expected, sizeof expected);
    ::FreeLibrary(program);
    EXPECT_STRNE("", expected);
    EXPECT_STREQ(expected, title);

    ASSERT_TRUE(ClickAt(CentreOf(::GetDlgItem(about, IDOK))));
    ASSERT_TRUE(WaitUntilGone(about));
    ExpectReadoutFollows();
    ExpectScreenDrawnAfter("About closed");
}

TEST_F(SecondaryCommandsTest, AboutBodyIsDrawnAndItsLinksShowTheHand) {
    HWND about = OpenAbout(Program);
    ASSERT_TRUE(about);
    const AboutLinks links = FindLinks(about);
    EXPECT_EQ("", links.Fault);
    EXPECT_FALSE(links.Off.empty()) << "no point beside the links";
    // The web link above, the mail link below, each on a line of its own.
    ASSERT_EQ(2u, links.Areas.size()) << "link blue in " << links.Areas.size() << " places";
    EXPECT_GE(links.Areas[1].top, links.Areas[0].bottom);

    EXPECT_TRUE(CloseWithOk(about));
}

TEST_F(SecondaryCommandsTest, EscapeClosesAbout) {
    HWND about = OpenAbout(Program);
    ASSERT_TRUE(about);
    PressKeyIn(about, VK_ESCAPE);
    ASSERT_TRUE(WaitUntilGone(about));
    EXPECT_TRUE(::IsWindowEnabled(Program.GetFrame()));
    ExpectReadoutFollows();
}

TEST_F(SecondaryCommandsTest, WhileAboutIsOpenTheReadoutStandsStillAndF6CopiesIt) {
    MoveOnto(0);
    HWND about = OpenAbout(Program);
    ASSERT_TRUE(about);
    // The loop may read out the About button itself on the pointer's way to the click.
    const std::string shown = Program.Field(IDC_HEX);
    ::SetCursorPos(Patches.Centre(1).x, Patches.Centre(1).y);
    EXPECT_FALSE(HappensWithinQuietPause([&] { return Program.Field(IDC_HEX) != shown; }))
        << "the readout followed the pointer while About was open";

    SetClipboardText("before");
    PressKeyIn(about, VK_F6);
    EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == shown; }))
        << "clipboard: " << ClipboardText();
    EXPECT_TRUE(::IsWindow(about)) << "F6 is the hook's, not the About box's";

    ASSERT_TRUE(CloseWithOk(about));
    EXPECT_TRUE(WaitUntil([&] { return Program.Field(IDC_HEX) == HexOf(Odd); }))
        << "the readout resumes where the pointer is now";
}

// Neither command has a visible control; another program can still post them.
TEST_F(SecondaryCommandsTest, PostedCommandsOpenColourBrowserAndOptionsThatChangeNothing) {
    struct {
        UINT Command;
        const char* Caption;
        int CloseButton;
    } cases[] = {
        {CM_COLOR_BROWSER, "Color Browser", IDOK}, // its Close button
        {CM_OPTIONS, "Options", IDOK},
        {CM_OPTIONS, "Options", IDCANCEL},
    };
    for (const auto& c : cases) {
        MoveOnto(0);
        ::PostMessageA(Program.GetDetector(), WM_COMMAND, c.Command, 0);
        HWND dialog = WaitForWindow(c.Caption);
        ASSERT_TRUE(dialog) << c.Caption;
        EXPECT_FALSE(::IsWindowEnabled(Program.GetFrame())) << c.Caption << " is modal";
        // Help has no handler: the dialog stays.
        ::PostMessageA(::GetDlgItem(dialog, IDHELP), BM_CLICK, 0, 0);
        EXPECT_FALSE(HappensWithinQuietPause([dialog] { return !::IsWindow(dialog); }))
            << c.Caption << " closed on Help";

        ::PostMessageA(::GetDlgItem(dialog, c.CloseButton), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntilGone(dialog)) << c.Caption;
        EXPECT_EQ(HexOf(Teal), Program.Field(IDC_HEX));
        EXPECT_TRUE(::IsWindowEnabled(Program.GetFrame()));
        ExpectReadoutFollows();
        ExpectScreenDrawnAfter(std::string(c.Caption) + " closed");
    }
}

// The program runs in another folder than its own (StartFolder), where no guide lies: Help still
// opens the guide beside the program, and the readout goes on. (Wine's shell, unlike Windows',
// also looks beside the program for a bare name; help_command_test pins the full path.)
TEST_F(SecondaryCommandsTest, HelpOpensTheGuideAndTheReadoutGoesOn) {
    const std::string program = QuorvelExe();
    const std::string firstLine =
        FirstLineOf(program.substr(0, program.find_last_of("\\/")) + "\\Quorvel.txt");
    ASSERT_FALSE(firstLine.empty()) << "no guide beside " << program;
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES,
              ::GetFileAttributesA((StartFolder() + "\\Quorvel.txt").c_str()))
        << "a guide lies in the folder the program was started in";
    const std::string textFiles = FileClassOf(".txt");
    ASSERT_FALSE(textFiles.empty()) << "no class of files for .txt";
    const ShellOpenCommand nativeViewer(textFiles, "\"" + NativeNotepadFor(Program.GetProcess()) +
                                                       "\" \"%1\"");
    ASSERT_TRUE(nativeViewer.Ready());

    ASSERT_TRUE(ClickAt(CentreOf(Program.Control(IDHELP))));
    HWND viewer = nullptr;
    auto showsGuide = [](HWND, DWORD, const std::string& caption) {
        return caption.find("Quorvel.txt") != std::string::npos;
    };
    EXPECT_TRUE(
        WaitUntil([&] { return (viewer = FindVisibleWindow(showsGuide)) != nullptr; }, 15000))
        << "no window shows Quorvel.txt";
    EXPECT_TRUE(::IsWindowEnabled(Program.GetFrame()));
    ExpectReadoutFollows();
    if (viewer) {
        DWORD viewerPid = 0;
        ::GetWindowThreadProcessId(viewer, &viewerPid);
        EXPECT_NE(Program.GetProcessId(), viewerPid);
        EXPECT_TRUE(ShowsTextStartingWith(viewer, firstLine))
            << "the viewer does not show the guide, which begins \"" << firstLine << "\"";
        ::PostMessageA(viewer, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitUntilGone(viewer));
    }
}

} // namespace
