// Help hands its file to the shell, which may pass the work to handlers it activates through COM:
// by then the window thread is in a single-threaded apartment with OLE1 DDE off, entered by the
// application, and it leaves it when the application goes. Wine shows no difference, so stand-ins
// for CoInitializeEx and ShellExecuteA note what they see. It runs on a thread of its own, which
// no other test has put in COM.
#include "app/quorvel_app.h"
#include "res/resource_ids.h"
#include "tests/app/framed_detector.h"
#include "tests/support/import_slots.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <thread>
#include <vector>

namespace {

std::vector<DWORD> ComFlagsAsked;
decltype(&::CoInitializeEx) RealCoInitializeEx;
HRESULT ApartmentQueryAtShell = E_FAIL;
APTTYPE ApartmentAtShell;

HRESULT WINAPI RecordingCoInitializeEx(void* reserved, DWORD flags) {
    ComFlagsAsked.push_back(flags);
    return RealCoInitializeEx(reserved, flags);
}

HINSTANCE WINAPI ShellNotingTheApartment(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT) {
    APTTYPEQUALIFIER qualifier;
    ApartmentQueryAtShell = ::CoGetApartmentType(&ApartmentAtShell, &qualifier);
    return reinterpret_cast<HINSTANCE>(42); // above 32: done
}

HRESULT ApartmentOfThisThread() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return ::CoGetApartmentType(&type, &qualifier);
}

TEST(HelpCommand, CallsTheShellInASingleThreadedApartmentThatEndsWithTheApplication) {
    ImportSlot<decltype(&::CoInitializeEx)> com("CoInitializeEx", RecordingCoInitializeEx);
    ImportSlot<decltype(&::ShellExecuteA)> shell("ShellExecuteA", ShellNotingTheApartment);
    ASSERT_TRUE(com.Found() && shell.Found());
    RealCoInitializeEx = com.Real;
    std::thread([] {
        ASSERT_EQ(CO_E_NOTINITIALIZED, ApartmentOfThisThread());
        {
            TQuorvelApp app("Quorvel", ::GetModuleHandleA(nullptr), nullptr, "", SW_HIDE);
            FramedDetector framed;
            ASSERT_TRUE(framed.Create());
            ::SendMessageA(framed.Detector->GetHandle(), WM_COMMAND, IDHELP, 0);
        }
        EXPECT_EQ(CO_E_NOTINITIALIZED, ApartmentOfThisThread())
            << "the thread is still in an apartment after the application went";
    }).join();

    ASSERT_EQ(S_OK, ApartmentQueryAtShell) << "Help reached the shell outside any apartment";
    EXPECT_TRUE(ApartmentAtShell == APTTYPE_MAINSTA || ApartmentAtShell == APTTYPE_STA)
        << "apartment type " << ApartmentAtShell;
    ASSERT_EQ(1u, ComFlagsAsked.size());
    EXPECT_TRUE(ComFlagsAsked[0] & COINIT_DISABLE_OLE1DDE) << "OLE1 DDE left on";
}

} // namespace
