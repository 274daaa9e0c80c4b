// A copy of the DLL that stands for one planted where a program must not load it from
// (planted_dll.c): loaded, it ends the process with status 77. Tests link
// quorvel_planted_dll_path.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>

inline std::string ProgramFolder() {
    char path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string file(path, length);
    return file.substr(0, file.find_last_of("\\/"));
}

// A copy of the planted DLL at `path` while it lives.
class Plant {
public:
    explicit Plant(std::string path)
        // Wine maps the Unix root to Z:.
        : Path(std::move(path)),
          Placed(::CopyFileA("Z:" QUORVEL_PLANTED_DLL, Path.c_str(), FALSE)) {
        std::fprintf(stderr, "planted %s: the process ends with status 77 if it is loaded\n",
                     Path.c_str());
    }
    ~Plant() { ::DeleteFileA(Path.c_str()); }
    Plant(const Plant&) = delete;
    Plant& operator=(const Plant&) = delete;

    const std::string Path;
    const bool Placed;
};

// Whether a load of `name` finds a file, looked for as a load by that bare name would look for it;
// as a data file, so that none of its code runs.
inline bool Findable(const char* name) {
    const HMODULE found = ::LoadLibraryExA(name, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (found)
        ::FreeLibrary(found);
    return found != nullptr;
}
