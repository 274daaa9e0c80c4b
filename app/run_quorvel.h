// The program's entry, apart from WinMain so that tests can run it: builds the application,
// records the module and runs the message loop to its end.
#ifndef QUORVEL_APP_RUN_QUORVEL_H
#define QUORVEL_APP_RUN_QUORVEL_H

#include <windows.h>

// Returns the loop's exit status; memory running out ends the program with status 1.
int RunQuorvel(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);

#endif
