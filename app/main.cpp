#include "app/run_quorvel.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
    return RunQuorvel(instance, prevInstance, cmdLine, cmdShow);
}
