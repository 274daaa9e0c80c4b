// Where Help finds the user's guide. The guide lies beside the program, and the current directory
// is the program's folder only when Explorer starts it: started from a console in another folder,
// from Run, or from a shortcut with another "Start in", a bare name would not find it.
#ifndef QUORVEL_APP_GUIDE_PATH_H
#define QUORVEL_APP_GUIDE_PATH_H

#include <string>

// The full path of "Quorvel.txt" in the folder of the file `program` when a file of that name
// lies there; otherwise the bare name, which the shell looks for in the current directory.
std::wstring GuideBeside(const std::wstring& program);

// The full path of this program's own file, however long; empty where the system cannot tell.
std::wstring ProgramPath();

#endif
