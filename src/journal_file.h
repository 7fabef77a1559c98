#pragma once
// fptool --journal FILE: the lines of the journal (LineRenderer) appended to FILE as they happen, so
// that a record of the line outlives the run.
#include "text/line_text.h"

#include <QString>

#include <memory>

class JournalFile {
public:
    // Opens `path` at its end (AppendFile: no link followed, made 0600 when missing, only the user's
    // own regular file). problem() says why it could not be, and what to do.
    explicit JournalFile(const QString& path);

    QString problem() const { return m_problem; }

    // A listener that appends each line, as it is complete, with a line feed. A write that fails is
    // told once on standard error, and nothing more is written; the operations go on.
    LineListeners::Listener listener(OperationWords words) const;

private:
    QString m_path;
    std::shared_ptr<AppendFile> m_file;
    QString m_problem;
};
