#include "user_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        const QString dir = QFile::decodeName(found->pw_dir);
        if (QDir::isAbsolutePath(dir))
            return dir;
    }
    return {};
}

QString noHomeProblem()
{
    return QStringLiteral("Не може да се најде домашната папка за работната папка на fptool: "
                          "поставете HOME или XDG_DATA_HOME на апсолутна патека.");
}

QString cannotMakeProblem(const QString& path, const QString& reason)
{
    return QStringLiteral("Не може да се направи работната папка %1: %2. Проверете ги правата на папките над неа, "
                          "или поставете XDG_DATA_HOME на папка во која може да се пишува.")
        .arg(path, reason);
}

bool fail(QString* problem, const QString& text)
{
    if (problem)
        *problem = text;
    return false;
}

// 0 for a folder (links followed), EEXIST for something else of that name, else the error of stat().
int folderState(const QByteArray& path)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return errno;
    return S_ISDIR(st.st_mode) ? 0 : EEXIST;
}

bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

QString UserWorkFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(base)) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return {};
        base = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(base + QStringLiteral("/fptool"));
}

bool MakeUserWorkFolder(QString* problem)
{
    const QString path = UserWorkFolder();
    if (path.isEmpty())
        return fail(problem, noHomeProblem());
    const QByteArray native = QFile::encodeName(path);

    const int state = folderState(native);
    if (state == 0)
        return true;
    if (state == EEXIST)
        return fail(problem, QStringLiteral("%1 не е папка, а fptool ја користи како своја работна папка: "
                                            "преименувајте ја или отстранете ја таа датотека.")
                                 .arg(path));
    if (state != ENOENT)
        return fail(problem, cannotMakeProblem(path, systemError(state)));

    // Missing parents (~/.local/share on a new account) are made 0700 as well, as the XDG rule asks.
    const QString parent = QFileInfo(path).path();
    const QStringList parts = parent.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString partial;
    for (const QString& part : parts) {
        partial += QLatin1Char('/') + part;
        const QByteArray partialNative = QFile::encodeName(partial);
        if (::mkdir(partialNative.constData(), 0700) == 0 || errno == EEXIST)
            continue;
        const int error = errno;
        if (folderState(partialNative) != 0)  // a read-only folder above may answer EROFS or EACCES
            return fail(problem, cannotMakeProblem(path, QStringLiteral("%1: %2").arg(partial, systemError(error))));
    }
    if (::mkdir(native.constData(), 0700) != 0) {
        const int mkdirError = errno;
        if (mkdirError == EEXIST && folderState(native) == 0)
            return true;  // made meanwhile by another start
        return fail(problem, cannotMakeProblem(path, systemError(mkdirError)));
    }
    // The umask may have taken bits away: the folder is its owner's, whole.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::fchmod(fd, 0700) != 0) {
        const int chmodError = errno;
        if (fd >= 0)
            ::close(fd);
        return fail(problem, cannotMakeProblem(path, systemError(chmodError)));
    }
    ::close(fd);
    return true;
}

QByteArray DefaultSetupFileContent()
{
    // "L:DA" would put the login window in front; "Language:English" would switch the captions.
    return QByteArrayLiteral("L:NE\nLanguage:Macedonian\n");
}

bool WriteDefaultSetupFile(const QString& folder, QString* problem)
{
    const QString path = QDir(folder).filePath(QStringLiteral("setup.ini"));
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST)
        return true;  // the user's own, whatever it holds
    if (fd < 0)
        return fail(problem, QStringLiteral("Не може да се направи %1: %2. Ставете таму setup.ini сами "
                                            "(на пример со редовите L:NE и Language:Macedonian).")
                                 .arg(path, systemError(errno)));
    const bool written = writeAll(fd, DefaultSetupFileContent()) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(native.constData());  // no half-written settings
        return fail(problem, QStringLiteral("Не може да се запише %1: %2. Ослободете простор на дискот и "
                                            "пуштете го fptool повторно.")
                                 .arg(path, systemError(error)));
    }
    return true;
}

bool EnterUserWorkFolder(QString* problem)
{
    if (!MakeUserWorkFolder(problem))
        return false;
    const QString path = UserWorkFolder();
    if (!WriteDefaultSetupFile(path, problem))
        return false;
    if (::chdir(QFile::encodeName(path).constData()) != 0)
        return fail(problem, QStringLiteral("Не може да се влезе во работната папка %1: %2. Проверете ги нејзините права.")
                                 .arg(path, systemError(errno)));
    return true;
}
