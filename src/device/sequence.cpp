#include "sequence.h"

#include "device_error.h"

#include "platform/file_lock.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <memory>

namespace {

constexpr qint64 kMostRead = 4096;  // the number is on the first line
constexpr int kLockWaitMs = 5000;

using FileStep = DeviceFailure::FileStep;

[[noreturn]] void fail(FileStep step, const QString& path, int code, const QString& lineRead = {})
{
    DeviceFailure failure;
    failure.kind = DeviceFailure::Kind::SequenceFile;
    failure.counter.step = step;
    failure.path = QFileInfo(path).absoluteFilePath();
    failure.systemCode = code;
    failure.counter.lineRead = lineRead;
    throw DeviceError(failure);
}

// The file that is read and replaced: the path itself, or the file a symbolic link there names. A
// link is followed only where nobody else could have put it: the user's own link in a folder that
// nobody else may write (in a shared folder another user's link would have the counter written over
// a file of the user's choosing). Each link on the way is checked so.
QString realFile(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < 16; ++hops) {
        const FileStatus at = StatusOf(target, Links::DoNotFollow);
        if (at.type != FileStatus::Type::Link)
            return target;
        if (!at.mine || !CheckPrivateFolder(QFileInfo(target).absolutePath(), Links::Follow).ok())
            fail(FileStep::Link, target, ELOOP);
        target = QFileInfo(target).symLinkTarget();
    }
    fail(FileStep::Open, path, ELOOP);
}

// Removes what a program stopped between writing the counter beside it and renaming it left
// behind: <file>.<process id>.new, a regular file of the user's. Called under the counter's lock,
// which every program holds from writing such a file to renaming it, so none is in use.
void removeLeftovers(const QString& file)
{
    const QFileInfo info(file);
    const QRegularExpression own(QStringLiteral("^%1\\.[0-9]+\\.new$").arg(QRegularExpression::escape(info.fileName())));
    const QDir folder = info.absoluteDir();
    const QStringList names =
        folder.entryList({info.fileName() + QStringLiteral(".*.new")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : names) {
        const QString candidate = folder.filePath(name);
        const FileStatus status = StatusOf(candidate, Links::DoNotFollow);
        if (own.match(name).hasMatch() && status.type == FileStatus::Type::Regular && status.mine)
            QFile::remove(candidate);
    }
}

// The file, locked for this program and still the one the path names; throws when it cannot be.
class SequenceLock {
public:
    explicit SequenceLock(const QString& path) : m_path(path), m_file(path, kLockWaitMs, Access::ReadWrite)
    {
        switch (m_file.failure()) {
        case LockedFile::Failure::None: return;
        case LockedFile::Failure::Open: fail(FileStep::Open, path, m_file.error());
        case LockedFile::Failure::Lock: fail(FileStep::Lock, path, m_file.error());
        }
    }

    // The first 4 KiB: the number is on the first line.
    QByteArray readStart()
    {
        const FileRead read = m_file.read(kMostRead);
        if (read.outcome != FileRead::Outcome::Read && read.outcome != FileRead::Outcome::TooLarge)
            fail(FileStep::Read, m_path, read.error);
        return read.content;
    }
    const FileAttributes& attributes() const { return m_file.attributes(); }
    int overwrite(const QByteArray& content) { return m_file.overwrite(content); }

private:
    QString m_path;
    LockedFile m_file;
};

int toInteger(const QString& text, const QString& path)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!integer.match(text).hasMatch() || !ok)
        fail(FileStep::NotANumber, path, 0, text);
    return value;
}

// Writes the new content beside the file, flushed to disk, and renames it over the file, so a failed
// write leaves the old content in place. The new file gets the old one's mode and, where the system
// lets it, its owner.
void replaceFile(const QString& path, const QByteArray& content, const FileAttributes* old)
{
    const Replacement replaced = ReplaceFileBeside(path, content, old);
    if (replaced.outcome == Replacement::Outcome::NotCreated)
        fail(FileStep::Create, replaced.temporary, replaced.error);
    if (!replaced.ok())
        fail(FileStep::Write, path, replaced.error);
}

// Leaves `next` in the locked counter: in place where the file has the text's size, else replaced.
void writeCounter(SequenceLock& locked, const QString& file, const QString& path, int next)
{
    const QByteArray text = SequenceFileText(next);
    const int written = locked.overwrite(text);
    if (written == 0)
        return;
    if (written != LockedFile::kNotInPlace)
        fail(FileStep::Write, path, written);
    removeLeftovers(file);
    replaceFile(file, text, &locked.attributes());
}

// The record of the numbers sent to each port, locked while it is read and written. Anything that
// goes wrong with it leaves it unused: the counter alone then decides. It is written in place and not
// flushed: every program of the user reads it from the system's cache, also after this one was
// killed; only a stop of the whole machine within the seconds before the system writes it could lose
// the last operation's numbers (a second flush of each operation would cost as much as the counter's).
class SentRecordFile {
public:
    explicit SentRecordFile(const SentRecordPlace& place) : m_place(place)
    {
        if (place.file.isEmpty() || place.port.isEmpty())
            return;
        m_file = std::make_unique<LockedFile>(place.file, kLockWaitMs, Access::ReadWrite);
        if (m_file->failure() == LockedFile::Failure::Open && m_file->error() == ENOENT) {
            create();
            m_file = std::make_unique<LockedFile>(place.file, kLockWaitMs, Access::ReadWrite);
        }
        if (!m_file->isLocked() || !m_file->mine()) {
            m_file.reset();
            return;
        }
        const FileRead read = m_file->read(kMostRead);
        if (read.outcome == FileRead::Outcome::Read)
            m_entries = ParseSentRecord(read.content);
    }

    std::optional<SentRange> sentLast() const { return m_file ? SentTo(m_entries, m_place.port) : std::nullopt; }

    void store(std::optional<SentRange> range)
    {
        if (!m_file)
            return;
        const QByteArray text = FormatSentRecord(WithSent(m_entries, m_place.port, range));
        if (m_file->overwrite(text, false) == LockedFile::kNotInPlace)
            ReplaceWithOwnerOnlyFile(m_place.file, text);
    }

private:
    void create()
    {
        const QString folder = QFileInfo(m_place.file).absolutePath();
        QString failedAt;
        if (StatusOf(folder, Links::DoNotFollow).error == ENOENT && MakeOwnerOnlyFolder(folder, &failedAt) != 0)
            return;
        WriteNewFile(m_place.file, {});
    }

    SentRecordPlace m_place;
    std::unique_ptr<LockedFile> m_file;
    QList<SentEntry> m_entries;
};

// The first line of the file; the first number when it is empty or holds only blanks.
QString firstLine(SequenceLock& locked)
{
    const QByteArray content = locked.readStart();
    qsizetype end = content.size();
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content.at(i) == '\r' || content.at(i) == '\n') {
            end = i;
            break;
        }
    }
    const QString line = QString::fromLatin1(content.left(end));
    return line.trimmed().isEmpty() ? QString::number(kFirstSequence) : line;
}

}  // namespace

SequenceNumbers ReserveSequenceNumbers(int inFile, int count)
{
    SequenceNumbers numbers;
    numbers.first = inFile > kLastSequence || inFile < 0 ? kFirstSequence : inFile;
    numbers.next = numbers.first + qMax(count, 1);
    return numbers;
}

SequenceNumbers ReserveClearOf(int inFile, int count, std::optional<SentRange> sentLast)
{
    const SequenceNumbers numbers = ReserveSequenceNumbers(inFile, count);
    if (!sentLast || numbers.first != sentLast->last)
        return numbers;
    return ReserveSequenceNumbers(sentLast->last + 1, count);
}

QByteArray SequenceFileText(int next)
{
    return QByteArray::number(next).leftJustified(3, ' ') + "\r\n";
}

int NextSequenceNumber(const QString& path, int count, const SentRecordPlace& sent, std::optional<SentRange>* sentBefore)
{
    const QString file = realFile(path);
    SequenceLock locked(file);
    const int inFile = toInteger(firstLine(locked), path);
    SentRecordFile record(sent);
    if (sentBefore)
        *sentBefore = record.sentLast();
    const SequenceNumbers numbers = ReserveClearOf(inFile, count, record.sentLast());
    writeCounter(locked, file, path, numbers.next);
    record.store(SentRange{numbers.first, numbers.next - 1});
    return numbers.first;
}

void CorrectSentRecord(const SentRecordPlace& sent, std::optional<SentRange> range)
{
    SentRecordFile(sent).store(range);
}

bool EnsureSequenceFile(const QString& path)
{
    // Anything of that name, a link too (one that leads nowhere included), is left as it is: no file
    // is ever made where a link points.
    const FileStatus at = StatusOf(path, Links::DoNotFollow);
    if (at.found())
        return false;
    if (at.error != ENOENT)
        fail(FileStep::Open, path, at.error);
    // Made in one step where no name is: of two programs starting at the same moment one makes it,
    // and both then reserve their numbers under its lock.
    const NewFile made = WriteNewFile(path, QByteArray::number(kFirstSequence));
    switch (made.outcome) {
    case NewFile::Outcome::Written: return true;
    case NewFile::Outcome::NameTaken: return false;
    case NewFile::Outcome::NotCreated: fail(FileStep::Create, path, made.error);
    case NewFile::Outcome::NotWritten: fail(FileStep::Write, path, made.error);
    }
    return false;
}
