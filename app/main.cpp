#include "app/quorvel_app.h"
#include "framework/system_dlls.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
    LimitDllSearchToSystemFolder();
    TQuorvelApp app("Quorvel", instance, prevInstance, cmdLine, cmdShow);
    AppInstance = instance;
    DetectorWindow = nullptr;
    return app.Run();
}
