// Where the program under test lives, as a Windows path (Wine maps the Unix root to Z:).
#ifndef QUORVEL_TESTS_E2E_E2E_PATHS_H
#define QUORVEL_TESTS_E2E_E2E_PATHS_H

#include <windows.h>

#include <cstdlib>
#include <string>

inline std::string WindowsPath(std::string unixPath) {
    for (char& c : unixPath)
        if (c == '/')
            c = '\\';
    return "Z:" + unixPath;
}

// The build's own Quorvel.exe, unless QUORVEL_PROGRAM names another (a Unix or a Windows path):
// the same tests then drive, say, the shipped 32-bit program unpacked from its archive.
inline std::string QuorvelExe() {
    const char* chosen = std::getenv("QUORVEL_PROGRAM");
    if (chosen == nullptr || *chosen == '\0')
        return WindowsPath(QUORVEL_EXE);
    return *chosen == '/' ? WindowsPath(chosen) : chosen;
}

// The folder the program is started in: not its own, as from a console elsewhere, from Run or
// from a shortcut with another "Start in", where Help must still find the guide beside the
// program. The test program's own folder, which holds no guide.
inline std::string StartFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program(path, length);
    return program.substr(0, program.find_last_of("\\/"));
}

#endif
