#include "installation_settings.h"

#include "platform/account.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/ownership.h"
#include "text/fix_commands.h"
#include "text/input_text.h"
#include "text/system_errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QStandardPaths>

#include <sodium.h>

#include <cerrno>
#include <memory>

#ifdef Q_OS_WIN
#include "platform/machine_rights.h"
#endif

namespace {

// What is said about the settings' files and folders: the context of these texts in the catalogs.
struct Settings {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

}  // namespace


namespace {

// These names serve parsing, writing and the choice of repair command, so a new setting needs a
// place in parse(), fixCommand() and save() alike.
constexpr char kLoginHashKey[] = "login_password_hash";
constexpr char kOperatorPasswordKey[] = "operator_password";
constexpr char kTransferCodeKey[] = "transfer_code";
constexpr char kMinimumAnswerKey[] = "minimum_answer_ms";
constexpr char kDefaultOperatorPassword[] = "9582";
constexpr char kDefaultTransferCode[] = "8047";

// The file holds a few short lines; anything longer than this is not a settings file.
constexpr qint64 kMaxFileSize = 64 * 1024;

// The hash parameters fptool-admin writes (Argon2id, interactive limits), and the band around them
// that is still taken: a hash outside it was not written by fptool-admin, and checking a password
// against it could take minutes or gigabytes.
constexpr unsigned long long kHashMemoryKiB = crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024;
// With libsodium's interactive limits of 64 MiB and 2 passes, the band runs from 16384 to 131072
// KiB and from 1 to 4 passes.
constexpr unsigned long long kHashMemoryLowestKiB = kHashMemoryKiB / 4;
constexpr unsigned long long kHashMemoryHighestKiB = kHashMemoryKiB * 2;
constexpr unsigned long long kHashTimeHighest = crypto_pwhash_OPSLIMIT_INTERACTIVE * 2;
// Each character carries 6 bits: 128 bits need 22 characters and 256 bits need 43.
constexpr qsizetype kHashSaltChars = 22;   // 16 bytes, base64 without padding
constexpr qsizetype kHashValueChars = 43;  // 32 bytes, base64 without padding

// The library is initialised once, at the first call, and the outcome is remembered, a failure
// too.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// A caller that does not want the text may pass null.
void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

// The array must not share its data: data() would then detach, and the zeros would go into a fresh
// copy while the other holder kept the bytes.
void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes.clear();
}

QString defaultsOnly()
{
    return Settings::tr("Додека не се поправи, ништо што зависи од поставките не се испраќа до уредот.");
}

// A path as the system writes it (backslashes on Windows).
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The folder of the tests' own settings (InstallationSettings::useFolderOfTests), empty unless set.
QString& folderOfTests()
{
    static QString folder;
    return folder;
}

// A decimal number without sign or leading zeros, at most nine digits.
bool parseNumber(const QByteArray& text, unsigned long long* value)
{
    // Nine digits reach 999999999 at most, so the sum below cannot overflow and the result also
    // fits an int. "0" passes; "007", "+5" and an empty text do not. *value is written only on
    // success.
    if (text.isEmpty() || text.size() > 9 || (text.size() > 1 && text.startsWith('0')))
        return false;
    unsigned long long n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    *value = n;
    return true;
}

// Tests the length and the alphabet without decoding; the padding sign '=' is refused too.
bool isBase64(const QByteArray& text, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (const char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!ok)
            return false;
    }
    return true;
}

// $argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>, with parameters in the band above.
bool isAcceptedHash(const QByteArray& hash)
{
    // The leading '$' makes the first part empty, so a well-formed hash splits into six: empty,
    // algorithm, version, parameters, salt, value. One more '$' anywhere gives seven and is
    // refused.
    const QList<QByteArray> parts = hash.split('$');
    if (parts.size() != 6 || !parts[0].isEmpty() || parts[1] != "argon2id" || parts[2] != "v=19")
        return false;
    // The three parameters must come in this order; mid(2) then skips the letter and the '='.
    const QList<QByteArray> params = parts[3].split(',');
    if (params.size() != 3 || !params[0].startsWith("m=") || !params[1].startsWith("t=") || !params[2].startsWith("p="))
        return false;
    unsigned long long memory = 0, passes = 0, lanes = 0;
    if (!parseNumber(params[0].mid(2), &memory) || !parseNumber(params[1].mid(2), &passes)
        || !parseNumber(params[2].mid(2), &lanes))
        return false;
    // For example "m=65536,t=2,p=1" passes, while m=262144 is above the band. libsodium computes
    // with one lane, so no other count is taken.
    if (memory < kHashMemoryLowestKiB || memory > kHashMemoryHighestKiB || passes < 1 || passes > kHashTimeHighest
        || lanes != 1)
        return false;
    return isBase64(parts[4], kHashSaltChars) && isBase64(parts[5], kHashValueChars);
}

// One read of the file, with everything found wrong in it.
struct Loaded {
    InstallationValues values;  // the usable values; problem: the first thing found wrong
    bool fileUnusable = false;  // the file as a whole cannot be taken (mode, owner, unreadable, a bad line)
    // Separate from fileUnusable, because a bad value can be mended by setting it again and a
    // damaged file cannot.
    QSet<QByteArray> badKeys;   // settings whose stored value is bad
};

// The starting point of a load and also the whole answer for a refused file. Just the two codes
// are filled in; the other fields keep their declared initial values.
Loaded defaults()
{
    Loaded loaded;
    loaded.values.operatorPassword = QString::fromLatin1(kDefaultOperatorPassword);
    loaded.values.transferCode = QString::fromLatin1(kDefaultTransferCode);
    return loaded;
}

// The first problem keeps its text, but the flag is set regardless, so a damaged line after a bad
// value still blocks the setters.
void refuseFile(Loaded* loaded, const QString& problem)
{
    loaded->fileUnusable = true;
    if (loaded->values.problem.isEmpty())
        loaded->values.problem = problem;
}

QString fixCommand(const QByteArray& key)
{
    if (key == kLoginHashKey)
        return QStringLiteral("fptool-admin set-password");
    if (key == kOperatorPasswordKey)
        return QStringLiteral("fptool-admin set-operator-password");
    if (key == kTransferCodeKey)
        return QStringLiteral("fptool-admin set-transfer-code");
    return Settings::tr("fptool-admin set-answer-time МС");
}

// An unknown setting's name as a message quotes it: control characters as "·", so that the file
// cannot drive the terminal, and digits too, since a code may stand in the name of a mistyped line
// ("transfer_code:4711=x").
QString shownUnknownKey(const QString& key)
{
    QString shown = PrintableText(key);
    for (QChar& c : shown) {
        if (c.isDigit())
            c = u'·';
    }
    return shown;
}

void parse(const QString& path, const QByteArray& content, Loaded* loaded)
{
    const auto damagedLine = [&](int lineNumber, const QString& what) {
        refuseFile(loaded, Settings::tr("Датотеката со поставки %1 е оштетена: ред %2, %3. Поправете го или "
                                          "избришете го тој ред. %4")
                               .arg(shown(path), QString::number(lineNumber), what, defaultsOnly()));
    };
    const auto badValue = [&](const QByteArray& key, int lineNumber, const QString& what) {
        loaded->badKeys.insert(key);
        if (loaded->values.problem.isEmpty())
            loaded->values.problem = Settings::tr("Датотеката со поставки %1 е оштетена: ред %2, %3. Поставете ја "
                                                    "поставката повторно со „%4“. %5")
                                         .arg(shown(path), QString::number(lineNumber), what, fixCommand(key), defaultsOnly());
    };

    // Views into the one buffer that the caller wipes; the only copy of a value is wiped here.
    QSet<QByteArray> seen;
    int lineNumber = 0;
    const QByteArrayView all(content);
    for (qsizetype start = 0; start <= all.size();) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        const QByteArrayView line = all.sliced(start, end - start).trimmed();
        start = end + 1;
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) {
            damagedLine(lineNumber, Settings::tr("редот нема знак „=“"));
            continue;
        }
        const QByteArray key = line.first(eq).trimmed().toByteArray();
        QByteArray value = line.sliced(eq + 1).trimmed().toByteArray();
        const QString keyText = QString::fromUtf8(key);
        if (key != kLoginHashKey && key != kOperatorPasswordKey && key != kTransferCodeKey && key != kMinimumAnswerKey) {
            damagedLine(lineNumber, Settings::tr("непозната поставка „%1“").arg(shownUnknownKey(keyText)));
        } else if (seen.contains(key)) {
            damagedLine(lineNumber, Settings::tr("поставката „%1“ е запишана двапати").arg(keyText));
        } else if (key == kLoginHashKey) {
            if (isAcceptedHash(value))
                loaded->values.loginHash = QByteArray(value.constData(), value.size());
            else
                badValue(key, lineNumber,
                         Settings::tr("хешот на лозинката за најава не е од видот и со параметрите што ги "
                                        "запишува fptool-admin"));
        } else if (key == kMinimumAnswerKey) {
            unsigned long long ms = 0;
            if (parseNumber(value, &ms) && ms >= InstallationSettings::kMinimumAnswerLowest
                && ms <= InstallationSettings::kMinimumAnswerHighest) {
                loaded->values.minimumAnswerMs = static_cast<int>(ms);
                loaded->values.minimumAnswerSet = true;
            } else {
                badValue(key, lineNumber, Settings::tr("најкусото време за одговор мора да биде цел број од %1 до %2 ms")
                                              .arg(InstallationSettings::kMinimumAnswerLowest)
                                              .arg(InstallationSettings::kMinimumAnswerHighest));
            }
        } else {
            const bool transfer = key == kTransferCodeKey;
            const QString code = QString::fromLatin1(value);
            if (!InstallationSettings::isDeviceCode(code)) {
                badValue(key, lineNumber,
                         transfer ? Settings::tr("кодот за рачен трансфер не е од точно четири цифри")
                                  : Settings::tr("лозинката на операторот не е од точно четири цифри"));
            } else if (transfer) {
                loaded->values.transferCode = code;
                loaded->values.transferCodeSet = true;
            } else {
                loaded->values.operatorPassword = code;
                loaded->values.operatorPasswordSet = true;
            }
        }
        seen.insert(key);
        wipe(value);
    }
}

// The settings folder whose rights cannot be read (`error`), and one that is no folder.
QString uncheckedFolder(const QString& dir, int error)
{
    return Settings::tr("Папката %1 не може да се провери: %2. %3").arg(shown(dir), SystemErrorWords(error), defaultsOnly());
}

QString notAFolder(const QString& dir)
{
    return Settings::tr("%1 не е папка, па поставките не се користат. Преименувајте ја таа датотека. %2")
        .arg(shown(dir), defaultsOnly());
}

// Why the settings folder cannot hold the file, or empty: it must belong to the user and nobody else
// may write it. The same rule when the file is read and before it is written.
QString folderProblem(const QString& dir)
{
    using Verdict = PrivateFolderCheck::Verdict;
    const PrivateFolderCheck folder = CheckPrivateFolder(dir, Links::Follow);
    switch (folder.verdict) {
    case Verdict::Private:
        return {};
    case Verdict::Missing:
    case Verdict::Unreadable:
        return uncheckedFolder(dir, folder.error);
    case Verdict::NotAFolder:
    case Verdict::Link:  // not with Links::Follow
        return notAFolder(dir);
    case Verdict::OthersOwnIt:
        return Settings::tr("Папката со поставки %1 му припаѓа на друг корисник, па поставките не се "
                              "користат. Преместете ги поставките во своја папка. %2")
            .arg(shown(dir), defaultsOnly());
    case Verdict::OthersMayWrite:
        return Settings::tr("Папката со поставки %1 можат да ја менуваат и други корисници, па поставките "
                              "не се користат. Поправете ја со „%3“. %2")
            .arg(shown(dir), defaultsOnly(), OwnerOnlyCommand(dir, true));
    }
    return {};
}

// Owner and mode of the file (already open) and of its folder: a file that another user can write
// could hold codes that user chose.
void checkOwnership(const QString& path, const FileStatus& file, Loaded* loaded)
{
    if (!file.mine) {
        refuseFile(loaded, Settings::tr("Датотеката со поставки %1 му припаѓа на друг корисник, па не се користи. "
                                          "Избришете ја и поставете ги поставките повторно со fptool-admin. %2")
                               .arg(shown(path), defaultsOnly()));
        return;
    }
    if (file.othersMayWrite) {
        refuseFile(loaded, Settings::tr("Датотеката со поставки %1 можат да ја менуваат и други корисници, па не се "
                                          "користи. Поправете ја со „%3“. %2")
                               .arg(shown(path), defaultsOnly(), OwnerOnlyCommand(path, false)));
        return;
    }
    if (const QString problem = folderProblem(QFileInfo(path).absolutePath()); !problem.isEmpty()) {
        refuseFile(loaded, problem);
        return;
    }
    // The codes are the owner's only: the user's own file that others may read is closed to them, as
    // the working folder is (in a folder nobody else may write, the file is the one opened).
    if (file.othersMayRead) {
        if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)) {
            refuseFile(loaded, QCoreApplication::translate("InstallationSettings",
                                                           "Датотеката со поставки %1 можат да ја читаат и други "
                                                           "корисници, а нејзините права не можат да се постават на "
                                                           "600. Поправете ја со „%3“. %2")
                                   .arg(shown(path), defaultsOnly(), OwnerOnlyCommand(path, false)));
            return;
        }
        loaded->values.notice = QCoreApplication::translate("InstallationSettings",
                                                            "Датотеката со поставки %1 можеа да ја читаат и други "
                                                            "корисници: нејзините права се поставени на 600 (само за вас).")
                                    .arg(shown(path));
    }
}

#ifdef Q_OS_WIN
// Why a machine's folder or file (platform/machine_rights.h) is refused, for the middle of a sentence.
QString machineRightsWords(MachineRightsCheck::Verdict verdict)
{
    using Verdict = MachineRightsCheck::Verdict;
    switch (verdict) {
    case Verdict::NotTheMachines: return Settings::tr("сопственик не е групата Administrators");
    case Verdict::NotProtected: return Settings::tr("ги наследува правата од папката над неа");
    case Verdict::OthersMayChange: return Settings::tr("можат да ја менуваат и други корисници");
    case Verdict::StrangersMayRead: return Settings::tr("можат да ја читаат сите (Everyone, гости)");
    default: return {};
    }
}

// Why the machine's settings folder cannot hold the file, or empty: the installer's rights, when it
// is read and before it is written.
QString machineFolderProblem(const QString& dir)
{
    using Verdict = MachineRightsCheck::Verdict;
    const MachineRightsCheck folder = CheckMachineFolder(dir);
    switch (folder.verdict) {
    case Verdict::Given:
        return {};
    case Verdict::Missing:
    case Verdict::Unreadable:
        return uncheckedFolder(dir, folder.error);
    case Verdict::NotAFolder:
    case Verdict::Link:
        return notAFolder(dir);
    default:
        return Settings::tr("Папката со поставки %1 ги нема правата што ги дава инсталацијата (%2), па поставките "
                            "не се користат. Како администратор, во Properties, Security на папката дајте ѝ "
                            "сопственик Administrators, Full control на SYSTEM и Administrators, Read & execute на "
                            "Users и ништо наследено; или со „icacls \"%1\" /setowner *S-1-5-32-544“ и "
                            "„icacls \"%1\" /inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F "
                            "*S-1-5-32-545:(OI)(CI)RX“. %3")
            .arg(shown(dir), machineRightsWords(folder.verdict), defaultsOnly());
    }
}

// The machine's file (already open) and its folder must have the installer's rights: a file or a
// folder that another user can change could hold codes that user chose.
void checkMachineRights(const QString& path, const RegularFile& file, Loaded* loaded)
{
    const MachineRightsCheck rights = CheckMachineFile(file);
    if (!rights.ok()) {
        refuseFile(loaded, Settings::tr("Датотеката со поставки %1 ги нема правата што ги дава инсталацијата (%2), "
                                        "па не се користи. Избришете ја и поставете ги поставките повторно со "
                                        "fptool-admin, пуштен како администратор. %3")
                               .arg(shown(path), machineRightsWords(rights.verdict), defaultsOnly()));
        return;
    }
    if (const QString problem = machineFolderProblem(QFileInfo(path).absolutePath()); !problem.isEmpty())
        refuseFile(loaded, problem);
}

// Makes the machine's settings folder with the installer's rights when it is missing, then checks
// it by the rule of the reading. Why it cannot hold the file, or empty.
QString prepareMachineFolder(const QString& dir)
{
    if (!QFileInfo(dir).isDir()) {
        if (const int error = MakeMachineFolder(dir))
            return Settings::tr("Не може да се создаде папката %1: %2. Пуштете го fptool-admin како администратор.")
                .arg(shown(dir), SystemErrorWords(error));
    }
    return machineFolderProblem(dir);
}
#endif

Loaded load(const QString& path, bool machines)
{
    Loaded loaded = defaults();
    const auto unreadable = [&](const QString& reason) {
        refuseFile(&loaded, Settings::tr("Датотеката со поставки %1 не може да се прочита: %2. Поправете ја или "
                                           "избришете ја и поставете ги поставките повторно со fptool-admin. %3")
                                .arg(shown(path), reason, defaultsOnly()));
    };

    // Without blocking: a FIFO in its place must not stop the program. The owner and mode checked are
    // those of the file that is read.
    // The machine's file is never reached through a link.
    RegularFile file(path, machines ? Links::DoNotFollow : Links::Follow);
    switch (file.opening().outcome) {
    case FileRead::Outcome::Read: break;
    case FileRead::Outcome::Missing: return loaded;  // no file: every setting has its default
    case FileRead::Outcome::NotRegular: unreadable(Settings::tr("не е обична датотека")); return loaded;
    case FileRead::Outcome::TooLarge:
    case FileRead::Outcome::Failed: unreadable(SystemErrorWords(file.opening().error)); return loaded;
    }
#ifdef Q_OS_WIN
    if (machines)
        checkMachineRights(path, file, &loaded);
    else
#endif
        checkOwnership(path, file.status(), &loaded);
    if (loaded.fileUnusable)
        return loaded;

    FileRead read = file.read(kMaxFileSize);
    if (read.outcome == FileRead::Outcome::Failed)
        unreadable(SystemErrorWords(read.error));
    else if (read.outcome == FileRead::Outcome::TooLarge)
        unreadable(Settings::tr("датотеката е поголема од %1 KiB").arg(kMaxFileSize / 1024));
    else
        parse(path, read.content, &loaded);
    wipe(read.content);
    return loaded;
}

// Whether a setter may rewrite the file: only when nothing but the setting it replaces is wrong.
bool usableFor(const Loaded& loaded, const char* key, QString* error)
{
    if (loaded.values.problem.isEmpty())
        return true;
    // With a bad transfer_code line alone, setTransferCode() may go on, while setLoginPassword()
    // is refused with the file's problem. With two bad keys each setter is refused, since
    // rewriting the file would silently drop the other setting.
    if (!loaded.fileUnusable && loaded.badKeys.size() == 1 && loaded.badKeys.contains(QByteArray(key)))
        return true;
    setError(error, loaded.values.problem);
    return false;
}

// A change waits this long for another program's change of the file to end.
constexpr int kLockWaitMs = 5000;

// The file a change reads and replaces: the settings path, or the file a link there names (the
// folder is the user's own, so a link is written through to the file it names).
QString changedFile(const QString& path, bool machines)
{
    const QFileInfo info(path);
    return info.isSymLink() && !machines ? info.symLinkTarget() : path;  // never through a link to the machine's
}

QString notWritten(const QString& target, int code)
{
    return QCoreApplication::translate("InstallationSettings",
                                       "Поставките не се запишани во %1: %2. Старите поставки остануваат "
                                       "какви што беа. Ослободете место на дискот или поправете ги правата "
                                       "на папката, па обидете се повторно.")
        .arg(shown(target), SystemErrorWords(code));
}

// Makes the settings folder ready to be written into, or says why it cannot be. A folder that the
// reading would refuse would be written into only to be refused: it is checked first, by the same
// rule. The user's own folder that is there is not changed before it passes; then it (or the new
// one) becomes owner-only. The machine's is made with the installer's rights when it is missing.
QString prepareFolder(const QString& dirPath, bool machines)
{
#ifdef Q_OS_WIN
    if (machines)
        return prepareMachineFolder(dirPath);
#else
    Q_UNUSED(machines);
#endif
    const bool existed = QFileInfo(dirPath).isDir();
    if (!existed && !QDir().mkpath(dirPath))
        return Settings::tr("Не може да се создаде папката %1.").arg(shown(dirPath));
    QString problem = existed ? folderProblem(dirPath) : QString();
    QFile folder(dirPath);
    if (problem.isEmpty() && !folder.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        problem = Settings::tr("Правата на папката %1 не можат да се постават на 700. Ништо не е запишано; "
                                 "поставете ги со „%2“.")
                      .arg(shown(dirPath), OwnerOnlyCommand(dirPath, true));
    if (problem.isEmpty())
        problem = folderProblem(dirPath);  // also a file system that keeps other rights than those set
    return problem;
}

// The lock that changes of the settings file `path` take turns on: <path>.lock beside it, in the
// settings folder (never beside a file a link names), made empty and owner-only in the folder made
// ready by the first change and left there. Each change reads, changes and replaces the file while
// it holds the lock, as the frame counter's users do; the lock is on a file of its own because
// Windows cannot rename a file over one that is held open. Null when it cannot be taken: *problem
// says why.
std::unique_ptr<LockedFile> lockForChange(const QString& path, bool machines, QString* problem)
{
    const QString lockPath = path + QStringLiteral(".lock");
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto locked = std::make_unique<LockedFile>(lockPath, kLockWaitMs);
        if (locked->isLocked())
            return locked;
        if (locked->failure() == LockedFile::Failure::Lock && locked->error() == EWOULDBLOCK) {
            *problem = Settings::tr("Поставките во %1 ги менува друга програма, па ништо не е запишано. "
                                    "Обидете се повторно.")
                           .arg(shown(path));
            return nullptr;
        }
        *problem = Settings::tr("Датотеката со поставки %1 не може да се заклучи: %2. Ништо не е запишано.")
                       .arg(shown(path), SystemErrorWords(locked->error()));
        if (locked->failure() == LockedFile::Failure::Lock || locked->error() != ENOENT)
            return nullptr;
        if (*problem = prepareFolder(QFileInfo(path).absolutePath(), machines); !problem->isEmpty())
            return nullptr;
        // The machine's lock is the administrators': any of them may take it, no user may hold it.
#ifdef Q_OS_WIN
        const NewFile made = machines ? WriteNewAdministratorsFile(lockPath, {}) : WriteNewFile(lockPath, {});
#else
        const NewFile made = WriteNewFile(lockPath, {});
#endif
        if (made.outcome == NewFile::Outcome::NotCreated || made.outcome == NewFile::Outcome::NotWritten) {
            *problem = notWritten(path, made.error);
            return nullptr;
        }
    }
    return nullptr;  // removed again each time it was made: *problem says it is missing
}

// Writes the values as the whole new file in place of `target`, in the folder of `path` made ready.
bool save(const QString& path, const QString& target, const InstallationValues& values, bool machines, QString* error)
{
    if (const QString problem = prepareFolder(QFileInfo(path).absolutePath(), machines); !problem.isEmpty()) {
        setError(error, problem);
        return false;
    }

    QByteArray content = "# fptool installation settings (written by fptool-admin)\n";
    if (!values.loginHash.isEmpty())
        content += QByteArray(kLoginHashKey) + '=' + values.loginHash + '\n';
    if (values.operatorPasswordSet)
        content += QByteArray(kOperatorPasswordKey) + '=' + values.operatorPassword.toLatin1() + '\n';
    if (values.transferCodeSet)
        content += QByteArray(kTransferCodeKey) + '=' + values.transferCode.toLatin1() + '\n';
    if (values.minimumAnswerSet)
        content += QByteArray(kMinimumAnswerKey) + '=' + QByteArray::number(values.minimumAnswerMs) + '\n';

    // Written whole beside the file, owner-only (0600) from its first byte, or with the installer's
    // rights for the machine's file, flushed to disk and then renamed over it: a full disk leaves the
    // old file whole.
#ifdef Q_OS_WIN
    const Replacement saved = machines ? ReplaceWithMachineFile(target, content) : ReplaceWithOwnerOnlyFile(target, content);
#else
    const Replacement saved = ReplaceWithOwnerOnlyFile(target, content);
#endif
    wipe(content);
    if (!saved.ok())
        setError(error, notWritten(target, saved.error));
    return saved.ok();
}

}  // namespace

InstallationSettings::InstallationSettings(const QString& filePath) : m_filePath(filePath)
{
#ifdef Q_OS_WIN
    // The file at the machine's place is the machine's; one a test names is its user's own.
    const QString machines = SettingsBaseFolder() + QStringLiteral("/fptool/settings.ini");
    m_machines = !SettingsBaseFolder().isEmpty() &&
                 QDir::cleanPath(QFileInfo(filePath).absoluteFilePath()).compare(QDir::cleanPath(machines),
                                                                                  Qt::CaseInsensitive) == 0;
#endif
}

QString InstallationSettings::defaultFilePath()
{
    const QString base = folderOfTests().isEmpty() ? SettingsBaseFolder() : folderOfTests();
    return base + QStringLiteral("/fptool/settings.ini");
}

void InstallationSettings::useFolderOfTests(const QString& folder) { folderOfTests() = folder; }

InstallationValues InstallationSettings::read() const
{
    const Loaded loaded = load(m_filePath, m_machines);
    if (loaded.values.problem.isEmpty())
        return loaded.values;
    InstallationValues refused = defaults().values;  // nothing of a file that cannot be used
    refused.problem = loaded.values.problem;
    refused.notice = loaded.values.notice;
    return refused;
}

bool InstallationSettings::change(const char* key, const std::function<void(InstallationValues&)>& apply,
                                  QString* error)
{
    QString lockProblem;
    const std::unique_ptr<LockedFile> locked = lockForChange(m_filePath, m_machines, &lockProblem);
    Loaded loaded = load(m_filePath, m_machines);
    if (!usableFor(loaded, key, error))
        return false;  // a file that cannot be used is refused as its reading says, locked or not
    if (!locked) {
        setError(error, lockProblem);
        return false;
    }
    apply(loaded.values);
    return save(m_filePath, changedFile(m_filePath, m_machines), loaded.values, m_machines, error);
}

bool InstallationSettings::checkLoginPassword(const QString& password, QString* problem) const
{
    setError(problem, QString());
    const InstallationValues values = read();
    if (!values.problem.isEmpty()) {
        setError(problem, values.problem);
        return false;
    }
    if (values.loginHash.isEmpty()) {
        setError(problem, Settings::tr("Лозинката за најава не е поставена. Поставете ја со наредбата "
                                         "„fptool-admin set-password“."));
        return false;
    }
    if (!sodiumReady()) {
        setError(problem, Settings::tr("Библиотеката libsodium не може да се иницијализира."));
        return false;
    }
    QByteArray clear = password.toUtf8();
    const QByteArray hash = values.loginHash + '\0';
    const bool ok = crypto_pwhash_str_verify(hash.constData(), clear.constData(),
                                             static_cast<unsigned long long>(clear.size())) == 0;
    wipe(clear);
    return ok;
}

bool InstallationSettings::setLoginPassword(const QString& password, QString* error)
{
    if (password.isEmpty()) {
        setError(error, Settings::tr("Лозинката не смее да биде празна."));
        return false;
    }
    if (!sodiumReady()) {
        setError(error, Settings::tr("Библиотеката libsodium не може да се иницијализира."));
        return false;
    }
    QByteArray clear = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str_alg(hash, clear.constData(), static_cast<unsigned long long>(clear.size()),
                                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                         crypto_pwhash_ALG_ARGON2ID13);
    wipe(clear);
    if (rc != 0) {
        setError(error, Settings::tr("Нема доволно меморија за пресметка на лозинката."));
        return false;
    }
    // Worked out before the file is locked: it takes a while, and the file's content plays no part.
    const QByteArray hashed(hash);
    return change(kLoginHashKey, [&](InstallationValues& values) { values.loginHash = hashed; }, error);
}

bool InstallationSettings::isDeviceCode(const QString& code)
{
    // Exactly four ASCII digits, leading zeros included: "0042" passes, "42" and "４２４２" in
    // full-width digits do not. Both the parser and the setters use this test, so what a setter
    // stores can be read back.
    if (code.size() != 4)
        return false;
    for (const QChar c : code) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool InstallationSettings::setDefaultOperatorPassword(const QString& password, QString* error)
{
    if (!isDeviceCode(password)) {
        setError(error, Settings::tr("Лозинката на операторот мора да има точно четири цифри."));
        return false;
    }
    return change(kOperatorPasswordKey, [&](InstallationValues& values) {
        values.operatorPassword = password;
        values.operatorPasswordSet = true;
    }, error);
}

bool InstallationSettings::setTransferCode(const QString& code, QString* error)
{
    if (!isDeviceCode(code)) {
        setError(error, Settings::tr("Кодот за рачен трансфер мора да има точно четири цифри."));
        return false;
    }
    return change(kTransferCodeKey, [&](InstallationValues& values) {
        values.transferCode = code;
        values.transferCodeSet = true;
    }, error);
}

bool InstallationSettings::setMinimumAnswerMs(int ms, QString* error)
{
    if (ms < kMinimumAnswerLowest || ms > kMinimumAnswerHighest) {
        setError(error, Settings::tr("Најкусото време за одговор мора да биде од %1 до %2 ms.")
                            .arg(kMinimumAnswerLowest)
                            .arg(kMinimumAnswerHighest));
        return false;
    }
    return change(kMinimumAnswerKey, [&](InstallationValues& values) {
        values.minimumAnswerMs = ms;
        values.minimumAnswerSet = true;
    }, error);
}

// Lets a caller that needs just the answer time, such as DeviceLink(), go on without looking at
// `problem` itself.
int InstallationValues::usableMinimumAnswerMs() const
{
    return problem.isEmpty() ? minimumAnswerMs : Wait::kMinimumAnswerMs;
}
