#include "user_folder.h"

#include "platform/account.h"
#include "platform/files.h"

#include <QDir>

#include <cerrno>

namespace {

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

}  // namespace

QString UserWorkFolder()
{
    const QString base = UserBaseFolder("XDG_DATA_HOME", ".local/share");
    return base.isEmpty() ? QString() : QDir::cleanPath(base + QStringLiteral("/fptool"));
}

bool MakeUserWorkFolder(QString* problem)
{
    const QString path = UserWorkFolder();
    if (path.isEmpty())
        return fail(problem, noHomeProblem());

    const FileStatus state = StatusOf(path);
    if (state.isFolder())
        return true;
    if (state.found())
        return fail(problem, QStringLiteral("%1 не е папка, а fptool ја користи како своја работна папка: "
                                            "преименувајте ја или отстранете ја таа датотека.")
                                 .arg(path));
    if (state.error != ENOENT)
        return fail(problem, cannotMakeProblem(path, SystemErrorText(state.error)));

    QString failedAt;
    if (const int error = MakeOwnerOnlyFolder(path, &failedAt)) {
        const QString reason = failedAt == path ? SystemErrorText(error)
                                                : QStringLiteral("%1: %2").arg(failedAt, SystemErrorText(error));
        return fail(problem, cannotMakeProblem(path, reason));
    }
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
    const NewFile written = WriteNewFile(path, DefaultSetupFileContent());
    switch (written.outcome) {
    case NewFile::Outcome::Written:
    case NewFile::Outcome::NameTaken: return true;  // the user's own, whatever it holds
    case NewFile::Outcome::NotCreated:
        return fail(problem, QStringLiteral("Не може да се направи %1: %2. Ставете таму setup.ini сами "
                                            "(на пример со редовите L:NE и Language:Macedonian).")
                                 .arg(path, SystemErrorText(written.error)));
    case NewFile::Outcome::NotWritten:
        return fail(problem, QStringLiteral("Не може да се запише %1: %2. Ослободете простор на дискот и "
                                            "пуштете го fptool повторно.")
                                 .arg(path, SystemErrorText(written.error)));
    }
    return false;
}

bool EnterUserWorkFolder(QString* problem)
{
    if (!MakeUserWorkFolder(problem))
        return false;
    const QString path = UserWorkFolder();
    if (!WriteDefaultSetupFile(path, problem))
        return false;
    if (const int error = EnterFolder(path))
        return fail(problem, QStringLiteral("Не може да се влезе во работната папка %1: %2. Проверете ги нејзините права.")
                                 .arg(path, SystemErrorText(error)));
    return true;
}
