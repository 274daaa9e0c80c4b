// Where this process takes its DLLs from. A DLL named without a path is looked for first in the
// program's folder, unless it is one of those Windows always takes from its system folder, and a
// portable program runs from wherever it was unpacked (a Downloads folder), where a file of any
// name can lie and would run with the user's rights. So the program imports only DLLs of the
// system folder's own, loads anything else from there by itself, and keeps every later load in
// the process, Windows' own components' included, to that folder.
#ifndef QUORVEL_FRAMEWORK_SYSTEM_DLLS_H
#define QUORVEL_FRAMEWORK_SYSTEM_DLLS_H

#include <windows.h>

// Limits the search of every later load in the process to the system folder, as far as this
// Windows allows, and takes the current folder out of it on every version. The first thing the
// program does, before any code that may load a DLL.
void LimitDllSearchToSystemFolder();

// The function that `module` exports as `name`, as a `Function`; null where there is none.
template <class Function> Function FindExport(HMODULE module, const char* name) {
    if (!module)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// A DLL loaded from the system folder and nowhere else, freed with its owner; none where the
// system lacks it.
class TSystemDll {
public:
    explicit TSystemDll(const wchar_t* name);
    ~TSystemDll();
    TSystemDll(const TSystemDll&) = delete;
    TSystemDll& operator=(const TSystemDll&) = delete;

    bool Loaded() const { return Module != nullptr; }
    template <class Function> Function Find(const char* name) const {
        return FindExport<Function>(Module, name);
    }

private:
    HMODULE Module;
};

#endif
