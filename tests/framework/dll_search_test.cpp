// Every later load in the process kept to the system folder. The DLLs planted where it must no
// longer look end this process with status 77 if they are loaded.
#include "framework/system_dlls.h"
#include "tests/support/import_slots.h"
#include "tests/support/planted_dll.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A loaded DLL of that bare name: not a planted one, or the process has ended.
bool Loads(const char* name) {
    const HMODULE loaded = ::LoadLibraryA(name);
    if (loaded)
        ::FreeLibrary(loaded);
    return loaded != nullptr;
}

std::wstring EmptyFolder;

// Wine 8 keeps the current folder in the search when the DLL folder is set to "", where Windows
// takes it out; a folder that holds nothing in its place does there what "" does on Windows.
BOOL WINAPI SetDllDirectoryAsWindows(const wchar_t* folder) {
    return RealOf<SetDllDirectoryAsWindows>()(folder && !*folder ? EmptyFolder.c_str() : folder);
}

// The search can only be narrowed in a process, so one run takes it through both systems: first
// one without SetDefaultDllDirectories, then one with it. It ends its process with status 0 only
// where every check held.
void NarrowTheSearchThroughBothSystems() {
    wchar_t temp[MAX_PATH];
    ASSERT_NE(0u, ::GetTempPathW(MAX_PATH, temp));
    const std::wstring current = std::wstring(temp) + L"quorvel-dll-search";
    EmptyFolder = current + L"\\empty";
    ::CreateDirectoryW(current.c_str(), nullptr);
    ::CreateDirectoryW(EmptyFolder.c_str(), nullptr);
    ASSERT_TRUE(::SetCurrentDirectoryW(current.c_str()));
    {
        const Plant besideProgram(ProgramFolder() + "\\planted.dll");
        const Plant inCurrentFolder("planted_here.dll");
        ASSERT_TRUE(besideProgram.Placed && inCurrentFolder.Placed);
        ASSERT_TRUE(Findable("planted.dll") && Findable("planted_here.dll"))
            << "a load by bare name does not look where the plants lie";
        {
            // Windows 7 without KB2533623 has no SetDefaultDllDirectories.
            const ExportStandIns older({MissingExport("SetDefaultDllDirectories")});
            const ImportSlot<decltype(&::SetDllDirectoryW), SetDllDirectoryAsWindows> asWindows(
                "SetDllDirectoryW");
            ASSERT_TRUE(older.Found() && asWindows.Found());
            LimitDllSearchToSystemFolder();
        }
        EXPECT_FALSE(Loads("planted_here.dll"));
        LimitDllSearchToSystemFolder();
        EXPECT_FALSE(Loads("planted.dll"));
        EXPECT_FALSE(Loads("planted_here.dll"));
        EXPECT_TRUE(Loads("winmm.dll")) << "the system folder is no longer searched";
    }
    ::SetCurrentDirectoryA(ProgramFolder().c_str());
    ::RemoveDirectoryW(EmptyFolder.c_str());
    ::RemoveDirectoryW(current.c_str());
    std::exit(::testing::Test::HasFailure() ? 1 : 0);
}

// In a process of its own, so that each run of the test starts from the search Windows gives a
// new process, however often it is repeated.
TEST(DllSearchDeathTest, IsLimitedToTheSystemFolder) {
    EXPECT_EXIT(NarrowTheSearchThroughBothSystems(), ::testing::ExitedWithCode(0), "");
}

} // namespace
