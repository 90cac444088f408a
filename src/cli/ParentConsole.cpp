#include "cli/ParentConsole.h"

#ifdef _WIN32
#include <cstdio>
#include <cstdlib>
#include <windows.h>

void attachToParentConsole()
{
    // A handle already set means a redirection the parent made: keep it.
    const bool outputSet = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN;
    const bool errorSet = GetFileType(GetStdHandle(STD_ERROR_HANDLE)) != FILE_TYPE_UNKNOWN;
    if ((outputSet && errorSet) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outputSet)
        std::freopen("CONOUT$", "w", stdout);
    if (!errorSet)
        std::freopen("CONOUT$", "w", stderr);
    // Arabic messages reach the console as UTF-8; the console is the
    // parent's, so its own code page comes back when the program ends.
    static UINT parentCodePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
    std::atexit([] { SetConsoleOutputCP(parentCodePage); });
}
#else
void attachToParentConsole() {}
#endif
