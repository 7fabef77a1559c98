// The sequence counter file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "device/device_error.h"
#include "device/sequence.h"
#include "text/operation_text.h"

Q_DECLARE_METATYPE(DeviceFailure::FileStep)

class SequenceTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("seq.ini")); }
    void write(const QByteArray& content)
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void next_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("count");  // the numbers the operation reserves
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("normal") << QByteArray("40\r\n") << 1 << 40 << QByteArray("41\r\n");
        QTest::newRow("last of the range") << QByteArray("128\r\n") << 1 << 128 << QByteArray("129\r\n");
        QTest::newRow("above the range restarts") << QByteArray("129\r\n") << 1 << 32 << QByteArray("33\r\n");
        QTest::newRow("as the main window creates it") << QByteArray("32") << 1 << 32 << QByteArray("33\r\n");
        QTest::newRow("empty file") << QByteArray() << 1 << 32 << QByteArray("33\r\n");
        QTest::newRow("empty first line") << QByteArray("\r\n77\r\n") << 1 << 32 << QByteArray("33\r\n");
        QTest::newRow("small numbers are kept") << QByteArray("5") << 1 << 5 << QByteArray("6\r\n");
        QTest::newRow("only the first line counts") << QByteArray("40\r\n99\r\nx\r\n") << 1 << 40 << QByteArray("41\r\n");
        QTest::newRow("LF line end") << QByteArray("40\n") << 1 << 40 << QByteArray("41\r\n");
        QTest::newRow("negative has no byte form: restart") << QByteArray("-3") << 1 << 32 << QByteArray("33\r\n");
        // An operation of several frames reserves all their numbers, without a wrap inside it.
        QTest::newRow("five frames from 128") << QByteArray("128\r\n") << 5 << 128 << QByteArray("133\r\n");
        QTest::newRow("close-receipt at 50: three numbers") << QByteArray("50") << 3 << 50 << QByteArray("53\r\n");
        QTest::newRow("seven frames from 135: the counter starts again") << QByteArray("135\r\n") << 7 << 32
                                                                         << QByteArray("39\r\n");
    }
    void next()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, count);
        QFETCH(int, number);
        QFETCH(QByteArray, after);
        write(before);
        QCOMPARE(NextSequenceNumber(path(), count), number);
        QCOMPARE(read(), after);
    }

    void failureLeavesFileUnchanged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << QByteArray("abc\r\n") << "'abc' is not a valid integer value";
        QTest::newRow("trailing text") << QByteArray("40x") << "'40x' is not a valid integer value";
        QTest::newRow("out of range") << QByteArray("99999999999") << "'99999999999' is not a valid integer value";
        // The message quotes a short excerpt of the line, its control characters replaced: a file of
        // 4 KiB with NUL and ESC in it must not reach a message box or a terminal as it is.
        QTest::newRow("control characters") << QByteArray("4\x1b[2J\x00""0\x7f\x9b\r\n", 10)
                                            << "'4?[2J?0?" "?' is not a valid integer value";
        QTest::newRow("forty characters, not cut") << QByteArray(40, 'x') << QStringLiteral("'%1' is not a valid integer value").arg(QString(40, u'x'));
        QTest::newRow("long line, cut") << QByteArray(4096, 'x') + "\x1b"
                                        << QStringLiteral("'%1…' is not a valid integer value").arg(QString(40, u'x'));
        QTest::newRow("NUL and ESC early in 4 KiB") << QByteArray("12\0\x1b]0;owned\x07", 13) + QByteArray(4080, '9')
                                                    << QStringLiteral("'12??]0;owned?%1…' is not a valid integer value")
                                                           .arg(QString(27, u'9'));
    }
    void failureLeavesFileUnchanged()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        write(content);
        try {
            NextSequenceNumber(path());
            QFAIL("no error");
        } catch (const DeviceError& e) {
            QCOMPARE(e.failure().kind, DeviceFailure::Kind::SequenceFile);
            QCOMPARE(e.failure().fileStep, DeviceFailure::FileStep::NotANumber);
            QCOMPARE(FailureComponentText(e.failure()), message);
        }
        QCOMPARE(read(), content);
    }

    // The user is told whether the file holds no number, is missing or is no file, from the failure's
    // values.
    void failureSaysWhichProblem_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<DeviceFailure::FileStep>("step");
        QTest::addColumn<QString>("said");
        using Step = DeviceFailure::FileStep;
        QTest::newRow("no number") << "abc" << Step::NotANumber << "не стои број";
        QTest::newRow("missing") << "missing" << Step::Open << "го нема";
        QTest::newRow("a folder in its place") << "folder" << Step::Open << "не е обична датотека";
    }
    void failureSaysWhichProblem()
    {
        QFETCH(QString, kind);
        QFETCH(DeviceFailure::FileStep, step);
        QFETCH(QString, said);
        QFile::remove(path());
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path()));
        else if (kind != QLatin1String("missing"))
            write(kind.toLatin1());
        try {
            NextSequenceNumber(path());
            QFAIL("no error");
        } catch (const DeviceError& e) {
            QCOMPARE(e.failure().fileStep, step);
            const QString text = FailureText(e.failure());
            QVERIFY2(text.contains(said) && text.contains(path()), qPrintable(text));
        }
        QDir().rmdir(path());
    }

    void rewriteKeepsTheMode()
    {
#ifdef Q_OS_WIN
        QSKIP("POSIX modes mean nothing on Windows: a replaced file keeps its ACL (ReplaceFileW)");
#endif
        write("40");
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
        QCOMPARE(NextSequenceNumber(path()), 40);
        QCOMPARE(QFile::permissions(path()) & 0x7077,  // owner, group, others
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        QCOMPARE(read(), QByteArray("41\r\n"));
    }

    void linkIsWrittenThroughToItsTarget()
    {
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut on Windows, not a link");
#endif
        const QString target = m_dir.filePath(QStringLiteral("shared-counter"));
        QFile::remove(path());
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("70\r\n");
        }
        QVERIFY(QFile::link(target, path()));
        QCOMPARE(NextSequenceNumber(path()), 70);
        QVERIFY(QFileInfo(path()).isSymLink());
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("71\r\n"));
        QFile::remove(path());
    }

    void missingFileIsAnError()
    {
        QFile::remove(path());
        QVERIFY_THROWS_EXCEPTION(DeviceError, NextSequenceNumber(path()));
        QVERIFY(!QFile::exists(path()));
    }

    void unwritableFolderKeepsTheNumber()
    {
#ifdef Q_OS_WIN
        QSKIP("a folder's rights are its ACL on Windows: the Windows platform test makes one read-only");
#else
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
#endif
        write("50");
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY_THROWS_EXCEPTION(DeviceError, NextSequenceNumber(path()));
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(read(), QByteArray("50"));
    }

    void ensureCreatesOnlyWhenMissing()
    {
        QFile::remove(path());
        EnsureSequenceFile(path());
        QCOMPARE(read(), QByteArray("32"));
        write("77\r\n");
        EnsureSequenceFile(path());
        QCOMPARE(read(), QByteArray("77\r\n"));
    }
};

QTEST_GUILESS_MAIN(SequenceTest)
#include "sequence_test.moc"
