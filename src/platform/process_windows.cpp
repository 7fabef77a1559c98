#include "process.h"

#include <cstdio>
#include <windows.h>

void DisableCoreDumps()
{
    // No crash dialog and no report with the process's memory: a crash ends the process quietly.
    ::SetErrorMode(::GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    // Windows Error Reporting leaves the programs out by the values the installer writes under
    // HKLM\...\Windows Error Reporting\ExcludedApplications (and its uninstaller removes): the
    // program itself writes nothing into the registry.
}

void UseParentConsoleStreams()
{
    const auto leadsNowhere = [](DWORD stream) {
        const HANDLE h = ::GetStdHandle(stream);
        return h == nullptr || h == INVALID_HANDLE_VALUE || ::GetFileType(h) == FILE_TYPE_UNKNOWN;
    };
    const bool out = leadsNowhere(STD_OUTPUT_HANDLE);
    const bool err = leadsNowhere(STD_ERROR_HANDLE);
    if ((out || err) && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (out)
            std::freopen("CONOUT$", "w", stdout);
        if (err)
            std::freopen("CONOUT$", "w", stderr);
    }
    // The console's code page stays as it was found: a console is written in wide characters
    // (WriteText), and the console is the user's, kept after the program ends.
}
