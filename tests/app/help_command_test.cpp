// Help hands the guide to the shell, which may pass the work to handlers it activates through COM:
// by then the window thread is in a single-threaded apartment with OLE1 DDE off, entered by the
// application, and it leaves it when the application goes. Wine shows no difference, so stand-ins
// for CoInitializeEx and ShellExecuteW note what they see. The guide is looked for beside the
// program, in folders the tests make.
#include "app/guide_path.h"
#include "app/quorvel_app.h"
#include "res/resource_ids.h"
#include "tests/app/framed_detector.h"
#include "tests/support/import_slots.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// What the stand-ins saw of one Help; every test starts from a fresh one.
struct HelpSeen {
    std::vector<DWORD> ComFlagsAsked;
    int ShellCalls = 0;
    HRESULT ApartmentQuery = E_FAIL;
    APTTYPE Apartment = APTTYPE_CURRENT;
    HWND Detector = nullptr;
    HWND Owner = nullptr;
    std::wstring Verb;
    std::wstring File;
    INT Show = 0;
};

HelpSeen Seen;

HRESULT WINAPI RecordingCoInitializeEx(void* reserved, DWORD flags) {
    Seen.ComFlagsAsked.push_back(flags);
    return RealOf<RecordingCoInitializeEx>()(reserved, flags);
}

HINSTANCE WINAPI ShellNotingTheApartment(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR,
                                         INT show) {
    ++Seen.ShellCalls;
    APTTYPEQUALIFIER qualifier;
    Seen.ApartmentQuery = ::CoGetApartmentType(&Seen.Apartment, &qualifier);
    Seen.Owner = owner;
    Seen.Verb = verb ? verb : L"(none)";
    Seen.File = file ? file : L"(none)";
    Seen.Show = show;
    return reinterpret_cast<HINSTANCE>(42); // above 32: done
}

HRESULT ApartmentOfThisThread() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return ::CoGetApartmentType(&type, &qualifier);
}

// For messages; letters past ASCII come out garbled.
std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

// Runs Help once, as the program does: on a thread of its own, which no other test has put in
// COM, with the application around the detector. Returns what the stand-ins saw.
HelpSeen RunHelp() {
    Seen = HelpSeen{};
    ImportSlot<decltype(&::CoInitializeEx), RecordingCoInitializeEx> com("CoInitializeEx");
    ImportSlot<decltype(&::ShellExecuteW), ShellNotingTheApartment> shell("ShellExecuteW");
    EXPECT_TRUE(com.Found() && shell.Found());
    if (!com.Found() || !shell.Found())
        return Seen;
    std::thread([] {
        ASSERT_EQ(CO_E_NOTINITIALIZED, ApartmentOfThisThread());
        {
            TQuorvelApp app("Quorvel", ::GetModuleHandleA(nullptr), nullptr, "", SW_HIDE);
            FramedDetector framed;
            ASSERT_TRUE(framed.Create());
            Seen.Detector = framed.Detector->GetHandle();
            ::SendMessageA(Seen.Detector, WM_COMMAND, IDHELP, 0);
        }
        EXPECT_EQ(CO_E_NOTINITIALIZED, ApartmentOfThisThread())
            << "the thread is still in an apartment after the application went";
    }).join();
    return Seen;
}

// This test program's own folder.
std::wstring ThisProgramsFolder() {
    wchar_t path[MAX_PATH] = {};
    const std::wstring program(path, ::GetModuleFileNameW(nullptr, path, MAX_PATH));
    return program.substr(0, program.find_last_of(L'\\'));
}

TEST(HelpCommand, CallsTheShellInASingleThreadedApartmentThatEndsWithTheApplication) {
    const HelpSeen seen = RunHelp();
    ASSERT_EQ(1, seen.ShellCalls) << "Help did not reach the shell once";
    EXPECT_EQ(seen.Detector, seen.Owner);
    EXPECT_EQ(L"open", seen.Verb);
    EXPECT_EQ(SW_SHOW, seen.Show);
    ASSERT_EQ(S_OK, seen.ApartmentQuery) << "Help reached the shell outside any apartment";
    EXPECT_TRUE(seen.Apartment == APTTYPE_MAINSTA || seen.Apartment == APTTYPE_STA)
        << "apartment type " << seen.Apartment;
    ASSERT_EQ(1u, seen.ComFlagsAsked.size());
    EXPECT_TRUE(seen.ComFlagsAsked[0] & COINIT_DISABLE_OLE1DDE) << "OLE1 DDE left on";
}

// With a guide beside the program (here the test program), Help hands the shell its full path,
// however the program was started; without, the bare name.
TEST(HelpCommand, HandsTheShellTheGuideBesideTheProgram) {
    const std::wstring guide = ThisProgramsFolder() + L"\\Quorvel.txt";
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(guide.c_str()))
        << "a guide lies beside the test program already: " << Narrow(guide);
    EXPECT_EQ(L"Quorvel.txt", RunHelp().File) << "with no guide beside the program";

    const HANDLE file = ::CreateFileW(guide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    ::CloseHandle(file);
    const std::wstring handed = RunHelp().File;
    ::DeleteFileW(guide.c_str());
    EXPECT_EQ(guide, handed) << Narrow(handed);
}

// Folders and files made under the temporary folder, removed with the object, latest first.
class MadeTree {
public:
    MadeTree() {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        // The long form takes paths past MAX_PATH.
        Root = Add(L"\\\\?\\" + std::wstring(temp) + L"quorvel-guide-" +
                       std::to_wstring(::GetCurrentProcessId()),
                   true);
    }
    ~MadeTree() {
        for (auto made = Made.rbegin(); made != Made.rend(); ++made) {
            if (made->second)
                ::RemoveDirectoryW(made->first.c_str());
            else
                ::DeleteFileW(made->first.c_str());
        }
    }
    MadeTree(const MadeTree&) = delete;
    MadeTree& operator=(const MadeTree&) = delete;

    // Makes `path` as a folder, or as a small file, and returns it; empty when it could not.
    std::wstring Add(const std::wstring& path, bool folder) {
        bool made;
        if (folder) {
            made = ::CreateDirectoryW(path.c_str(), nullptr) != FALSE;
        } else {
            const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                              FILE_ATTRIBUTE_NORMAL, nullptr);
            made = file != INVALID_HANDLE_VALUE;
            if (made) {
                DWORD written = 0;
                ::WriteFile(file, "guide", 5, &written, nullptr);
                ::CloseHandle(file);
            }
        }
        if (!made)
            return {};
        Made.emplace_back(path, folder);
        return path;
    }

    std::wstring Root;

private:
    std::vector<std::pair<std::wstring, bool>> Made;
};

// The guide is handed over by its full path wherever a file of its name lies beside the program,
// in a folder of any name and length; anywhere else, by its bare name.
TEST(HelpGuide, IsTheFileBesideTheProgramOrElseTheBareName) {
    enum class Guide { None, File, Folder };
    const std::wstring longName(120, L'q');
    const struct {
        std::wstring Folder; // under the test's root, each level made in turn
        Guide Lying;
        bool Found;
    } cases[] = {
        {L"plain", Guide::File, true},
        {L"empty", Guide::None, false},
        {L"only a folder of its name", Guide::Folder, false},
        // Letters of three scripts, which no one code page holds together.
        {L"Farben \u00e4\u00df \u0436\u0451\u043b\u0442 \u8272", Guide::File, true},
        {longName + L"\\" + longName + L"\\" + longName, Guide::File, true},
    };
    MadeTree tree;
    ASSERT_FALSE(tree.Root.empty());
    for (const auto& c : cases) {
        std::wstring folder = tree.Root;
        for (std::size_t start = 0; start <= c.Folder.size();) {
            const std::size_t end = std::min(c.Folder.find(L'\\', start), c.Folder.size());
            folder = tree.Add(folder + L"\\" + c.Folder.substr(start, end - start), true);
            ASSERT_FALSE(folder.empty()) << Narrow(c.Folder);
            start = end + 1;
        }
        const std::wstring guide = folder + L"\\Quorvel.txt";
        if (c.Lying != Guide::None) {
            ASSERT_FALSE(tree.Add(guide, c.Lying == Guide::Folder).empty()) << Narrow(c.Folder);
        }

        const std::wstring handed = GuideBeside(folder + L"\\Quorvel.exe");
        EXPECT_EQ(c.Found ? guide : L"Quorvel.txt", handed) << Narrow(c.Folder);
    }
    EXPECT_EQ(L"Quorvel.txt", GuideBeside(L"Quorvel.exe")) << "a program named without a folder";
}

} // namespace
