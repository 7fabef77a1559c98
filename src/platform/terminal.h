#pragma once
// The terminal a command-line program runs in: whether a standard stream is one, and a prompt whose
// typing is not shown. POSIX here (isatty, termios, sigaction). A Windows implementation must do the
// same with the console: _isatty / GetConsoleMode to tell a console from a file or a pipe; echo off
// with SetConsoleMode (ENABLE_ECHO_INPUT cleared on the console input handle), and the previous mode
// restored on Ctrl-C, Ctrl-Break or a closed console window by a console control handler
// (SetConsoleCtrlHandler), which then ends the process with the same exit code as below.

#include <QString>

#include <cstdio>

bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();

// One line typed on a Windows console, without its line end, read as wide characters (ReadConsoleW)
// so that every letter comes whole whatever the console's code page; the buffers it leaves are
// zeroed. False at the console's end, and always where standard input is no Windows console (also
// on POSIX): read it as bytes then.
bool ReadConsoleLine(QString* line);

// Writes `text` on a standard stream (stdout, stderr) and flushes it: UTF-8 bytes to a file, a pipe
// or a terminal; on a Windows console wide characters (WriteConsoleW), right in any code page,
// which is left as it was found. False when not all of it could be written. Every program's text
// for its streams goes through here.
bool WriteText(FILE* stream, const QString& text);

// While it lives, a terminal on standard input does not show what is typed. The terminal's previous
// settings come back when it ends, and also when a signal ends the program meanwhile (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT, SIGTSTP): then a line end goes to standard error and the program ends at
// once with 128 + the signal. The signals' previous handling comes back when it ends. Does nothing
// when standard input is no terminal. One at a time.
class QuietTerminal {
public:
    QuietTerminal();
    ~QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    bool m_quiet = false;
};
