// A copy of the DLL that stands for one planted where a program must not load it from
// (planted_dll.c): loaded, it names itself and ends the process with status 77; and the names it
// is planted under. Tests link quorvel_planted_dll_path.
#pragma once

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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
// mapped without its imports or its entry point, so that none of its code runs. (Wine looks for a
// data file everywhere, whatever limits the search.)
inline bool Findable(const char* name) {
    const HMODULE found = ::LoadLibraryExA(name, nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (found)
        ::FreeLibrary(found);
    return found != nullptr;
}

// Every name the plant lies under beside a program that must load none of them
// (planted_dll_names.txt).
inline std::vector<std::string> PlantedDllNames() {
    std::ifstream list("Z:" QUORVEL_PLANTED_DLL_NAMES);
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    }
    return names;
}
