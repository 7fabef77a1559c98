#include "setup_file.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kReadLimit = 64 * 1024;

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The file's lines, one byte per character (the file is in a single-byte code page and only ASCII
// values are compared). A line ends at LF; a CR right before it belongs to the line end. The file is
// opened without blocking (a FIFO in its place must not hang the program) and must be a regular file.
QList<QByteArray> readLines(const QString& path)
{
    const QString shown = QFileInfo(path).absoluteFilePath();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && errno == ENOENT)
        throw SetupFileError(QStringLiteral("Нема датотека %1. fptool ја бара setup.ini во папката од која е пуштен; "
                                            "пуштете го од папката со setup.ini или ставете ја таму.")
                                 .arg(shown));
    if (fd < 0)
        throw SetupFileError(QStringLiteral("Не може да се отвори %1: %2").arg(shown, systemError()));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString reason = S_ISDIR(st.st_mode) ? QStringLiteral("тоа е папка") : QStringLiteral("не е обична датотека");
        ::close(fd);
        throw SetupFileError(QStringLiteral("Не може да се прочита %1: %2").arg(shown, reason));
    }
    QByteArray content(kReadLimit + 1, '\0');
    qsizetype total = 0;
    while (total < content.size()) {
        const ssize_t n = ::read(fd, content.data() + total, static_cast<size_t>(content.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const QString reason = systemError();
            ::close(fd);
            throw SetupFileError(QStringLiteral("Не може да се прочита %1: %2").arg(shown, reason));
        }
        if (n == 0)
            break;
        total += n;
    }
    ::close(fd);
    content.truncate(total);
    if (total > kReadLimit) {
        // Only the first part counts; the line that the limit cuts off is not read.
        content.truncate(kReadLimit);
        const qsizetype lastBreak = content.lastIndexOf('\n');
        content.truncate(lastBreak + 1);
    }

    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the line break of the last line ends no further line
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// Removes blanks and control characters from both ends.
QString trimmedValue(const QByteArray& bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= ' ')
        --end;
    return QString::fromLatin1(bytes.mid(begin, end - begin));
}

QString loginValue(const QByteArray& line) { return trimmedValue(line.mid(2, 2)); }

// The window property that holds the start-up reading until the window's first showing.
constexpr char kStartupSetupProperty[] = "fptoolStartupSetup";

}  // namespace

SetupSettings ReadSetupFile(const QString& path)
{
    SetupSettings settings;
    for (const QByteArray& line : readLines(path)) {
        if (line.isEmpty())
            break;
        if (line.startsWith("L:"))
            settings.login = loginValue(line);
        if (line.startsWith("Language:"))
            settings.language = trimmedValue(line.mid(9, 20));
    }
    return settings;
}

QString ReadExitLoginValue(const QString& path)
{
    for (const QByteArray& line : readLines(path)) {
        if (line.startsWith("L:"))
            return loginValue(line);
    }
    return {};
}

void HandSetupToFirstShowing(QObject* window, const SetupSettings& setup)
{
    window->setProperty(kStartupSetupProperty, QStringList{setup.login, setup.language});
}

SetupSettings ReadSetupFileForShowing(QObject* window)
{
    const QVariant handed = window->property(kStartupSetupProperty);
    if (!handed.isValid())
        return ReadSetupFile();
    window->setProperty(kStartupSetupProperty, QVariant());  // used once
    const QStringList values = handed.toStringList();
    return SetupSettings{values.value(0), values.value(1)};
}
