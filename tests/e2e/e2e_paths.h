// Where the program under test lives, as a Windows path (Wine maps the Unix root to Z:).
#ifndef QUORVEL_TESTS_E2E_E2E_PATHS_H
#define QUORVEL_TESTS_E2E_E2E_PATHS_H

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

#endif
