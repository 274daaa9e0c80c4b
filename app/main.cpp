// The DLL search is already limited here: the loader did it before the C runtime started
// (framework/early_dll_search_limit.cpp).
#include "app/run_quorvel.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
    return RunQuorvel(instance, prevInstance, cmdLine, cmdShow);
}
