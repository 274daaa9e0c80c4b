// The stand-ins the other tests build on: through this program's own calls, as the code under
// test makes them. MulDiv takes three arguments, so a stand-in or a call through RealOf that
// left the 32-bit stack unbalanced would not come back here unharmed.
#include "tests/support/import_slots.h"

#include <gtest/gtest.h>

namespace {

// The program's call, made apart as the code under test makes it: within one function the
// compiler may take what an import slot holds once for every call, as if it never changed.
[[gnu::noinline]] int ProgramsMulDiv() {
    return ::MulDiv(6, 7, 2);
}

int WINAPI MulDivPlusOne(int number, int numerator, int denominator) {
    return RealOf<MulDivPlusOne>()(number, numerator, denominator) + 1;
}

int WINAPI MulDivPlusTen(int number, int numerator, int denominator) {
    return RealOf<MulDivPlusTen>()(number, numerator, denominator) + 10;
}

TEST(ImportSlot, CatchesTheProgramsCallsWhileItLivesAndReachesTheRealFunction) {
    ASSERT_EQ(21, ProgramsMulDiv());
    {
        ImportSlot<decltype(&::MulDiv), MulDivPlusOne> plusOne("MulDiv");
        ASSERT_TRUE(plusOne.Found());
        EXPECT_EQ(22, ProgramsMulDiv());
        {
            ImportSlot<decltype(&::MulDiv), MulDivPlusTen> plusTen("MulDiv");
            EXPECT_EQ(32, ProgramsMulDiv()) << "the later stand-in calls on the earlier one";
        }
        EXPECT_EQ(22, ProgramsMulDiv()) << "the later stand-in's end left the earlier in place";
    }
    EXPECT_EQ(21, ProgramsMulDiv()) << "the system's function is not back in place";
}

TEST(ImportSlot, RefusesASecondSlotForAStandInInPlaceAndFindsNoFunctionNotImported) {
    ImportSlot<decltype(&::MulDiv), MulDivPlusOne> plusOne("MulDiv");
    ASSERT_TRUE(plusOne.Found());
    using Again = ImportSlot<decltype(&::MulDiv), MulDivPlusOne>;
    EXPECT_THROW(Again("MulDiv"), std::logic_error);
    EXPECT_EQ(22, ProgramsMulDiv());
    const ImportSlot<decltype(&::MulDiv), MulDivPlusTen> nowhere("NoSuchImportAnywhere");
    EXPECT_FALSE(nowhere.Found());
    EXPECT_EQ(22, ProgramsMulDiv());
}

// What the program finds by name in kernel32, asked apart as above.
[[gnu::noinline]] FARPROC Find(const char* name) {
    return ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), name);
}

[[gnu::noinline]] FARPROC FindByNumber(WORD number) {
    return ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), MAKEINTRESOURCEA(number));
}

template <class Function> Function FindAs(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(Find(name)));
}

TEST(ExportStandIns, AnswerTheirNamesAndLeaveEveryOtherToTheSystem) {
    const FARPROC systemMulDiv = Find("MulDiv");
    const FARPROC systemSleep = Find("Sleep");
    ASSERT_TRUE(systemMulDiv && systemSleep);
    {
        ExportStandIns exports(
            {StandInExport<decltype(&::MulDiv), MulDivPlusOne>("MulDiv"), MissingExport("Sleep")});
        ASSERT_TRUE(exports.Found());
        const auto mulDiv = FindAs<decltype(&::MulDiv)>("MulDiv");
        ASSERT_NE(nullptr, mulDiv);
        EXPECT_EQ(22, mulDiv(6, 7, 2)) << "the stand-in does not call on the system's function";
        EXPECT_EQ(nullptr, Find("Sleep")) << "a missing function was found";
        EXPECT_EQ(::GetModuleHandleA("kernel32.dll"),
                  FindAs<decltype(&::GetModuleHandleA)>("GetModuleHandleA")("kernel32.dll"))
            << "a name not in the table";
        EXPECT_EQ(21, ProgramsMulDiv()) << "an imported call was caught";
    }
    EXPECT_EQ(systemMulDiv, Find("MulDiv"));
    EXPECT_EQ(systemSleep, Find("Sleep"));
}

// An export asked for by its number passes by the table: the number is no name to compare.
TEST(ExportStandIns, LeaveAnExportAskedForByItsNumberToTheSystem) {
    const FARPROC first = FindByNumber(1);
    ASSERT_NE(nullptr, first);
    ExportStandIns exports({MissingExport("MulDiv")});
    ASSERT_TRUE(exports.Found());
    EXPECT_EQ(first, FindByNumber(1));
    EXPECT_EQ(nullptr, Find("MulDiv"));
}

} // namespace
