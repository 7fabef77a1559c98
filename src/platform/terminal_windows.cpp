#include "terminal.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <csignal>
#include <io.h>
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

bool ReadConsoleLine(QString* line)
{
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (!::GetConsoleMode(input, &mode))
        return false;
    wchar_t buffer[1024];
    QString read;
    while (!read.endsWith(u'\n')) {
        DWORD count = 0;
        const bool got = ::ReadConsoleW(input, buffer, DWORD(std::size(buffer)), &count, nullptr) && count > 0;
        if (got)
            read.append(QString::fromWCharArray(buffer, int(count)));
        ::SecureZeroMemory(buffer, sizeof buffer);
        if (!got)
            break;
    }
    // Nothing at all, or Ctrl-Z at the start of the line: the console's end.
    const bool lineRead = !read.isEmpty() && read.at(0) != QChar(0x1A);
    while (read.endsWith(u'\n') || read.endsWith(u'\r'))
        read.chop(1);
    if (lineRead)
        *line = read;
    std::fill(read.begin(), read.end(), QChar(u'\0'));
    return lineRead;
}

bool WriteText(FILE* stream, const QString& text)
{
    // A windowed program started without a console has streams without a descriptor (-2).
    const int descriptor = ::_fileno(stream);
    const HANDLE handle = descriptor >= 0 ? reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)) : INVALID_HANDLE_VALUE;
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode)) {
        std::fflush(stream);  // what the stream still holds comes first
        const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
        for (qsizetype left = text.size(); left > 0;) {
            DWORD written = 0;
            if (!::WriteConsoleW(handle, wide, DWORD(qMin<qsizetype>(left, 8192)), &written, nullptr) || written == 0)
                return false;
            wide += written;
            left -= written;
        }
        return true;
    }
    const QByteArray bytes = text.toUtf8();
    const bool all = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && all;
}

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
