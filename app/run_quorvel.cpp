/*
 * Runs the application whole inside ExitOnOutOfMemory, from its construction to the loop's end.
 */
#include "app/run_quorvel.h"

#include "app/quorvel_app.h"
#include "framework/out_of_memory.h"

int RunQuorvel(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
    return ExitOnOutOfMemory([&] {
        TQuorvelApp app("Quorvel", instance, prevInstance, cmdLine, cmdShow);
        AppInstance = instance;
        // Cleared before Run, so the idle hook sees no detector until the main-window hook makes
        // one.
        DetectorWindow = nullptr;
        return app.Run();
    });
}
