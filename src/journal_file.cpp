#include "journal_file.h"
#include "platform/terminal.h"

#include <cstdio>

JournalFile::JournalFile(const QString& path) : m_path(path), m_file(std::make_shared<AppendFile>(path))
{
    m_problem = JournalFileProblemText(path, m_file->opening(), m_file->error());
}

LineListeners::Listener JournalFile::listener(OperationWords words) const
{
    return LineWriter(std::move(words), [file = m_file, path = m_path](const QString& line) {
        if (!file->isOpen())
            return;
        if (!file->append(line.toUtf8() + '\n')) {
            WriteText(stderr, JournalFileWriteFailedText(path, file->error()) + u'\n');
            file->close();  // nothing more is written
        }
    });
}
