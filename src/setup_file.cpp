#include "setup_file.h"

#include <QFile>
#include <QList>

namespace {

// The file's lines, one byte per character (the file is in a single-byte code page and only ASCII
// values are compared). A line ends at LF; a CR right before it belongs to the line end.
QList<QByteArray> readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SetupFileError(QStringLiteral("Не може да се отвори %1: %2").arg(path, file.errorString()));
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw SetupFileError(QStringLiteral("Не може да се прочита %1: %2").arg(path, file.errorString()));
    file.close();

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
