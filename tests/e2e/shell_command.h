// The shell's command for a class of files or links, as the tests choose it for a while.
#ifndef QUORVEL_TESTS_E2E_SHELL_COMMAND_H
#define QUORVEL_TESTS_E2E_SHELL_COMMAND_H

#include <windows.h>

#include <string>
#include <vector>

// Sets the "open" command of class `name` (HKEY_CLASSES_ROOT\name\shell\open\command, where Wine
// looks it up) to `command` for as long as it lives, then puts back what was there, of its type.
class ShellOpenCommand {
public:
    ShellOpenCommand(const std::string& name, const std::string& command);
    ~ShellOpenCommand();
    ShellOpenCommand(const ShellOpenCommand&) = delete;
    ShellOpenCommand& operator=(const ShellOpenCommand&) = delete;

    bool Ready() const { return Set; }

private:
    HKEY Key = nullptr;
    bool Set = false;
    bool Saved = false;
    DWORD SavedType = REG_SZ;
    std::vector<BYTE> SavedValue;
};

// The class of files named `extension` (".txt"); empty when there is none.
std::string FileClassOf(const std::string& extension);

#endif
