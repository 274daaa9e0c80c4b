// Stands for a DLL that someone left where a program might load it from, a Downloads folder, under
// any name: loaded, it writes the file it was loaded from to the standard error stream and ends
// the process at once with status 77, so that a load that should not happen cannot pass unseen,
// and says which. Its entry point is its own, without the C runtime or the stack protector: their
// start-up would load DLLs of its own before it could report (tests/support/CMakeLists.txt).
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// Tells the plant from a DLL of the same name that a load took in its place.
__declspec(dllexport) const int QuorvelPlantedDll = 1;

static void Write(HANDLE stream, const char* text, DWORD length) {
    DWORD written;
    WriteFile(stream, text, length, &written, NULL);
}

static void ReportLoad(HINSTANCE module) {
    static const char prefix[] = "planted DLL loaded: ";
    wchar_t path[MAX_PATH];
    char utf8[3 * MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, path, (int)length, utf8, sizeof utf8, NULL, NULL);
    const HANDLE stream = GetStdHandle(STD_ERROR_HANDLE);
    Write(stream, prefix, sizeof prefix - 1);
    Write(stream, utf8, bytes > 0 ? (DWORD)bytes : 0);
    Write(stream, "\n", 1);
}

BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        ReportLoad(module);
        ExitProcess(77);
    }
    return TRUE;
}
