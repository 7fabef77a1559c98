#pragma once
// Ctrl-C and its kin during a long command of a terminal program. POSIX signals here (SIGINT,
// SIGTERM, SIGHUP); a Windows implementation must do the same from a console control handler
// (CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT).
#include <QString>

// While it lives, the first such signal only asks the work to stop (requested() turns true, the
// program goes on to finish cleanly); a second ends the program at once with 128 + the signal, after
// removing the file and the folder named by removeOnSecondSignal() (a half-written file, never the
// user's). The signals' previous handling comes back when it ends.
class InterruptRequest {
public:
    InterruptRequest();
    ~InterruptRequest();
    InterruptRequest(const InterruptRequest&) = delete;
    InterruptRequest& operator=(const InterruptRequest&) = delete;

    static bool requested();
    // The signal that asked, 0 when none did.
    static int signalNumber();
    // The exit code a program ended by that signal gives: 128 + its number.
    static int exitCode();

    void removeOnSecondSignal(const QString& file, const QString& folder);
};
