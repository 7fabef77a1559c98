#include "daily_journal.h"

#include "platform/files.h"
#include "port_memory.h"
#include "text/system_errors.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qint64 kTailBytes = 512 * 1024;  // read from the end of a day's file for its last lines

// Why a day's file could not be opened, in words for the middle of a sentence.
QString openingReason(AppendFile::Opening opening, int error)
{
    switch (opening) {
    case AppendFile::Opening::Opened: return {};
    case AppendFile::Opening::Link: return JournalNotWrittenReason(JournalReason::Link);
    case AppendFile::Opening::NotRegular: return JournalNotWrittenReason(JournalReason::NotRegular);
    case AppendFile::Opening::NotMine: return JournalNotWrittenReason(JournalReason::NotMine);
    case AppendFile::Opening::Failed: return SystemErrorWords(error);
    }
    return {};
}

void removeOldFiles(const QString& folder, const QDate& today)
{
    QList<JournalDayFile> files;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (JournalFileDay(entry.fileName()).isValid())
            files.append({entry.fileName(), entry.isSymLink() ? 0 : entry.size()});
    }
    for (const QString& name : JournalFilesToRemove(files, today, DailyJournal::kKeepDays, DailyJournal::kKeepBytes))
        QFile::remove(QDir(folder).filePath(name));  // a link is removed itself, never what it leads to
}

}  // namespace

QString JournalFolder()
{
    const QString state = UserStateFolder();
    return state.isEmpty() ? QString() : QDir(state).filePath(QStringLiteral("journal"));
}

QString JournalFileName(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"); }

QDate JournalFileDay(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})\\.log$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

QStringList JournalFilesToRemove(const QList<JournalDayFile>& files, const QDate& today, int keepDays, qint64 keepBytes)
{
    QList<JournalDayFile> kept;
    QStringList removed;
    for (const JournalDayFile& file : files) {
        const QDate day = JournalFileDay(file.name);
        if (!day.isValid())
            continue;
        if (day < today.addDays(-keepDays))
            removed << file.name;
        else
            kept << file;
    }
    // Oldest first: the names sort as their days do.
    std::sort(kept.begin(), kept.end(), [](const JournalDayFile& a, const JournalDayFile& b) { return a.name < b.name; });
    qint64 total = 0;
    for (const JournalDayFile& file : kept)
        total += file.size;
    for (const JournalDayFile& file : kept) {
        if (total <= keepBytes || JournalFileDay(file.name) >= today)
            break;
        removed << file.name;
        total -= file.size;
    }
    return removed;
}

QStringList LastJournalLines(const QString& folder, int count)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (JournalFileDay(name).isValid())
            names << name;
    }
    QStringList lines;  // newest first while gathering
    for (auto name = names.crbegin(); name != names.crend() && lines.size() < count; ++name) {
        // Only the day files the journal wrote: no link is followed out of the folder.
        const QString path = QDir(folder).filePath(*name);
        const FileStatus status = StatusOf(path, Links::DoNotFollow);
        if (status.type != FileStatus::Type::Regular || !status.mine)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const qint64 from = qMax<qint64>(0, file.size() - kTailBytes);
        file.seek(from);
        QList<QByteArray> fileLines = file.readAll().split('\n');
        if (!fileLines.isEmpty() && fileLines.last().isEmpty())
            fileLines.removeLast();
        if (from > 0 && !fileLines.isEmpty())
            fileLines.removeFirst();  // cut at its start
        for (auto line = fileLines.crbegin(); line != fileLines.crend() && lines.size() < count; ++line)
            lines << QString::fromUtf8(*line);
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

struct DailyJournal::State {
    QString folder;
    std::function<QDate()> today;
    std::function<void(const QString&)> tell;
    std::unique_ptr<AppendFile> file;
    QDate fileDay;
    QString problem;

    void fail(const QString& path, const QString& reason)
    {
        file.reset();
        problem = JournalNotWrittenText(path, reason);
        if (tell)
            tell(problem);
    }

    // The day's file open, or false (the problem told once).
    bool open(const QDate& day)
    {
        if (!problem.isEmpty())
            return false;
        if (file && fileDay == day)
            return true;
        file.reset();
        if (folder.isEmpty()) {
            fail(QStringLiteral("journal"), JournalNotWrittenReason(JournalReason::NoHome));
            return false;
        }
        QString failedAt;
        if (const int error = MakeOwnerOnlyFolder(folder, &failedAt)) {
            fail(failedAt, SystemErrorWords(error));
            return false;
        }
        if (const QString reason = PrivateFolderProblem(folder); !reason.isEmpty()) {
            fail(folder, reason);
            return false;
        }
        removeOldFiles(folder, day);
        const QString path = QDir(folder).filePath(JournalFileName(day));
        auto opened = std::make_unique<AppendFile>(path);
        if (opened->opening() != AppendFile::Opening::Opened) {
            fail(path, openingReason(opened->opening(), opened->error()));
            return false;
        }
        file = std::move(opened);
        fileDay = day;
        return true;
    }

    void append(const QString& line)
    {
        const QDate day = today();
        if (!open(day))
            return;
        if (!file->append(line.toUtf8() + '\n'))
            fail(QDir(folder).filePath(JournalFileName(day)), SystemErrorWords(file->error()));
    }
};

DailyJournal::DailyJournal(const QString& folder, std::function<QDate()> today) : m_state(std::make_shared<State>())
{
    m_state->folder = folder;
    m_state->today = std::move(today);
}

void DailyJournal::onProblem(std::function<void(const QString& problem)> tell) { m_state->tell = std::move(tell); }

void DailyJournal::append(const QString& line) { m_state->append(line); }

LineListeners::Listener DailyJournal::listener(OperationWords words)
{
    return LineWriter(std::move(words), [state = m_state](const QString& line) { state->append(line); });
}

QString DailyJournal::folder() const { return m_state->folder; }

QString DailyJournal::problem() const { return m_state->problem; }
