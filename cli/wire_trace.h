#pragma once
// fptool-cli's --trace: the journal's lines (LineRenderer, the same as fptool's journal) on standard
// error as they are complete: each operation's heading, its frames decoded (secrets masked where the
// exchange made the events), and its outcome. The operations are named by the command run. The
// logging category fptool.wire gets the same lines, and so does the day's journal in the per-user
// state folder (DailyJournal), whether --trace is given or not. One object per run of the program.
#include "settings/daily_journal.h"
#include "text/line_text.h"

struct Link;

// fptool-cli's names of the operations: the command that runs them ("x-report", "ports --probe").
OperationWords CliOperationWords();

class WireTrace {
public:
    // With writeTrace, the lines go to stderr.
    explicit WireTrace(bool writeTrace);
    WireTrace(const WireTrace&) = delete;
    WireTrace& operator=(const WireTrace&) = delete;

    // Listens to every operation run on this link (its listeners made when it has none). A day's
    // journal that cannot be written is told once on stderr; the operation goes on.
    void attach(Link& link) const;

private:
    bool m_writeTrace = false;
    mutable DailyJournal m_journal;
};
