#include "app/guide_path.h"

#include <windows.h>

namespace {

const wchar_t GuideName[] = L"Quorvel.txt";

// The longest path Windows takes, in characters.
constexpr DWORD LongestPath = 32768;

} // namespace

std::wstring GuideBeside(const std::wstring& program) {
    const std::size_t folderEnd = program.find_last_of(L"\\/");
    if (folderEnd == std::wstring::npos)
        return GuideName;
    const std::wstring guide = program.substr(0, folderEnd + 1) + GuideName;
    const DWORD attributes = ::GetFileAttributesW(guide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return GuideName;
    return guide;
}

// A path that fills the buffer may have been cut short, so the buffer grows until one does not.
std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(path.size());
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), size);
        if (length == 0)
            return {};
        if (length < size) {
            path.resize(length);
            return path;
        }
        if (size >= LongestPath)
            return {};
        path.resize(size * 2);
    }
}
