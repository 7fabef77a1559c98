#pragma once
// The journal that outlives the program: every line of the journal (LineRenderer: the lines the
// journal window and fptool-cli --trace show, secrets masked where the events are made) appended to
// one file a day in the per-user state folder, <UserStateFolder()>/journal/YYYY-MM-DD.log
// ($XDG_STATE_HOME/fptool/journal, ~/.local/state/fptool/journal; on Windows
// %LOCALAPPDATA%\fptool\journal). fptool and fptool-cli both write there, each line as it is complete,
// so that a program that ends by itself loses nothing it already said. The folder is the user's own
// (0700), each file too (0600; on Windows owner-only), taken only when it is a regular file of the
// user's and no link. Day files older than kKeepDays, and the oldest ones while all together are
// larger than kKeepBytes, are removed when a day's file is opened. A journal that cannot be written
// is told once and never stops an operation.
#include "device/line_event.h"
#include "text/line_text.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// <UserStateFolder()>/journal; empty when no home folder can be found.
QString JournalFolder();

// The name of a day's file in the journal folder ("2027-01-04.log"), and the day a name is of (an
// invalid date for any other name: such files are never touched).
QString JournalFileName(const QDate& day);
QDate JournalFileDay(const QString& name);

// A day's file as the folder holds it.
struct JournalDayFile {
    QString name;
    qint64 size = 0;
};

// The rule of removal: the names of the day files to remove, given the folder's day files and today.
// A day more than `keepDays` before today goes; then, oldest first, the days while the files left
// together are larger than `keepBytes`. Today's file (and any of a later day) is never removed.
QStringList JournalFilesToRemove(const QList<JournalDayFile>& files, const QDate& today, int keepDays,
                                 qint64 keepBytes);

// The last `count` lines written to the journal in `folder`, oldest first, from the newest day files
// back (each file read from its end; a file that cannot be read, a link, or another user's file is
// passed over).
QStringList LastJournalLines(const QString& folder, int count);

class DailyJournal {
public:
    static constexpr int kKeepDays = 90;
    static constexpr qint64 kKeepBytes = 50LL * 1024 * 1024;

    // The journal in `folder`, the day taken from `today` at each line (a program running over
    // midnight goes on in the next day's file). Nothing is made or opened before the first line.
    explicit DailyJournal(const QString& folder = JournalFolder(),
                          std::function<QDate()> today = [] { return QDate::currentDate(); });

    // Called once, with the problem in words (JournalFolderProblemText), when the journal cannot be
    // written; afterwards the lines are dropped without a word.
    void onProblem(std::function<void(const QString& problem)> tell);

    // Appends one line (a line feed added).
    void append(const QString& line);

    // A listener that renders the stream (LineWriter) into append().
    LineListeners::Listener listener(OperationWords words);

    QString folder() const;
    // The problem told, empty while the journal is written.
    QString problem() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
