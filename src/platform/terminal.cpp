#include "terminal.h"

#include <csignal>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's settings from before the quiet prompt, for the signal handler: it may call only
// async-signal-safe functions.
termios g_savedTerminal {};
volatile sig_atomic_t g_terminalQuiet = 0;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};
struct sigaction g_previous[std::size(kEndingSignals)] {};

extern "C" void restoreTerminalAndExit(int signal)
{
    if (g_terminalQuiet)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerminal);
    const char lineEnd = '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, &lineEnd, 1);
    ::_exit(128 + signal);
}

}  // namespace

bool StandardInputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

bool ReadConsoleLine(QString*) { return false; }  // a terminal gives bytes

bool WriteText(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const bool all = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && all;
}

QuietTerminal::QuietTerminal()
{
    if (::tcgetattr(STDIN_FILENO, &g_savedTerminal) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = restoreTerminalAndExit;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        ::sigaction(kEndingSignals[i], &action, &g_previous[i]);
    // Set before echo goes off, so that a signal in between still restores the settings. m_quiet
    // tells the destructor that there is something to undo.
    g_terminalQuiet = 1;
    m_quiet = true;
    // Echo alone changes; line editing and the signal keys stay as they were. TCSAFLUSH also
    // discards input typed before the prompt.
    termios quiet = g_savedTerminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
}

QuietTerminal::~QuietTerminal()
{
    if (!m_quiet)
        return;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_savedTerminal);
    // The settings are back before the flag and the handlers go, so a signal meanwhile does not
    // leave echo off.
    g_terminalQuiet = 0;
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        ::sigaction(kEndingSignals[i], &g_previous[i], nullptr);
}
