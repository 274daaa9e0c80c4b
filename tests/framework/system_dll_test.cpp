// A DLL loaded from the system folder only. Wine looks for winmm as Windows does
// (scripts/wine-run): a winmm.dll beside the program would be found before the system's. The DLL
// planted there ends this process with status 77 if it is ever loaded.
#include "framework/system_dlls.h"
#include "tests/support/import_slots.h"
#include "tests/support/planted_dll.h"

#include <gtest/gtest.h>

#include <mmsystem.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

// Windows 7 without KB2533623.
HMODULE WINAPI RefuseSearchFlags(const wchar_t* name, HANDLE file, DWORD flags) {
    if (flags & LOAD_LIBRARY_SEARCH_SYSTEM32) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return RealOf<RefuseSearchFlags>()(name, file, flags);
}

struct SystemDllCase {
    const char* Name;
    const wchar_t* Dll;
    bool InSystemFolder;
    bool SearchFlagsRefused;
};

class SystemDll : public testing::TestWithParam<SystemDllCase> {};

// The plant bears the DLL's name beside the program, found there first by a load by bare name.
TEST_P(SystemDll, IsLoadedFromTheSystemFolderOnly) {
    char name[MAX_PATH];
    std::snprintf(name, sizeof name, "%ls", GetParam().Dll);
    const Plant plant(ProgramFolder() + "\\" + name);
    ASSERT_TRUE(plant.Placed);
    ASSERT_TRUE(Findable(name)) << "a load by bare name would not take the plant";
    std::optional<ImportSlot<decltype(&::LoadLibraryExW), RefuseSearchFlags>> refusing;
    if (GetParam().SearchFlagsRefused) {
        refusing.emplace("LoadLibraryExW");
        ASSERT_TRUE(refusing->Found());
    }
    const TSystemDll dll(GetParam().Dll);
    EXPECT_EQ(GetParam().InSystemFolder, dll.Loaded());
    if (GetParam().InSystemFolder) {
        EXPECT_NE(nullptr, dll.Find<decltype(&::timeBeginPeriod)>("timeBeginPeriod"));
    }
}

const SystemDllCase SystemDllCases[] = {
    {"Winmm", L"winmm.dll", true, false},
    {"WinmmWhereSearchFlagsAreRefused", L"winmm.dll", true, true},
    {"NoSuchSystemDll", L"planted.dll", false, false},
    {"NoSuchSystemDllWhereSearchFlagsAreRefused", L"planted.dll", false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SystemDll, testing::ValuesIn(SystemDllCases),
                         [](const testing::TestParamInfo<SystemDllCase>& info) {
                             return info.param.Name;
                         });

} // namespace
