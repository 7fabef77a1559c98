#include "sequence.h"

#include "device_error.h"

#include "platform/file_lock.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

namespace {

constexpr qint64 kMostRead = 4096;  // the number is on the first line
constexpr int kLockWaitMs = 5000;

using FileStep = DeviceFailure::FileStep;

[[noreturn]] void fail(FileStep step, const QString& path, int code, const QString& lineRead = {})
{
    DeviceFailure failure;
    failure.kind = DeviceFailure::Kind::SequenceFile;
    failure.fileStep = step;
    failure.path = QFileInfo(path).absoluteFilePath();
    failure.systemCode = code;
    failure.lineRead = lineRead;
    throw DeviceError(failure);
}

// The file that is read and replaced: the target of a symbolic link, the path itself otherwise.
QString realFile(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < 16 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

// The file, locked for this program and still the one the path names; throws when it cannot be.
class SequenceLock {
public:
    explicit SequenceLock(const QString& path) : m_path(path), m_file(path, kLockWaitMs)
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

private:
    QString m_path;
    LockedFile m_file;
};

int toInteger(const QString& text, const QString& path)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?[0-9]+$"));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!integer.match(text).hasMatch() || !ok)
        fail(FileStep::NotANumber, path, 0, text);
    return value;
}

// Writes the new content beside the file and renames it over the file, so a failed write leaves the
// old content in place. The new file gets the old one's mode and, where the system lets it, its owner.
// No sync to disk: the counter is not worth a disk flush per operation.
void replaceFile(const QString& path, const QByteArray& content, const FileAttributes* old)
{
    const Replacement replaced = ReplaceFileBeside(path, content, old);
    if (replaced.outcome == Replacement::Outcome::NotCreated)
        fail(FileStep::Create, replaced.temporary, replaced.error);
    if (!replaced.ok())
        fail(FileStep::Write, path, replaced.error);
}

// The first line of the file; the first number when it is empty.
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
    return line.isEmpty() ? QString::number(kFirstSequence) : line;
}

}  // namespace

SequenceNumbers ReserveSequenceNumbers(int inFile, int count)
{
    SequenceNumbers numbers;
    numbers.first = inFile > kLastSequence || inFile < 0 ? kFirstSequence : inFile;
    numbers.next = numbers.first + qMax(count, 1);
    return numbers;
}

int NextSequenceNumber(const QString& path, int count)
{
    const QString file = realFile(path);
    SequenceLock locked(file);
    const SequenceNumbers numbers = ReserveSequenceNumbers(toInteger(firstLine(locked), path), count);
    replaceFile(file, QByteArray::number(numbers.next) + "\r\n", &locked.attributes());
    return numbers.first;
}

void EnsureSequenceFile(const QString& path)
{
    const QString file = realFile(path);
    if (!QFileInfo::exists(file))
        replaceFile(file, QByteArray::number(kFirstSequence), nullptr);
}
