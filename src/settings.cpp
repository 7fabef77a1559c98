/*
 * Keeps a password hash and two four-digit codes in a key=value text file. The value getters call
 * load() first, which refills the cached members from the file, and put a default in place of an
 * empty member. The setters validate, load so that the other settings survive, change one member
 * and let save() rewrite the whole file. An empty member therefore means "not set" throughout.
 */
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <sodium.h>
#include <sys/stat.h>

namespace {

constexpr char kLoginHashKey[] = "login_password_hash";
constexpr char kOperatorPasswordKey[] = "operator_password";
constexpr char kTransferCodeKey[] = "transfer_code";
constexpr char kDefaultOperatorPassword[] = "9582";
constexpr char kDefaultTransferCode[] = "8047";

bool sodiumReady()
{
    // The static makes sodium_init() run once, at the first use. It gives 1 when the library was
    // initialised before, which counts as ready, and -1 on failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

}  // namespace

// Loaded here already because hasOperatorPassword() and hasTransferCode() look at the members
// without reading the file.
InstallationSettings::InstallationSettings(const QString& filePath) : m_filePath(filePath) { load(); }

QString InstallationSettings::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/fptool/settings.ini");
}

void InstallationSettings::load() const
{
    // Cleared before the file is opened, so that a file deleted since the last read leaves no old
    // values behind.
    m_loginHash.clear();
    m_operatorPassword.clear();
    m_transferCode.clear();
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;  // no file: every setting has its default
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        // After trimming, eq is 0 for a line such as "=1234", which has no key, and -1 for a line
        // without the sign.
        if (line.isEmpty() || line.startsWith('#') || eq <= 0)
            continue;
        // The split is at the first '=', so a value may contain more of them, as the hash string
        // does: "k = a=b" gives key "k" and value "a=b".
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        // For a repeated key the last accepted line wins. A code that fails isDeviceCode() is
        // passed over and leaves the member as it was; the hash is stored as it stands, and one
        // that libsodium cannot read makes the password check fail.
        if (key == kLoginHashKey)
            m_loginHash = value;
        else if (key == kOperatorPasswordKey && isDeviceCode(QString::fromLatin1(value)))
            m_operatorPassword = QString::fromLatin1(value);
        else if (key == kTransferCodeKey && isDeviceCode(QString::fromLatin1(value)))
            m_transferCode = QString::fromLatin1(value);
    }
}

bool InstallationSettings::save(QString* error) const
{
    const QFileInfo info(m_filePath);
    const QString dirPath = info.absolutePath();
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(dirPath)) {
        setError(error, QStringLiteral("Не може да се создаде папката %1.").arg(dirPath));
        return false;
    }
    ::chmod(QFile::encodeName(dirPath).constData(), 0700);

    // Built from the members alone: a setting that is not set gets no line, so its default stays
    // out of the file, and comments or unknown lines of the old file are not carried over.
    QByteArray content = "# fptool installation settings (written by fptool-admin)\n";
    if (!m_loginHash.isEmpty())
        content += QByteArray(kLoginHashKey) + '=' + m_loginHash + '\n';
    if (!m_operatorPassword.isEmpty())
        content += QByteArray(kOperatorPasswordKey) + '=' + m_operatorPassword.toLatin1() + '\n';
    if (!m_transferCode.isEmpty())
        content += QByteArray(kTransferCodeKey) + '=' + m_transferCode.toLatin1() + '\n';

    // QSaveFile writes to a temporary file and puts it in place in commit(), so a reader meets the
    // old contents or the new, not a part of them.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, QStringLiteral("Не може да се запише %1: %2").arg(m_filePath, file.errorString()));
        return false;
    }
    // Owner-only before a single byte is written.
    if (::fchmod(file.handle(), 0600) != 0 || file.write(content) != content.size() || !file.commit()) {
        // Taken first, because cancelWriting() sets an error text of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        setError(error, QStringLiteral("Не може да се запише %1: %2").arg(m_filePath, reason));
        return false;
    }
    return true;
}

QString InstallationSettings::defaultOperatorPassword() const
{
    load();
    return m_operatorPassword.isEmpty() ? QString::fromLatin1(kDefaultOperatorPassword) : m_operatorPassword;
}

QString InstallationSettings::transferCode() const
{
    load();
    return m_transferCode.isEmpty() ? QString::fromLatin1(kDefaultTransferCode) : m_transferCode;
}

bool InstallationSettings::hasLoginPassword() const
{
    // Read again: the password may have been set with fptool-admin while the program runs.
    load();
    return !m_loginHash.isEmpty();
}

bool InstallationSettings::checkLoginPassword(const QString& password) const
{
    // hasLoginPassword() comes first and reloads, so the m_loginHash used below is the one now in
    // the file.
    if (!hasLoginPassword() || !sodiumReady())
        return false;
    QByteArray clear = password.toUtf8();
    // The verify call expects a zero-terminated string, from which it also takes the salt and the
    // cost parameters.
    const QByteArray hash = m_loginHash + '\0';
    const bool ok = crypto_pwhash_str_verify(hash.constData(), clear.constData(),
                                             static_cast<unsigned long long>(clear.size())) == 0;
    // sodium_memzero() is not optimised away, as a plain memset before the end of a buffer's life
    // could be.
    sodium_memzero(clear.data(), static_cast<size_t>(clear.size()));
    return ok;
}

bool InstallationSettings::setLoginPassword(const QString& password, QString* error)
{
    if (password.isEmpty()) {
        setError(error, QStringLiteral("Лозинката не смее да биде празна."));
        return false;
    }
    if (!sodiumReady()) {
        setError(error, QStringLiteral("Библиотеката libsodium не може да се иницијализира."));
        return false;
    }
    QByteArray clear = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str_alg(hash, clear.constData(), static_cast<unsigned long long>(clear.size()),
                                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                         crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(clear.data(), static_cast<size_t>(clear.size()));
    if (rc != 0) {
        setError(error, QStringLiteral("Нема доволно меморија за пресметка на лозинката."));
        return false;
    }
    // Loaded after the slow hashing, so that save() writes back the two codes as they are in the
    // file now.
    load();
    // The hash is a zero-terminated text that may be shorter than its buffer, so the copy stops at
    // the terminator.
    m_loginHash = QByteArray(hash);
    return save(error);
}

bool InstallationSettings::isDeviceCode(const QString& code)
{
    // The range test below takes ASCII digits only, where QChar::isDigit() would accept those of
    // other scripts: "0042" passes, "+123" and "12 4" do not.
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
        setError(error, QStringLiteral("Лозинката на операторот мора да има точно четири цифри."));
        return false;
    }
    load();
    m_operatorPassword = password;
    return save(error);
}

bool InstallationSettings::setTransferCode(const QString& code, QString* error)
{
    if (!isDeviceCode(code)) {
        setError(error, QStringLiteral("Кодот за рачен трансфер мора да има точно четири цифри."));
        return false;
    }
    load();
    m_transferCode = code;
    return save(error);
}

InstallationValues InstallationSettings::read() const
{
    load();
    InstallationValues values;
    values.loginHash = m_loginHash;
    values.operatorPassword = defaultOperatorPassword();
    values.transferCode = transferCode();
    // These flags tell a stored code from a default of the same text: a file that holds "9582"
    // gives the same operatorPassword as no file, but with the flag true.
    values.operatorPasswordSet = !m_operatorPassword.isEmpty();
    values.transferCodeSet = !m_transferCode.isEmpty();
    return values;
}
