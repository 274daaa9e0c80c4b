/*
 * Measures how long two programs take to start, from CreateProcess until each shows a sign of
 * being ready: Quorvel until the hex field in its frame's first child holds text, the minimal
 * program until its window is visible. TimeUntil launches one process, polls its readiness test
 * about every millisecond until it holds or GiveUpMs passes, and then terminates the process, so
 * every run is a fresh start. MeasureStartup alternates the two programs `runs` times and prints a
 * line for each; -1 marks a launch that failed or never became ready.
 */
#include "bench/startup_time.h"

#include "framework/clock.h"
#include "res/resource_ids.h"

#include <windows.h>

#include <cstdio>
#include <functional>

namespace {

// Once more than 20 seconds have passed since the launch, the wait ends and the run reports -1.
constexpr DWORD GiveUpMs = 20000;

// The top-level window of class `className` that belongs to process `pid`, or null.
HWND FindProcessWindow(const char* className, DWORD pid) {
    for (HWND window = ::FindWindowExA(nullptr, nullptr, className, nullptr); window;
         window = ::FindWindowExA(nullptr, window, className, nullptr)) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner == pid)
            return window;
    }
    return nullptr;
}

bool HasFirstReadout(DWORD pid) {
    HWND frame = FindProcessWindow("QuorvelFrame", pid);
    HWND hex = frame ? ::GetDlgItem(::GetWindow(frame, GW_CHILD), IDC_HEX) : nullptr;
    char text[16] = {};
    DWORD_PTR copied = 0;
    // The timeout of 100 ms keeps a busy program from stalling the poll; a readout counts only
    // once at least one character has been copied.
    return hex &&
           ::SendMessageTimeoutA(hex, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                                 SMTO_NORMAL, 100, &copied) &&
           copied > 0;
}

bool HasShownWindow(DWORD pid) {
    HWND window = FindProcessWindow("QuorvelMinimalWindow", pid);
    return window && ::IsWindowVisible(window);
}

// Milliseconds from CreateProcess until `ready` holds for the new process, or -1.
double TimeUntil(const std::string& exePath, const std::function<bool(DWORD pid)>& ready) {
    // The child runs in its executable's own folder.
    const std::string folder = exePath.substr(0, exePath.find_last_of("\\/"));
    // The path is quoted so that spaces survive, and it is passed as a writable buffer because
    // CreateProcess takes a non-const command line.
    std::string command = "\"" + exePath + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The clock starts before CreateProcess, so the cost of creating the process is counted.
    const double start = NowMs();
    if (!::CreateProcessA(exePath.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder.c_str(), &startup, &process))
        return -1;
    double ms = -1;
    for (;;) {
        // Elapsed time is read before the test, so a test that first holds at 150 ms reports 150
        // even if the test itself was slow.
        const double elapsed = NowMs() - start;
        if (ready(process.dwProcessId)) {
            ms = elapsed;
            break;
        }
        if (elapsed > GiveUpMs)
            break;
        ::Sleep(1);
    }
    ::TerminateProcess(process.hProcess, 0);
    ::WaitForSingleObject(process.hProcess, 5000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return ms;
}

} // namespace

int MeasureStartup(const std::string& quorvelExe, const std::string& minimalExe, int runs) {
    for (int run = 0; run < runs; ++run) {
        std::printf("startup quorvel %.1f\n", TimeUntil(quorvelExe, HasFirstReadout));
        std::printf("startup minimal %.1f\n", TimeUntil(minimalExe, HasShownWindow));
        std::fflush(stdout);
    }
    return 0;
}
