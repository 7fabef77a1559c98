// setup.ini: the start-up reading (stops at the first empty line, last line wins) and the exit
// command's own lookup of the first "L:" line; only a regular file, only its first 64 KiB.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "settings/setup_file.h"

#include <sys/stat.h>

// Writes one setup.ini after another into a temporary folder and checks what the three readers
// make of it: the start-up reading, the exit lookup, and the reading for one showing of a window.
// The readers take no path, so the test makes that folder the current directory before anything
// else runs. The _data methods supply file contents with the expected result, and the method of
// the same name writes and reads each row. All tests share the one file name, so each must replace
// or remove what the previous one left there.
class SetupFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString write(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("setup.ini"));
        QFile file(path);
        // Truncate matters because the rows differ in length: without it, the tail of a longer
        // earlier file would follow the new content. A short write aborts the whole run, since
        // every later comparison would rest on the wrong file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            qFatal("cannot write setup.ini");
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Later tests also use the bare name "setup.ini", which meets the path built by write()
        // only while this is the current directory.
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("english");
        QTest::newRow("empty file") << QByteArray() << false << false;
        QTest::newRow("both, CR LF") << QByteArray("L:DA\r\nLanguage:English\r\n") << true << true;
        QTest::newRow("both, LF, no last line end") << QByteArray("Language:English\nL:DA") << true << true;
        QTest::newRow("only two characters after L:") << QByteArray("L:DA and more") << true << false;
        // The two characters taken are the blank and D, so the value is not DA.
        QTest::newRow("blank after the colon is one of the two") << QByteArray("L: DA\r\n") << false << false;
        QTest::newRow("lower case") << QByteArray("L:da\r\nLanguage:english\r\n") << false << false;
        QTest::newRow("L: alone") << QByteArray("L:\r\n") << false << false;
        QTest::newRow("blank before L:") << QByteArray(" L:DA\r\n") << false << false;
        QTest::newRow("first line empty stops everything") << QByteArray("\r\nL:DA\r\nLanguage:English\r\n") << false << false;
        QTest::newRow("lines after an empty line are ignored") << QByteArray("L:DA\r\n\r\nLanguage:English\r\n")
                                                                << true << false;
        // The result is true only if reading goes on past the blanks: the NE before them would
        // give false.
        QTest::newRow("a line of blanks does not stop") << QByteArray("L:NE\r\n   \r\nL:DA\r\n") << true << false;
        QTest::newRow("last L: line wins") << QByteArray("L:DA\r\nL:NE\r\n") << false << false;
        QTest::newRow("last Language: line wins") << QByteArray("Language:English\r\nLanguage:Macedonian\r\n") << false << false;
        QTest::newRow("leading blanks and tabs removed") << QByteArray("Language:  \tEnglish\t \r\n") << false << true;
        QTest::newRow("further word") << QByteArray("Language:English please\r\n") << false << false;
        // The blanks count towards the 20 characters, so the word loses its end before the blanks
        // are removed and no longer equals English.
        QTest::newRow("at most 20 characters") << QByteArray("Language:              English\r\n") << false << false;
        QTest::newRow("other lines ignored") << QByteArray("# comment\r\nLanguage English\r\nL:DA\r\n") << true << false;
        // Only the first 64 KiB are read, and a line that this limit cuts is not read at all.
        const QByteArray filler = QByteArray(65536 - 6 - 12 - 2, 'x') + "\r\n";
        QTest::newRow("line cut at 64 KiB") << "L:DA\r\n" + filler + "Language:English\r\n" << true << false;
        // Dropping 6 filler bytes makes the language line end exactly at byte 65536, so it counts.
        // The L:NE behind it lies outside the limit; if it were read, the last line would win and
        // login would be false.
        QTest::newRow("line that ends at 64 KiB") << "L:DA\r\n" + filler.mid(6) + "Language:English\r\nL:NE\r\n"
                                                  << true << true;
        // The run of x has no line end and is cut by the limit, which must not spoil the two
        // settings already read.
        QTest::newRow("endless line after the settings") << "Language:English\r\nL:DA\r\n" + QByteArray(200000, 'x')
                                                         << true << true;
    }
    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, login);
        QFETCH(bool, english);
        write(content);
        const SetupSettings settings = ReadSetupFile();
        QCOMPARE(settings.loginRequired, login);
        // Macedonian is also the expected language when the file names none, as in the empty file.
        QCOMPARE(settings.language, english ? ProgramLanguage::English : ProgramLanguage::Macedonian);
    }

    // The language's value: "English" and "Shqip" whole and case-sensitive, anything else Macedonian.
    void language_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("language");
        // The languages travel through the data table as int; language() casts them back.
        const int mk = int(ProgramLanguage::Macedonian), en = int(ProgramLanguage::English), sq = int(ProgramLanguage::Albanian);
        QTest::newRow("Shqip") << QByteArray("Language:Shqip\r\n") << sq;
        QTest::newRow("Shqip with blanks around") << QByteArray("Language: \tShqip \r\n") << sq;
        QTest::newRow("shqip in lower case") << QByteArray("Language:shqip\r\n") << mk;
        QTest::newRow("Albanian in English") << QByteArray("Language:Albanian\r\n") << mk;
        QTest::newRow("Shqip, then English") << QByteArray("Language:Shqip\r\nLanguage:English\r\n") << en;
        QTest::newRow("Macedonian") << QByteArray("Language:Macedonian\r\n") << mk;
    }
    void language()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, language);
        write(content);
        QCOMPARE(ReadSetupFile().language, ProgramLanguage(language));
    }

    void exitValue_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("login");
        QTest::newRow("DA") << QByteArray("L:DA\r\n") << true;
        QTest::newRow("other value") << QByteArray("L:NE\r\n") << false;
        QTest::newRow("no L: line") << QByteArray("Language:English\r\n") << false;
        // The start-up reading would stop at the empty line and give false here; the exit lookup
        // goes on to the L: line.
        QTest::newRow("after the first empty line") << QByteArray("Language:English\r\n\r\n\r\nL:DA\r\n") << true;
        // The opposite of the start-up rule, where the later DA would win.
        QTest::newRow("first L: line wins") << QByteArray("L:NE\r\nL:DA\r\n") << false;
        QTest::newRow("two characters, trimmed") << QByteArray("L: DA\r\n") << false;
        // L:DA starts at byte 18 + 70000 + 2 = 70020, past the 65536 that are read.
        QTest::newRow("beyond the first 64 KiB") << "Language:English\r\n" + QByteArray(70000, 'x') + "\r\nL:DA\r\n" << false;
    }
    void exitValue()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, login);
        write(content);
        QCOMPARE(ReadExitLoginRequired(), login);
    }

    // Only a regular file is read: anything else fails at once, and the message names the full path.
    void unreadableFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a folder of that name") << "folder";
        // Opening a FIFO for reading normally blocks until a writer appears, and none does here,
        // so a reader that does not look at the file type could hang the test.
        QTest::newRow("a FIFO") << "fifo";
        // /dev/zero never reaches an end, so the kind of the link's target has to count, not just
        // that the link exists.
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("a link to nowhere") << "dangling";
    }
    void unreadableFile()
    {
        QFETCH(QString, kind);
        const QString name = QStringLiteral("setup.ini");
        // Clears the file left by an earlier test, so that "missing" is really missing and the
        // other kinds can be created under this name.
        QFile::remove(name);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(name));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere")), name));
        const QString fullPath = m_dir.filePath(name);
        try {
            ReadSetupFile();
            // Reached only when nothing was thrown, which is the failure: no kind in the table may
            // be read.
            QFAIL("read");
        } catch (const SetupFileError& error) {
            // The reader works from the current directory, yet the message must hold the absolute
            // path, so that the user can tell which setup.ini is meant.
            QVERIFY2(error.message().contains(fullPath), qPrintable(error.message()));
        }
        QVERIFY_THROWS_EXCEPTION(SetupFileError, ReadExitLoginRequired());
        // Removes a FIFO or a link itself, never the link's target. A folder is left to rmdir
        // below; whichever call does not fit the kind fails, and its result is ignored.
        QFile::remove(name);
        QDir().rmdir(name);
    }

    void readThroughALink()
    {
        const QString target = m_dir.filePath(QStringLiteral("shared.ini"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("L:DA\r\nLanguage:English\r\n");
        file.close();
        // QFile::link does not overwrite, so an old setup.ini would make it fail.
        QFile::remove(QStringLiteral("setup.ini"));
        QVERIFY(QFile::link(target, QStringLiteral("setup.ini")));
        QCOMPARE(ReadSetupFile().language, ProgramLanguage::English);
        QVERIFY(ReadExitLoginRequired());
        // If the link stayed, the next write() would go through it into shared.ini.
        QFile::remove(QStringLiteral("setup.ini"));
    }

    // The start-up reading serves one showing of the window it was handed to; then the file is read.
    void startupReadingServesTheFirstShowing()
    {
        QObject window, other;
        write("L:DA\r\nLanguage:English\r\n");
        HandSetupToFirstShowing(&window, ReadSetupFile());
        // From here the file and the handed reading disagree (NE against DA), so each result below
        // shows which of the two it came from.
        write("L:NE\r\n");
        const SetupSettings handed = ReadSetupFileForShowing(&window);
        QVERIFY(handed.loginRequired);
        QCOMPARE(handed.language, ProgramLanguage::English);
        // The first showing used up the handed reading, so the same window now gets the file's NE.
        QVERIFY(!ReadSetupFileForShowing(&window).loginRequired);
        QVERIFY(!ReadSetupFileForShowing(&other).loginRequired);
        QFile::remove(QStringLiteral("setup.ini"));
        // With the file gone there is nothing to fall back on: the error must come through, not an
        // earlier reading.
        QVERIFY_THROWS_EXCEPTION(SetupFileError, ReadSetupFileForShowing(&window));
    }
};

QTEST_GUILESS_MAIN(SetupFileTest)
#include "setup_file_test.moc"
