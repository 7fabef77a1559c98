/*
 * The constructor routes three signals to one handler and keeps the dispositions it replaces,
 * which the destructor puts back. Handler and queries meet in file-level state: a flag holding the
 * first signal's number and two byte buffers that removeOnSecondSignal() fills for the handler to
 * read when another signal arrives.
 */
#include "interrupt.h"

#include <QFile>

#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
volatile sig_atomic_t g_signal = 0;
// Paths kept as bytes, for the handler: it may call only async-signal-safe functions.
char g_file[PATH_MAX] = {};
char g_folder[PATH_MAX] = {};
struct sigaction g_previous[std::size(kSignals)] {};

extern "C" void onInterrupt(int signal)
{
    // Any later signal counts as the second, also one of another kind: SIGINT and then SIGTERM
    // (15) exits with 143.
    if (g_signal == 0) {
        g_signal = signal;
        return;
    }
    if (g_file[0])
        ::unlink(g_file);
    // rmdir takes only an empty folder, so the file has to go first.
    if (g_folder[0])
        ::rmdir(g_folder);
    ::_exit(128 + signal);
}

void keep(char (&buffer)[PATH_MAX], const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    // size() leaves out the terminating zero, so PATH_MAX bytes would not fit. Such a path is
    // dropped whole, since a shortened one could name something else.
    if (bytes.size() >= PATH_MAX) {
        buffer[0] = 0;
        return;
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()) + 1);
}

}  // namespace

InterruptRequest::InterruptRequest()
{
    g_signal = 0;
    g_file[0] = g_folder[0] = 0;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

InterruptRequest::~InterruptRequest()
{
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_file[0] = g_folder[0] = 0;
}

bool InterruptRequest::requested() { return g_signal != 0; }

int InterruptRequest::signalNumber() { return g_signal; }

int InterruptRequest::exitCode() { return g_signal ? 128 + g_signal : 0; }

void InterruptRequest::removeOnSecondSignal(const QString& file, const QString& folder)
{
    // Blocked while the paths change, so that the handler never sees half of one.
    sigset_t block, old;
    sigemptyset(&block);
    for (const int s : kSignals)
        sigaddset(&block, s);
    ::sigprocmask(SIG_BLOCK, &block, &old);
    keep(g_file, file);
    keep(g_folder, folder);
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
}
