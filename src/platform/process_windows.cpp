#include "process.h"

#include <cstdio>
#include <windows.h>

void DisableCoreDumps()
{
    // No crash dialog and no report with the process's memory: a crash ends the process quietly.
    ::SetErrorMode(::GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    // And Windows Error Reporting leaves this program out (wer.dll, where the system has it).
    using Exclude = HRESULT(WINAPI*)(PCWSTR, BOOL);
    if (HMODULE wer = ::LoadLibraryExW(L"wer.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        wchar_t path[MAX_PATH] = {};
        const auto exclude = reinterpret_cast<Exclude>(reinterpret_cast<void*>(::GetProcAddress(wer, "WerAddExcludedApplication")));
        if (exclude && ::GetModuleFileNameW(nullptr, path, MAX_PATH))
            exclude(path, FALSE);
        ::FreeLibrary(wer);
    }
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
