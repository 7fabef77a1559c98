/*
 * Finds, makes and checks the per-user working folder, puts a starting setup.ini into it and makes
 * it the current directory. EnterUserWorkFolder runs those steps in that order and stops at the
 * first that fails, passing on the text the failing step left in *problem. The path is worked out
 * anew wherever it is needed, so no state is kept between calls. The platform calls used here
 * report errors as codes with zero for success, and the codes are turned into words only for the
 * messages.
 */
#include "user_folder.h"

#include <QCoreApplication>

#include "platform/account.h"
#include "platform/files.h"
#include "platform/ownership.h"
#include "text/system_errors.h"
#include "text/fix_commands.h"

#include <QDir>

namespace {

// What is said about the settings' files and folders: the context of these texts in the catalogs.
struct Settings {
    // The catalogs find these texts under the name "Settings". A change of that name here alone
    // would leave the texts untranslated.
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

}  // namespace


namespace {

QString noHomeProblem()
{
    return Settings::tr("Не може да се најде домашната папка за работната папка на fptool: "
                          "поставете HOME или XDG_DATA_HOME на апсолутна патека.");
}

QString cannotMakeProblem(const QString& path, const QString& reason)
{
    return Settings::tr("Не може да се направи работната папка %1: %2. Проверете ги правата на папките над неа, "
                          "или поставете XDG_DATA_HOME на папка во која може да се пишува.")
        .arg(path, reason);
}

// Returns false in every case, so that a caller can refuse and explain in one return statement. A
// null problem drops the text but not the refusal.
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
    // An empty base has to stay empty: with "/fptool" appended it would become a folder at the
    // root of the file system. A base of "/home/u/share/" gives "/home/u/share/fptool", since
    // cleanPath drops the doubled slash.
    return base.isEmpty() ? QString() : QDir::cleanPath(base + QStringLiteral("/fptool"));
}

bool MakeUserWorkFolder(QString* problem, QString* notice)
{
    using Verdict = PrivateFolderCheck::Verdict;
    const QString path = UserWorkFolder();
    if (path.isEmpty())
        return fail(problem, noHomeProblem());
    const QString shown = QDir::toNativeSeparators(path);  // as the system writes it

    // The verdict describes the folder at one moment only. It is taken again after each change
    // below, so that the switch at the end judges what is on the disk by then.
    PrivateFolderCheck folder = CheckPrivateFolder(path, Links::DoNotFollow);
    if (folder.verdict == Verdict::Missing) {
        QString failedAt;
        if (const int error = MakeOwnerOnlyFolder(path, &failedAt)) {
            // The step that failed may have been a folder above this one. The reason then starts
            // with that folder's path, because the message itself names only the working folder.
            const QString reason = failedAt == path ? SystemErrorWords(error)
                                                    : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(failedAt), SystemErrorWords(error));
            return fail(problem, cannotMakeProblem(shown, reason));
        }
        folder = CheckPrivateFolder(path, Links::DoNotFollow);  // also when another program made it meanwhile
    }
    // Not an else branch of the block above: a folder that another program made in the meantime
    // may be open to others as well.
    if (folder.verdict == Verdict::OthersMayWrite) {
        if (const int error = CloseFolderToOthers(path))
            return fail(problem, Settings::tr("Работната папка %1 можат да ја менуваат и други корисници, а нејзините "
                                                "права не можат да се постават на 700: %2. Поставете ги со „%3“.")
                                     .arg(shown, SystemErrorWords(error), OwnerOnlyCommand(path, true)));
        // A change that reported success is still checked. The notice is given only when the new
        // verdict is good; otherwise the switch below refuses.
        folder = CheckPrivateFolder(path, Links::DoNotFollow);
        if (folder.ok() && notice)
            *notice = Settings::tr("Работната папка %1 можеа да ја менуваат и други корисници: нејзините права се "
                                     "поставени на 700 (само за вас).")
                          .arg(shown);
    }
    switch (folder.verdict) {
    case Verdict::Private:
        return true;
    // Missing is still possible here, when the folder vanished between its making and the second
    // check.
    case Verdict::Missing:
    case Verdict::Unreadable:
        return fail(problem, cannotMakeProblem(shown, SystemErrorWords(folder.error)));
    case Verdict::NotAFolder:
        return fail(problem, Settings::tr("%1 не е папка, а fptool ја користи како своја работна папка: "
                                            "преименувајте ја или отстранете ја таа датотека.")
                                 .arg(shown));
    case Verdict::Link:
        return fail(problem, Settings::tr("Работната папка %1 е симболична врска, а fptool работи само во своја папка. "
                                            "Отстранете ја врската („%2“) и пуштете го fptool повторно: тој ја прави папката сам.")
                                 .arg(shown, RemoveLinkCommand(path)));
    case Verdict::OthersOwnIt:
        return fail(problem, Settings::tr("Работната папка %1 му припаѓа на друг корисник. Преименувајте ја или "
                                            "отстранете ја, или поставете XDG_DATA_HOME на своја папка.")
                                 .arg(shown));
    // Reached only when setting the rights reported success and the check after it still found the
    // folder open to others.
    case Verdict::OthersMayWrite:
        return fail(problem, Settings::tr("Работната папка %1 можат да ја менуваат и други корисници. Поставете ги "
                                            "нејзините права со „%2“.")
                                 .arg(shown, OwnerOnlyCommand(path, true)));
    }
    // A verdict without a case above counts as a refusal.
    return false;
}

// Both lines spell out what ReadSetupFile assumes without them. No empty line may come before or
// between them, because the reading stops at the first one.
QByteArray DefaultSetupFileContent()
{
    // "L:DA" would put the login window in front; "Language:English" would switch the captions.
    return QByteArrayLiteral("L:NE\nLanguage:Macedonian\n");
}

bool WriteDefaultSetupFile(const QString& folder, QString* problem)
{
    const QString path = QDir(folder).filePath(QStringLiteral("setup.ini"));
    // The single attempt decides. Asking first whether the name is free would leave a gap in which
    // another start of the program could take it.
    const NewFile written = WriteNewFile(path, DefaultSetupFileContent());
    switch (written.outcome) {
    case NewFile::Outcome::Written:
    case NewFile::Outcome::NameTaken: return true;  // the user's own, whatever it holds
    case NewFile::Outcome::NotCreated:
        return fail(problem, Settings::tr("Не може да се направи %1: %2. Ставете таму setup.ini сами "
                                            "(на пример со редовите L:NE и Language:Macedonian).")
                                 .arg(QDir::toNativeSeparators(path), SystemErrorWords(written.error)));
    case NewFile::Outcome::NotWritten:
        return fail(problem, Settings::tr("Не може да се запише %1: %2. Ослободете простор на дискот и "
                                            "пуштете го fptool повторно.")
                                 .arg(QDir::toNativeSeparators(path), SystemErrorWords(written.error)));
    }
    return false;
}

// Entering comes last, so an earlier failure leaves the current directory as it was. ReadSetupFile
// looks for "setup.ini" relative to that directory, so this has to succeed before the settings of
// this folder are read. *notice may be filled even when the result is false, if a step after the
// first one fails.
bool EnterUserWorkFolder(QString* problem, QString* notice)
{
    if (!MakeUserWorkFolder(problem, notice))
        return false;
    const QString path = UserWorkFolder();
    if (!WriteDefaultSetupFile(path, problem))
        return false;
    if (const int error = EnterFolder(path))
        return fail(problem, Settings::tr("Не може да се влезе во работната папка %1: %2. Проверете ги нејзините права.")
                                 .arg(QDir::toNativeSeparators(path), SystemErrorWords(error)));
    return true;
}
