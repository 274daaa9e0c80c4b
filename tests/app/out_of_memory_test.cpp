// Memory running out where the program allocates from inside the system's calls to its windows
// (the colour table at the detector's set-up, the About command and its box's set-up) and at the
// program's entry: each ends the program with "out of memory" on the standard error stream and
// status 1, where a C++ exception would otherwise unwind through the system's frames. Each case
// dies in a process of its own. Stand-ins for the system calls just before a place arm the failing
// allocation there.
#include "app/color_table.h"
#include "app/detector_dlg.h"
#include "app/run_quorvel.h"
#include "controls/about_dlg.h"
#include "res/resource_ids.h"
#include "tests/app/framed_detector.h"
#include "tests/support/failing_allocation.h"
#include "tests/support/import_slots.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

void (*ArmAtTheColorTable)();

HRSRC WINAPI FindResourceArmingAtTheColorTable(HMODULE module, LPCSTR name, LPCSTR type) {
    if (type == MAKEINTRESOURCEA(RT_COLOR_TABLE))
        ArmAtTheColorTable();
    return RealOf<FindResourceArmingAtTheColorTable>()(module, name, type);
}

// The About body's markup is copied out of its window text as soon as its length is known.
int WINAPI TextLengthFailingTheAboutMarkup(HWND window) {
    if (::GetDlgCtrlID(window) == IDC_ABOUT_BODY)
        FailAllocationAfter(0);
    return RealOf<TextLengthFailingTheAboutMarkup>()(window);
}

// Makes the detector, whose set-up loads the colour table, and calls `arm` once the table's
// resource is found.
void MakeDetectorArmedAtTheColorTable(void (*arm)()) {
    ImportSlot<decltype(&::FindResourceA), FindResourceArmingAtTheColorTable> find("FindResourceA");
    ArmAtTheColorTable = arm;
    FramedDetector framed;
    framed.Create();
}

// Makes the detector, calls `arm` (when given) once it is up, then sends it the About command.
void RunAbout(void (*arm)() = nullptr) {
    FramedDetector framed;
    if (!framed.Create())
        return;
    if (arm)
        arm();
    ::SendMessageA(framed.Detector->GetHandle(), WM_COMMAND, CM_ABOUT, 0);
}

struct OutOfMemoryCase {
    const char* Name;
    void (*Run)();
};

const OutOfMemoryCase Cases[] = {
    // The table's text is the first thing made once its resource is found.
    {"ColorTableText", [] { MakeDetectorArmedAtTheColorTable([] { FailAllocationAfter(0); }); }},
    {"ColorTableSlots",
     [] {
         MakeDetectorArmedAtTheColorTable(
             [] { FailNextAllocationOf(ColorTableSlots * sizeof(ColorDataTable::value_type)); });
     }},
    {"AboutMarkup",
     [] {
         ImportSlot<decltype(&::GetWindowTextLengthA), TextLengthFailingTheAboutMarkup> length(
             "GetWindowTextLengthA");
         RunAbout();
     }},
    // Armed once the detector is up, so that nothing of its set-up meets the failure.
    {"AboutDialog", [] { RunAbout([] { FailNextAllocationOf(sizeof(TAboutDlg)); }); }},
    {"ProgramEntry",
     [] {
         FailNextAllocationOf(sizeof(TQuorvelDlg));
         char noArguments[] = "";
         RunQuorvel(::GetModuleHandleA(nullptr), nullptr, noArguments, SW_HIDE);
     }},
};

void PrintTo(const OutOfMemoryCase& place, std::ostream* out) {
    *out << place.Name;
}

class OutOfMemory : public testing::TestWithParam<OutOfMemoryCase> {};

TEST_P(OutOfMemory, SaysSoAndEndsTheProgramWithStatusOne) {
    EXPECT_EXIT(GetParam().Run(), testing::ExitedWithCode(1), "^out of memory\n$");
}

INSTANTIATE_TEST_SUITE_P(Places, OutOfMemory, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
