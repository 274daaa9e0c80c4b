// Stands for a DLL that someone left where a program might load it from, a Downloads folder:
// loaded, it ends the process at once with status 77, so that a load that should not happen
// cannot pass unseen. It exports winmm's two timer calls, so that Windows would bind a program
// that imports them to it and run it.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

__declspec(dllexport) UINT WINAPI timeBeginPeriod(UINT period) {
    (void)period;
    return 0;
}

__declspec(dllexport) UINT WINAPI timeEndPeriod(UINT period) {
    (void)period;
    return 0;
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    (void)module;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        ExitProcess(77);
    return TRUE;
}
