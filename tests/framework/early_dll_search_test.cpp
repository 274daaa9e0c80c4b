// The program's own DLL search limit, linked here as the program's executables link it
// (quorvel_early_dll_search_limit), in a program built as they are: static, with the stack
// protector. The build lays a DLL that ends its process with status 77 and names itself beside
// this program, under every name the program might load and as planted.dll, before it starts
// (quorvel_plant_dlls_beside), and scripts/wine-run has Wine look for each there first, as
// Windows does. So a load of one of those names before the limit is in force, the C runtime's or
// a library's, ends this program before any test runs. The tests see that the limit was in force
// before the C runtime started, whatever the name, and that every plant lay where Wine takes it.
#include "tests/support/planted_dll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Whether a load by bare name would have found planted.dll beside this program when the loader,
// done with the program's TLS callbacks, was about to start the C runtime.
bool FindableBeforeTheRuntime = true;

void NTAPI LookBeforeTheRuntime(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        FindableBeforeTheRuntime = Findable("planted.dll");
}

TEST(EarlyDllSearchLimit, IsInForceBeforeTheRuntimeStarts) {
    const std::string plant = ProgramFolder() + "\\planted.dll";
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(plant.c_str()))
        << "nothing is planted beside the program";
    EXPECT_FALSE(FindableBeforeTheRuntime)
        << "a load by bare name would have taken " << plant << " before the C runtime started";
}

// Wine looks for every planted name beside this program first, as Windows does (scripts/wine-run),
// and a load from this program's folder takes the plant there over Wine's own DLL: else a start
// among the plants would show nothing for that name.
TEST(EarlyDllSearchLimit, EveryPlantLiesWhereALoadFromTheProgramsFolderTakesIt) {
    const std::vector<std::string> names = PlantedDllNames();
    ASSERT_FALSE(names.empty()) << "no names to plant in " QUORVEL_PLANTED_DLL_NAMES;
    for (const std::string& name : names) {
        const HMODULE found =
            ::LoadLibraryExA(name.c_str(), nullptr,
                             DONT_RESOLVE_DLL_REFERENCES | LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
        EXPECT_TRUE(found && ::GetProcAddress(found, "QuorvelPlantedDll"))
            << "a load of " << name << " from the program's folder does not take the plant";
        if (found)
            ::FreeLibrary(found);
    }
}

} // namespace

// The loader calls these in the order of their sections' names: after the limit's (.CRT$XLB) and
// the C runtime's own (.CRT$XLC, .CRT$XLD), the last before the entry point.
extern "C" __attribute__((section(".CRT$XLY"), used))
const PIMAGE_TLS_CALLBACK EarlyDllSearchProbe = LookBeforeTheRuntime;
