#include "terminal.h"

#include <atomic>
#include <csignal>
#include <windows.h>

namespace {

bool isConsole(DWORD stream)
{
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(stream), &mode) != 0;
}

// The console input's mode from before the quiet prompt, for the control handler, which runs on a
// thread of its own.
DWORD g_savedMode = 0;
std::atomic<bool> g_quiet {false};

BOOL WINAPI restoreConsoleAndExit(DWORD event)
{
    const int signal = event == CTRL_C_EVENT       ? SIGINT
                       : event == CTRL_BREAK_EVENT ? SIGTERM
                       : event == CTRL_CLOSE_EVENT ? 1
                                                   : 0;
    if (!signal)
        return FALSE;
    if (g_quiet)
        ::SetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), g_savedMode);
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), "\r\n", 2, &written, nullptr);
    ::ExitProcess(UINT(128 + signal));
    return TRUE;
}

}  // namespace

bool StandardInputIsTerminal() { return isConsole(STD_INPUT_HANDLE); }

bool StandardErrorIsTerminal() { return isConsole(STD_ERROR_HANDLE); }

QuietTerminal::QuietTerminal()
{
    HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    if (!::GetConsoleMode(input, &g_savedMode))
        return;
    ::SetConsoleCtrlHandler(restoreConsoleAndExit, TRUE);
    g_quiet = true;
    m_quiet = true;
    ::SetConsoleMode(input, g_savedMode & ~DWORD(ENABLE_ECHO_INPUT));
}

QuietTerminal::~QuietTerminal()
{
    if (!m_quiet)
        return;
    ::SetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), g_savedMode);
    g_quiet = false;
    ::SetConsoleCtrlHandler(restoreConsoleAndExit, FALSE);
}
