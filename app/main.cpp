#include "app/run_quorvel.h"
#include "framework/system_dlls.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
    LimitDllSearchToSystemFolder();
    return RunQuorvel(instance, prevInstance, cmdLine, cmdShow);
}
