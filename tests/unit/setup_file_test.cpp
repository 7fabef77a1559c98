// setup.ini: the start-up reading (stops at the first empty line, last line wins) and the exit
// command's own lookup of the first "L:" line.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "setup_file.h"

class SetupFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString write(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("setup.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            qFatal("cannot write setup.ini");
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("language");
        QTest::newRow("empty file") << QByteArray() << "" << "";
        QTest::newRow("both, CR LF") << QByteArray("L:DA\r\nLanguage:English\r\n") << "DA" << "English";
        QTest::newRow("both, LF, no last line end") << QByteArray("Language:English\nL:DA") << "DA" << "English";
        QTest::newRow("only two characters after L:") << QByteArray("L:DA and more") << "DA" << "";
        QTest::newRow("blank after the colon is one of the two") << QByteArray("L: DA\r\n") << "D" << "";
        QTest::newRow("lower case is kept as it is") << QByteArray("L:da\r\n") << "da" << "";
        QTest::newRow("L: alone") << QByteArray("L:\r\n") << "" << "";
        QTest::newRow("blank before L:") << QByteArray(" L:DA\r\n") << "" << "";
        QTest::newRow("first line empty stops everything") << QByteArray("\r\nL:DA\r\nLanguage:English\r\n") << "" << "";
        QTest::newRow("lines after an empty line are ignored") << QByteArray("L:DA\r\n\r\nLanguage:English\r\n")
                                                                << "DA" << "";
        QTest::newRow("a line of blanks does not stop") << QByteArray("L:NE\r\n   \r\nL:DA\r\n") << "DA" << "";
        QTest::newRow("last L: line wins") << QByteArray("L:DA\r\nL:NE\r\n") << "NE" << "";
        QTest::newRow("leading blanks and tabs removed") << QByteArray("Language:  \tEnglish\t \r\n") << "" << "English";
        QTest::newRow("further word stays") << QByteArray("Language:English please\r\n") << "" << "English please";
        QTest::newRow("at most 20 characters") << QByteArray("Language:              English\r\n") << ""
                                               << "Englis";
        QTest::newRow("other lines ignored") << QByteArray("# comment\r\nLanguage English\r\nL:DA\r\n") << "DA" << "";
    }
    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, login);
        QFETCH(QString, language);
        write(content);
        const SetupSettings settings = ReadSetupFile();
        QCOMPARE(settings.login, login);
        QCOMPARE(settings.language, language);
    }

    void exitValue_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("value");
        QTest::newRow("DA") << QByteArray("L:DA\r\n") << "DA";
        QTest::newRow("other value") << QByteArray("L:NE\r\n") << "NE";
        QTest::newRow("no L: line") << QByteArray("Language:English\r\n") << "";
        QTest::newRow("after the first empty line") << QByteArray("Language:English\r\n\r\n\r\nL:DA\r\n") << "DA";
        QTest::newRow("first L: line wins") << QByteArray("L:NE\r\nL:DA\r\n") << "NE";
        QTest::newRow("two characters, trimmed") << QByteArray("L: DA\r\n") << "D";
    }
    void exitValue()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, value);
        write(content);
        QCOMPARE(ReadExitLoginValue(), value);
    }

    void unreadableFile_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("missing") << false;
        QTest::newRow("a folder of that name") << true;
    }
    void unreadableFile()
    {
        QFETCH(bool, folder);
        QFile::remove(QStringLiteral("setup.ini"));
        if (folder)
            QVERIFY(QDir().mkdir(QStringLiteral("setup.ini")));
        QVERIFY_THROWS_EXCEPTION(SetupFileError, ReadSetupFile());
        QVERIFY_THROWS_EXCEPTION(SetupFileError, ReadExitLoginValue());
        QDir().rmdir(QStringLiteral("setup.ini"));
    }
};

QTEST_GUILESS_MAIN(SetupFileTest)
#include "setup_file_test.moc"
