/*
 * Replaces the default value of a class's shell\open\command key under HKEY_CLASSES_ROOT for as
 * long as a ShellOpenCommand lives, after saving the old value and its type. The destructor puts
 * that value back, or deletes the value if none was saved. FileClassOf reads the class name an
 * extension points to.
 */
#include "tests/e2e/shell_command.h"

namespace {

bool SetValue(HKEY key, DWORD type, const BYTE* value, DWORD size) {
    return ::RegSetValueExA(key, nullptr, 0, type, value, size) == ERROR_SUCCESS;
}

} // namespace

ShellOpenCommand::ShellOpenCommand(const std::string& name, const std::string& command) {
    if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, (name + "\\shell\\open\\command").c_str(), 0, nullptr,
                          0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &Key,
                          nullptr) != ERROR_SUCCESS) {
        // A null key makes the destructor do nothing and Ready report false.
        Key = nullptr;
        return;
    }
    DWORD size = 0;
    // The first call, with no buffer, only reports the size. The second call reports the bytes it
    // actually wrote, so the vector is trimmed to those.
    if (::RegQueryValueExA(Key, nullptr, nullptr, &SavedType, nullptr, &size) == ERROR_SUCCESS) {
        SavedValue.resize(size);
        Saved = ::RegQueryValueExA(Key, nullptr, nullptr, &SavedType, SavedValue.data(), &size) ==
                ERROR_SUCCESS;
        SavedValue.resize(size);
    }
    Set = SetValue(Key, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>(command.size() + 1));
}

ShellOpenCommand::~ShellOpenCommand() {
    if (!Key)
        return;
    // When there was no earlier value, or it could not be read, the key is left with no default
    // value at all.
    if (Saved)
        SetValue(Key, SavedType, SavedValue.data(), static_cast<DWORD>(SavedValue.size()));
    else
        ::RegDeleteValueA(Key, nullptr);
    ::RegCloseKey(Key);
}

std::string FileClassOf(const std::string& extension) {
    char name[256] = {};
    DWORD size = sizeof name;
    // A value that is not a string, or that is longer than 255 characters, fails here and gives an
    // empty class.
    if (::RegGetValueA(HKEY_CLASSES_ROOT, extension.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, name,
                       &size) != ERROR_SUCCESS)
        return {};
    return name;
}
