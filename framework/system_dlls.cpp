#include "framework/system_dlls.h"

#include <string>

namespace {

// Windows 7 without KB2533623 refuses the search flags: the DLL is named by its full path there,
// and what it needs in turn is looked for beside it first.
HMODULE LoadByPathInSystemFolder(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    const std::wstring path = std::wstring(folder, length) + L'\\' + name;
    return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

} // namespace

void LimitDllSearchToSystemFolder() {
    // Windows 8 and later, and Windows 7 with KB2533623.
    const auto setDefaultDllDirectories = FindExport<decltype(&::SetDefaultDllDirectories)>(
        ::GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
    if (setDefaultDllDirectories)
        setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    ::SetDllDirectoryW(L"");
}

TSystemDll::TSystemDll(const wchar_t* name)
    : Module(::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    if (!Module && ::GetLastError() == ERROR_INVALID_PARAMETER)
        Module = LoadByPathInSystemFolder(name);
}

TSystemDll::~TSystemDll() {
    if (Module)
        ::FreeLibrary(Module);
}
