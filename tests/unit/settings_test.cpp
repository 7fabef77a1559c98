// Installation settings: defaults, the hashed login password, four-digit codes, owner-only file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "settings.h"

#include <sys/stat.h>

namespace {

int mode(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return st.st_mode & 0777;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("conf/fptool/settings.ini"));
        QFile::remove(m_path);
    }

    void defaultsWithoutFile()
    {
        QCOMPARE(InstallationSettings::defaultFilePath(), m_dir.path() + QStringLiteral("/fptool/settings.ini"));
        const InstallationSettings settings(m_path);
        QCOMPARE(settings.defaultOperatorPassword(), QStringLiteral("9582"));
        QCOMPARE(settings.transferCode(), QStringLiteral("8047"));
        QVERIFY(!settings.hasLoginPassword());
        QVERIFY(!settings.checkLoginPassword(QString()));
        QVERIFY(!settings.checkLoginPassword(QStringLiteral("9582")));
    }

    void loginPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("same") << QStringLiteral("Тајна 42") << true;
        QTest::newRow("other case") << QStringLiteral("тајна 42") << false;
        QTest::newRow("trailing blank") << QStringLiteral("Тајна 42 ") << false;
        QTest::newRow("prefix") << QStringLiteral("Тајна") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void loginPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        const QString password = QStringLiteral("Тајна 42");
        InstallationSettings writer(m_path);
        QString error;
        QVERIFY2(writer.setLoginPassword(password, &error), qPrintable(error));

        const InstallationSettings reader(m_path);  // a fresh read of the file
        QVERIFY(reader.hasLoginPassword());
        QCOMPARE(reader.checkLoginPassword(typed), accepted);

        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.contains(password.toUtf8()));
        QVERIFY(content.contains("$argon2id$"));
    }

    void emptyLoginPasswordRefused()
    {
        InstallationSettings settings(m_path);
        QString error;
        QVERIFY(!settings.setLoginPassword(QString(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(m_path));
    }

    void deviceCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("four digits") << QStringLiteral("1234") << true;
        QTest::newRow("zeros") << QStringLiteral("0000") << true;
        QTest::newRow("three digits") << QStringLiteral("123") << false;
        QTest::newRow("five digits") << QStringLiteral("12345") << false;
        QTest::newRow("a letter") << QStringLiteral("12a4") << false;
        QTest::newRow("a blank") << QStringLiteral(" 123") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("other script digits") << QStringLiteral("١٢٣٤") << false;
    }
    void deviceCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        InstallationSettings settings(m_path);
        QString error;
        QCOMPARE(settings.setDefaultOperatorPassword(code, &error), valid);
        QCOMPARE(error.isEmpty(), valid);
        QCOMPARE(settings.setTransferCode(code, &error), valid);
        const InstallationSettings reread(m_path);
        QCOMPARE(reread.defaultOperatorPassword(), valid ? code : QStringLiteral("9582"));
        QCOMPARE(reread.transferCode(), valid ? code : QStringLiteral("8047"));
    }

    void settingsKeepEachOther()
    {
        InstallationSettings settings(m_path);
        QVERIFY(settings.setLoginPassword(QStringLiteral("pw"), nullptr));
        QVERIFY(settings.setDefaultOperatorPassword(QStringLiteral("1111"), nullptr));
        QVERIFY(settings.setTransferCode(QStringLiteral("2222"), nullptr));
        const InstallationSettings reread(m_path);
        QVERIFY(reread.checkLoginPassword(QStringLiteral("pw")));
        QCOMPARE(reread.defaultOperatorPassword(), QStringLiteral("1111"));
        QCOMPARE(reread.transferCode(), QStringLiteral("2222"));
    }

    void ownerOnlyFile()
    {
        InstallationSettings settings(m_path);
        QVERIFY(settings.setTransferCode(QStringLiteral("1234"), nullptr));
        QCOMPARE(mode(m_path), 0600);
        QCOMPARE(mode(QFileInfo(m_path).absolutePath()), 0700);
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QVERIFY(settings.setTransferCode(QStringLiteral("4321"), nullptr));  // rewriting restores the mode
        QCOMPARE(mode(m_path), 0600);
    }

    void badValuesInFileFallBackToDefaults()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("operator_password=12\ntransfer_code=abcd\ngarbage\n");
        file.close();
        const InstallationSettings settings(m_path);
        QCOMPARE(settings.defaultOperatorPassword(), QStringLiteral("9582"));
        QCOMPARE(settings.transferCode(), QStringLiteral("8047"));
        QVERIFY(!settings.hasLoginPassword());
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
