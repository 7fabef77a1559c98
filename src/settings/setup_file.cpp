#include "setup_file.h"

#include <QCoreApplication>

#include "platform/files.h"
#include "text/system_errors.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QVariant>

namespace {

// What is said about the settings' files and folders: the context of these texts in the catalogs.
struct Settings {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

}  // namespace


namespace {

constexpr qint64 kReadLimit = 64 * 1024;

// The file's lines, one byte per character (the file is in a single-byte code page and only ASCII
// values are compared). A line ends at LF; a CR right before it belongs to the line end. The file is
// opened without blocking (a FIFO in its place must not hang the program) and must be a regular file.
QList<QByteArray> readLines(const QString& path)
{
    const QString shown = QFileInfo(path).absoluteFilePath();
    RegularFile file(path);
    switch (file.opening().outcome) {
    case FileRead::Outcome::Read:
    case FileRead::Outcome::TooLarge: break;
    case FileRead::Outcome::Missing:
        throw SetupFileError(Settings::tr("Нема датотека %1. fptool ја бара setup.ini во папката од која е пуштен; "
                                            "пуштете го од папката со setup.ini или ставете ја таму, или пуштете го "
                                            "со „fptool --user-folder“: така работи во своја папка, која сам ја прави "
                                            "заедно со setup.ini.")
                                 .arg(shown));
    case FileRead::Outcome::NotRegular:
        throw SetupFileError(Settings::tr("Не може да се прочита %1: %2")
                                 .arg(shown, file.opening().folder ? Settings::tr("тоа е папка")
                                                                   : Settings::tr("не е обична датотека")));
    case FileRead::Outcome::Failed:
        throw SetupFileError(Settings::tr("Не може да се отвори %1: %2").arg(shown, SystemErrorWords(file.opening().error)));
    }
    FileRead read = file.read(kReadLimit);
    if (read.outcome == FileRead::Outcome::Failed)
        throw SetupFileError(Settings::tr("Не може да се прочита %1: %2").arg(shown, SystemErrorWords(read.error)));
    if (read.outcome == FileRead::Outcome::TooLarge) {
        // Only the first part counts; the line that the limit cuts off is not read.
        read.content.truncate(read.content.lastIndexOf('\n') + 1);
    }
    const QByteArray& content = read.content;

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

// Characters 3 and 4 of an "L:" line, trimmed, against "DA".
bool loginRequired(const QByteArray& line) { return trimmedValue(line.mid(2, 2)) == QLatin1String("DA"); }

// At most 20 characters after "Language:", trimmed, against the languages' names.
ProgramLanguage languageOf(const QByteArray& line) { return LanguageNamed(trimmedValue(line.mid(9, 20))); }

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
            settings.loginRequired = loginRequired(line);
        if (line.startsWith("Language:"))
            settings.language = languageOf(line);
    }
    return settings;
}

bool ReadExitLoginRequired(const QString& path)
{
    for (const QByteArray& line : readLines(path)) {
        if (line.startsWith("L:"))
            return loginRequired(line);
    }
    return false;
}

void HandSetupToFirstShowing(QObject* window, const SetupSettings& setup)
{
    window->setProperty(kStartupSetupProperty, QVariantList{setup.loginRequired, int(setup.language)});
}

SetupSettings ReadSetupFileForShowing(QObject* window)
{
    const QVariant handed = window->property(kStartupSetupProperty);
    if (!handed.isValid())
        return ReadSetupFile();
    window->setProperty(kStartupSetupProperty, QVariant());  // used once
    const QVariantList values = handed.toList();
    return SetupSettings{values.value(0).toBool(), ProgramLanguage(values.value(1).toInt())};
}

void UseLanguageOfFolder(const QString& folder)
{
    ProgramLanguage language = ProgramLanguage::Macedonian;
    if (!folder.isEmpty()) {
        try {
            language = ReadSetupFile(QDir(folder).filePath(QStringLiteral("setup.ini"))).language;
        } catch (const SetupFileError&) {
        }
    }
    UseProgramLanguage(language);
}
