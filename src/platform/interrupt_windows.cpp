/*
 * Turns console control events into a stop request that long work can poll. Windows runs the
 * handler on a thread of its own, so the signal number is atomic and the names to remove sit
 * behind a critical section. This state is shared by the whole process: the constructor resets it
 * before registering the handler, and the destructor unregisters the handler before clearing the
 * names.
 */
#include "interrupt.h"

#include "windows_detail.h"

#include <atomic>
#include <csignal>
#include <string>

namespace {

// The console's events as the signals a POSIX terminal sends: Ctrl-C SIGINT, Ctrl-Break SIGTERM,
// the console window closed SIGHUP's number (1).
int signalOf(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT: return SIGINT;
    case CTRL_BREAK_EVENT: return SIGTERM;
    case CTRL_CLOSE_EVENT: return 1;
    default: return 0;
    }
}

std::atomic<int> g_signal {0};
CRITICAL_SECTION g_paths;
std::wstring g_file;
std::wstring g_folder;

void removeAndExit(int signal)
{
    ::EnterCriticalSection(&g_paths);
    if (!g_file.empty())
        ::DeleteFileW(g_file.c_str());
    // RemoveDirectoryW takes only an empty folder, so the file inside has to go first.
    if (!g_folder.empty())
        ::RemoveDirectoryW(g_folder.c_str());
    ::ExitProcess(UINT(128 + signal));
}

BOOL WINAPI onConsoleEvent(DWORD event)
{
    const int signal = signalOf(event);
    // FALSE passes an event without a signal number on to the next handler.
    if (!signal)
        return FALSE;
    // The exchange succeeds only while g_signal is 0. A first Ctrl-C stores 2 and returns TRUE; a
    // second finds 2 there and exits with 128 + 2 = 130.
    int none = 0;
    // A closed console ends the process as soon as this returns: no time to finish cleanly.
    if (g_signal.compare_exchange_strong(none, signal) && event != CTRL_CLOSE_EVENT)
        return TRUE;
    removeAndExit(signal);
    return TRUE;
}

}  // namespace

InterruptRequest::InterruptRequest()
{
    // A function-local static runs this once per process, however many objects are made, as a
    // critical section must not be initialised twice.
    static const bool initialised = [] {
        ::InitializeCriticalSection(&g_paths);
        return true;
    }();
    Q_UNUSED(initialised);
    g_signal = 0;
    ::EnterCriticalSection(&g_paths);
    g_file.clear();
    g_folder.clear();
    ::LeaveCriticalSection(&g_paths);
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

InterruptRequest::~InterruptRequest()
{
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    ::EnterCriticalSection(&g_paths);
    g_file.clear();
    g_folder.clear();
    ::LeaveCriticalSection(&g_paths);
}

bool InterruptRequest::requested() { return g_signal != 0; }

int InterruptRequest::signalNumber() { return g_signal; }

int InterruptRequest::exitCode() { return g_signal ? 128 + g_signal : 0; }

void InterruptRequest::removeOnSecondSignal(const QString& file, const QString& folder)
{
    ::EnterCriticalSection(&g_paths);
    g_file = file.isEmpty() ? std::wstring() : WidePath(file);
    g_folder = folder.isEmpty() ? std::wstring() : WidePath(folder);
    ::LeaveCriticalSection(&g_paths);
}
