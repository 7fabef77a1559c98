/*
 * Stores the last chosen port as a small text file in the user's state folder and reads it back at
 * a later start. Reading and writing take the folder from UserStateFolder and put it to the same
 * PrivateFolderProblem test before the file in it is touched. The checks give a reason in
 * mid-sentence form, and notReadText or notKeptText wraps it into the sentence the caller gets.
 * Nothing is kept in memory between calls.
 */
#include "port_memory.h"

#include "device/control_characters.h"

#include <QCoreApplication>

#include "platform/account.h"
#include "platform/files.h"
#include "platform/ownership.h"
#include "text/system_errors.h"
#include "text/fix_commands.h"

#include <QDir>
#include <QList>

#include <cerrno>

namespace {

// What is said about the settings' files and folders: the context of these texts in the catalogs.
struct Settings {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

}  // namespace


namespace {

constexpr char kFileName[] = "port";
constexpr qint64 kReadLimit = 4096;  // two short lines

QString filePath(const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(kFileName)); }

}  // namespace

// A link gets the same answer as a plain file, "not a folder", because the check looks at the link
// itself and not at its target.
QString PrivateFolderProblem(const QString& folder)
{
    using Verdict = PrivateFolderCheck::Verdict;
    const PrivateFolderCheck check = CheckPrivateFolder(folder, Links::DoNotFollow);
    switch (check.verdict) {
    case Verdict::Private: return {};
    case Verdict::Missing:
    case Verdict::Unreadable:
        return Settings::tr("папката %1 не може да се провери: %2").arg(folder, SystemErrorWords(check.error));
    case Verdict::NotAFolder:
    case Verdict::Link: return Settings::tr("%1 не е папка").arg(folder);
    case Verdict::OthersOwnIt: return Settings::tr("папката %1 му припаѓа на друг корисник").arg(folder);
    case Verdict::OthersMayWrite:
        return Settings::tr("папката %1 можат да ја менуваат и други корисници (поправете ја со „%2“)")
            .arg(QDir::toNativeSeparators(folder), OwnerOnlyCommand(folder, true));
    }
    return {};
}

namespace {

// The reason stands in mid-sentence and must come without a full stop, since the sentence adds its
// own.
QString notReadText(const QString& reason)
{
    return Settings::tr("Последниот избран порт не може да се прочита: %1.").arg(reason);
}

QString notKeptText(const QString& reason)
{
    return Settings::tr("Изборот на порт не е запаметен за следното пуштање: %1.").arg(reason);
}

}  // namespace

QString UserStateFolder()
{
    // An empty base must stay empty: with "/fptool" added to it, the path would point to a folder
    // at the root of the file system.
    const QString base = UserBaseFolder("XDG_STATE_HOME", ".local/state");
    return base.isEmpty() ? QString() : QDir::cleanPath(base + QStringLiteral("/fptool"));
}

RememberedPort ReadRememberedPort()
{
    RememberedPort remembered;
    const QString folder = UserStateFolder();
    // This test has to come before PrivateFolderProblem, which words a missing folder as a
    // problem; on a first start that would show a complaint about nothing.
    if (folder.isEmpty() || StatusOf(folder, Links::DoNotFollow).error == ENOENT)
        return remembered;  // nothing was ever kept
    if (const QString problem = PrivateFolderProblem(folder); !problem.isEmpty()) {
        remembered.problem = notReadText(problem);
        return remembered;
    }
    const QString path = filePath(folder);
    RegularFile file(path, Links::DoNotFollow);
    switch (file.opening().outcome) {
    case FileRead::Outcome::Read: break;
    case FileRead::Outcome::Missing: return remembered;
    case FileRead::Outcome::NotRegular:
    case FileRead::Outcome::TooLarge:
        remembered.problem = notReadText(Settings::tr("%1 не е обична датотека").arg(path));
        return remembered;
    case FileRead::Outcome::Failed:
        remembered.problem = notReadText(QStringLiteral("%1: %2").arg(path, SystemErrorWords(file.opening().error)));
        return remembered;
    }
    // Only the user's own file is taken: the port it names is opened.
    if (!file.status().mine || file.status().othersMayWrite) {
        remembered.problem = notReadText(Settings::tr("%1 не е само ваша датотека: избришете ја").arg(path));
        return remembered;
    }
    // A file over the limit is refused whole, so that a cut-off line is never taken for a port or
    // a speed.
    const FileRead read = file.read(kReadLimit);
    if (read.outcome != FileRead::Outcome::Read) {
        remembered.problem = notReadText(read.outcome == FileRead::Outcome::TooLarge
                                             ? Settings::tr("%1 е преголема").arg(path)
                                             : QStringLiteral("%1: %2").arg(path, SystemErrorWords(read.error)));
        return remembered;
    }

    QString name;
    qint32 baudRate = kDefaultBaudRate;
    // For "baud=19200" the sign is at 4, so the key is "baud" and the value "19200". A line
    // without the sign (-1) or with nothing before it (0) is skipped, as is the empty piece after
    // the last line break. When "port" stands twice, the later line wins.
    for (const QByteArray& line : read.content.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (equals <= 0)
            continue;
        if (key == "port")
            name = QString::fromUtf8(value);
        else if (key == "baud" && IsDeviceBaudRate(value.toInt()))
            baudRate = value.toInt();
    }
    // Name and speed are joined only after the loop, so the order of the lines does not matter.
    // The name is tested again as in RememberPort, because the file may have been edited by hand.
    if (!name.isEmpty() && !HasControlCharacter(name))
        remembered.port = ParseLineAddress(name, baudRate);
    return remembered;
}

QString RememberPort(const LineAddress& port)
{
    // A line break in the name would end its line early: "a\nbaud=9600" would be read back as port
    // "a" with a speed line of its own.
    if (port.name.isEmpty() || HasControlCharacter(port.name))
        return notKeptText(Settings::tr("името на портот не може да се запише"));
    const QString folder = UserStateFolder();
    if (folder.isEmpty())
        return notKeptText(Settings::tr("не се најде домашната папка (поставете HOME или XDG_STATE_HOME)"));
    QString failedAt;
    if (const int error = MakeOwnerOnlyFolder(folder, &failedAt))
        return notKeptText(Settings::tr("папката %1 не може да се направи: %2").arg(failedAt, SystemErrorWords(error)));
    // A folder that was there already may be a link or belong to another user, so it is checked
    // after the making too. It is the reader's own test, so no choice is written where the next
    // start would refuse to read it.
    if (const QString problem = PrivateFolderProblem(folder); !problem.isEmpty())
        return notKeptText(problem);
    // Written whole beside the file (owner-only), then renamed over it in one step.
    const QString path = filePath(folder);
    // The keys and the UTF-8 name must match what ReadRememberedPort looks for.
    const QByteArray content = "port=" + port.name.toUtf8() + "\nbaud=" + QByteArray::number(port.baudRate) + '\n';
    const Replacement kept = ReplaceWithOwnerOnlyFile(path, content);
    return kept.ok() ? QString() : notKeptText(QStringLiteral("%1: %2").arg(path, SystemErrorWords(kept.error)));
}
