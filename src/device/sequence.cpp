#include "sequence.h"

#include "device_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString fileError(const char* what, const QFileDevice& file)
{
    return QStringLiteral("%1 \"%2\". %3")
        .arg(QLatin1String(what), QFileInfo(file.fileName()).absoluteFilePath(), file.errorString());
}

QString readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw DeviceError(QStringLiteral("Cannot open file \"%1\". The file does not exist")
                              .arg(QFileInfo(path).absoluteFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        throw DeviceError(fileError("Cannot open file", file));
    const QByteArray content = file.readAll();
    qsizetype end = content.size();
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content.at(i) == '\r' || content.at(i) == '\n') {
            end = i;
            break;
        }
    }
    return QString::fromLatin1(content.left(end));
}

int toInteger(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?[0-9]+$"));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!integer.match(text).hasMatch() || !ok)
        throw DeviceError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

// Writes the new content beside the file and renames it over the file, so a failed write leaves
// the old content in place. No sync to disk: the counter is not worth a disk flush per operation.
void replaceFile(const QString& path, const QByteArray& content)
{
    QFile file(QStringLiteral("%1.%2.new").arg(path).arg(QCoreApplication::applicationPid()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw DeviceError(fileError("Cannot create file", file));
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written || ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString reason = written ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        file.remove();
        throw DeviceError(QStringLiteral("Cannot write file \"%1\". %2").arg(QFileInfo(path).absoluteFilePath(), reason));
    }
}

}  // namespace

int NextSequenceNumber(const QString& path)
{
    QString line = readFirstLine(path);
    if (line.isEmpty())
        line = QStringLiteral("32");
    int v = toInteger(line);
    // Above the normal range the counter starts again; a negative number has no byte form
    // in a frame, so it starts again too. Small non-negative numbers are kept.
    if (v > kLastSequence || v < 0)
        v = kFirstSequence;

    replaceFile(path, QByteArray::number(v + 1) + "\r\n");
    return v;
}

void EnsureSequenceFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        replaceFile(path, "32");
}
