// The sequence counter file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "device/device_error.h"
#include "device/sequence.h"
#include "text/failure_text.h"
#include "small_disk.h"

#include <QSet>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>


// Makes the enum known to QVariant, which the test tables need to hold it as a column. It has to
// stand outside the class and before the first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(DeviceFailure::FileStep)

class SequenceTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The folder lives as long as the test object, so this file passes from one test to the next.
    // Tests that use it therefore write or remove it first.
    QString path() const { return m_dir.filePath(QStringLiteral("seq.ini")); }
    void write(const QByteArray& content)
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // Gives a marker text when the file can't be opened, so that a missing file and an empty one
    // don't compare equal.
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
        // The counter leaves the number in a field of three, blanks after it: the file keeps its size.
        QTest::newRow("normal") << QByteArray("40\r\n") << 1 << 40 << QByteArray("41 \r\n");
        QTest::newRow("as the counter writes it") << QByteArray("40 \r\n") << 1 << 40 << QByteArray("41 \r\n");
        // 128 is the last number an operation may start at. It is still handed out and leaves 129,
        // which makes the next call start again at 32, as the row below shows.
        QTest::newRow("last of the range") << QByteArray("128\r\n") << 1 << 128 << QByteArray("129\r\n");
        QTest::newRow("above the range restarts") << QByteArray("129\r\n") << 1 << 32 << QByteArray("33 \r\n");
        QTest::newRow("as the main window creates it") << QByteArray("32") << 1 << 32 << QByteArray("33 \r\n");
        // No number at all, in an empty file or a blank first line, counts as a fresh counter and
        // gives 32. Text that is no number is an error instead, see failureLeavesFileUnchanged.
        QTest::newRow("empty file") << QByteArray() << 1 << 32 << QByteArray("33 \r\n");
        QTest::newRow("empty first line") << QByteArray("\r\n77\r\n") << 1 << 32 << QByteArray("33 \r\n");
        QTest::newRow("first line of blanks only") << QByteArray(" \t  \r\n77\r\n") << 1 << 32 << QByteArray("33 \r\n");
        // Starting again applies above the range, not below it: 5 is less than 32 and is still
        // used as it is.
        QTest::newRow("small numbers are kept") << QByteArray("5") << 1 << 5 << QByteArray("6  \r\n");
        QTest::newRow("leading zeros") << QByteArray("0040\r\n") << 1 << 40 << QByteArray("41 \r\n");
        QTest::newRow("padded wider") << QByteArray("40        \r\n") << 1 << 40 << QByteArray("41 \r\n");
        QTest::newRow("only the first line counts") << QByteArray("40\r\n99\r\nx\r\n") << 1 << 40 << QByteArray("41 \r\n");
        QTest::newRow("LF line end") << QByteArray("40\n") << 1 << 40 << QByteArray("41 \r\n");
        QTest::newRow("blanks before and after the number") << QByteArray(" 40 \r\n") << 1 << 40 << QByteArray("41 \r\n");
        QTest::newRow("a tab after the number") << QByteArray("40\t") << 1 << 40 << QByteArray("41 \r\n");
        QTest::newRow("negative has no byte form: restart") << QByteArray("-3") << 1 << 32 << QByteArray("33 \r\n");
        // An operation of several frames reserves all their numbers, without a wrap inside it.
        QTest::newRow("five frames from 128") << QByteArray("128\r\n") << 5 << 128 << QByteArray("133\r\n");
        QTest::newRow("close-receipt at 50: three numbers") << QByteArray("50") << 3 << 50 << QByteArray("53 \r\n");
        // 135 is above 128, so the operation starts at 32 and takes 32 to 38, leaving 39.
        QTest::newRow("seven frames from 135: the counter starts again") << QByteArray("135\r\n") << 7 << 32
                                                                         << QByteArray("39 \r\n");
        // 990 is above the range, so the count starts at 32 and 32 + 20 leaves 52, back in the
        // three-character field.
        QTest::newRow("a number wider than the field") << QByteArray("990 \r\n") << 20 << 32 << QByteArray("52 \r\n");
        // 128 + 900 = 1028 has four digits, so the field grows past three characters and the file
        // gets longer.
        QTest::newRow("a long export from 128") << QByteArray("128\r\n") << 900 << 128 << QByteArray("1028\r\n");
    }
    void next()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, count);
        QFETCH(int, number);
        QFETCH(QByteArray, after);
        write(before);
        // The call returns the first of the reserved numbers, while the file is left with the one
        // after the last: first plus count.
        QCOMPARE(NextSequenceNumber(path(), count), number);
        QCOMPARE(read(), after);
    }

    // The numbers an operation takes, clear of what this user's programs sent the port last.
    void clearOfTheNumbersSentLast_data()
    {
        // The rows show the rule: a new operation must not start at the number the port was sent
        // last. Being equal to an earlier number of the last operation does no harm.
        QTest::addColumn<int>("inFile");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("sentFirst");  // 0: nothing recorded for the port
        QTest::addColumn<int>("sentLast");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("next");
        QTest::newRow("nothing recorded") << 45 << 1 << 0 << 0 << 45 << 46;
        QTest::newRow("another number") << 45 << 1 << 44 << 44 << 45 << 46;
        QTest::newRow("the same number: one more") << 45 << 1 << 45 << 45 << 46 << 47;
        // 45 lies within 43 to 49, but the last number sent was 49, so 45 is used unchanged.
        QTest::newRow("among a receipt's numbers, not its last: as it is") << 45 << 1 << 43 << 49 << 45 << 46;
        QTest::newRow("the last of a receipt's numbers: one more") << 49 << 1 << 43 << 49 << 50 << 51;
        // Seven numbers from 45 would begin with the one just sent, so the whole block moves by
        // one: 46 to 52, with 53 left as the next.
        QTest::newRow("a receipt from the same number: after it") << 45 << 7 << 45 << 45 << 46 << 53;
        // Stepping past 128 gives 129, which is out of range, so the step itself leads back to 32.
        QTest::newRow("the last of the range: past it starts again") << 128 << 1 << 128 << 128 << 32 << 33;
        // Here the order matters: 129 first starts again at 32, and only then is it compared with
        // the last number sent, also 32, which gives 33.
        QTest::newRow("started again at the same number") << 129 << 1 << 30 << 32 << 33 << 34;
    }
    void clearOfTheNumbersSentLast()
    {
        QFETCH(int, inFile);
        QFETCH(int, count);
        QFETCH(int, sentFirst);
        QFETCH(int, sentLast);
        QFETCH(int, first);
        QFETCH(int, next);
        // A first number of 0 stands for a port with no record and becomes nullopt.
        const std::optional<SentRange> sent = sentFirst ? std::optional(SentRange{sentFirst, sentLast}) : std::nullopt;
        // The counter and the record are passed as plain values, so these rows need no file.
        const SequenceNumbers numbers = ReserveClearOf(inFile, count, sent);
        QCOMPARE(numbers.first, first);
        QCOMPARE(numbers.next, next);
    }

    // The record's text: what is read back of what is written, and what is left out.
    void sentRecordText_data()
    {
        // A line of the record holds the first number, the last number and the port, with blanks
        // between them.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("first");  // 0: not in the record
        QTest::addColumn<int>("last");
        QTest::newRow("as written") << QByteArray(" 45  45 /dev/ttyUSB0\n") << "/dev/ttyUSB0" << 45 << 45;
        QTest::newRow("an address") << QByteArray(" 32  38 socket://10.0.0.5:4001\n") << "socket://10.0.0.5:4001" << 32 << 38;
        // The port is the rest of the line after the two numbers, so blanks within it belong to
        // it.
        QTest::newRow("a path with a blank") << QByteArray("40 41 /dev/serial/by-id/usb x\n") << "/dev/serial/by-id/usb x" << 40 << 41;
        QTest::newRow("the first line of a port counts") << QByteArray("40 40 /dev/a\n50 50 /dev/a\n") << "/dev/a" << 40 << 40;
        // A line that can't be read is passed over without an error, and the port then counts as
        // having no record.
        QTest::newRow("damaged line left out") << QByteArray("4x 40 /dev/a\n") << "/dev/a" << 0 << 0;
        QTest::newRow("last before first left out") << QByteArray("41 40 /dev/a\n") << "/dev/a" << 0 << 0;
        QTest::newRow("no port left out") << QByteArray("40 40\n") << "" << 0 << 0;
        // A last line cut short, as by a write that stopped midway, doesn't cost the whole lines
        // before it.
        QTest::newRow("a cut last line") << QByteArray("40 40 /dev/a\n 5") << "/dev/a" << 40 << 40;
    }
    void sentRecordText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, port);
        QFETCH(int, first);
        QFETCH(int, last);
        const QList<SentEntry> entries = ParseSentRecord(text);
        const std::optional<SentRange> sent = SentTo(entries, port);
        QCOMPARE(sent.has_value(), first != 0);
        if (sent)
            QCOMPARE(*sent, (SentRange{first, last}));
        // Writing the entries and reading them again must lose none, so whatever the parser
        // accepts the formatter has to write in a form the parser accepts.
        QCOMPARE(ParseSentRecord(FormatSentRecord(entries)).size(), entries.size());
    }

    // The newest port comes first and keeps the text's size when its numbers change; a name with a
    // control character is never written; an entry can be taken out; the newest ports only are kept.
    void sentRecordKeepsTheNewest()
    {
        QList<SentEntry> entries = WithSent({}, QStringLiteral("/dev/a"), SentRange{45, 45});
        entries = WithSent(entries, QStringLiteral("/dev/b"), SentRange{50, 56});
        const qsizetype size = FormatSentRecord(entries).size();
        entries = WithSent(entries, QStringLiteral("/dev/a"), SentRange{46, 46});
        // Each number is padded to three characters, so 45 turning into 46 keeps the size. The
        // port written last moves to the front, ahead of /dev/b.
        QCOMPARE(FormatSentRecord(entries), QByteArray(" 46  46 /dev/a\n 50  56 /dev/b\n"));
        QCOMPARE(FormatSentRecord(entries).size(), size);
        // Written out, this name would make a second line that passes for an entry of /dev/a. It
        // is turned away, and the list stays at two entries.
        QCOMPARE(WithSent(entries, QStringLiteral("/dev/c\n 32  32 /dev/a"), SentRange{47, 47}).size(), 2);
        // Passing nullopt in place of a range takes the port's entry out.
        QCOMPARE(FormatSentRecord(WithSent(entries, QStringLiteral("/dev/a"), std::nullopt)), QByteArray(" 50  56 /dev/b\n"));
        // Five more ports than fit are added, each at the front, so the oldest entries fall off
        // the end, /dev/a and /dev/b among them. The last one added has the index kMostSentPorts +
        // 4.
        for (int i = 0; i < kMostSentPorts + 5; ++i)
            entries = WithSent(entries, QStringLiteral("/dev/p%1").arg(i), SentRange{40, 40});
        QCOMPARE(entries.size(), kMostSentPorts);
        QCOMPARE(entries.first().port, QStringLiteral("/dev/p%1").arg(kMostSentPorts + 4));
    }

    // The counter with the record: the port's last numbers are stepped past whatever counter file
    // sent them, and each port keeps its own.
    void counterWithTheRecord()
    {
        // The state folder isn't made here, so the first call that records a number has to create
        // it.
        const QString record = m_dir.filePath(QStringLiteral("state/sent-numbers"));
        const QString other = m_dir.filePath(QStringLiteral("other-seq.ini"));
        write("45 \r\n");
        {
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("45 \r\n");
        }
        QCOMPARE(NextSequenceNumber(path(), 1, {record, QStringLiteral("/dev/a")}), 45);
        // This file holds 45 too, but the record says /dev/a was last sent 45 from the first file,
        // so 46 is handed out.
        QCOMPARE(NextSequenceNumber(other, 1, {record, QStringLiteral("/dev/a")}), 46);
        // The first file now holds 46. Port /dev/b has no entry, so 46 is used although /dev/a had
        // the same number.
        QCOMPARE(NextSequenceNumber(path(), 1, {record, QStringLiteral("/dev/b")}), 46);  // another port
        // The first file holds 47 and /dev/a was last sent 46, so there is nothing to step past.
        QCOMPARE(NextSequenceNumber(path(), 1, {record, QStringLiteral("/dev/a")}), 47);
        // In Qt's permission flags 0x0077 covers the group and others; none of these bits may be
        // set, so the record is the user's alone.
        QCOMPARE(QFile::permissions(record) & 0x0077, QFile::Permissions());
        QFile f(record);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(" 47  47 /dev/a\n 46  46 /dev/b\n"));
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
        // Forty characters are the most that is quoted whole; one more and the excerpt is cut and
        // ends in an ellipsis, as the next row shows.
        QTest::newRow("forty characters, not cut") << QByteArray(40, 'x') << QStringLiteral("'%1' is not a valid integer value").arg(QString(40, u'x'));
        QTest::newRow("long line, cut") << QByteArray(4096, 'x') + "\x1b"
                                        << QStringLiteral("'%1…' is not a valid integer value").arg(QString(40, u'x'));
        // The first 13 bytes, three of them control characters shown as question marks, and 27
        // nines make up the 40 characters quoted.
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
            // Reached only when the call above didn't throw. QFAIL records the failure and
            // returns; it throws nothing the catch below would take.
            QFAIL("no error");
        } catch (const DeviceError& e) {
            QCOMPARE(e.failure().kind, DeviceFailure::Kind::SequenceFile);
            QCOMPARE(e.failure().counter.step, DeviceFailure::FileStep::NotANumber);
            QCOMPARE(FailureComponentText(e.failure()), message);
        }
        // A number that can't be read must not be replaced by a fresh counter: the file stays byte
        // for byte as it was.
        QCOMPARE(read(), content);
    }

    // The user is told whether the file holds no number, is missing or is no file, from the failure's
    // values.
    void failureSaysWhichProblem_data()
    {
        // Either one of the two words that the test acts on, missing and folder, or else the
        // content to write into the file.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<DeviceFailure::FileStep>("step");
        QTest::addColumn<QString>("said");
        using Step = DeviceFailure::FileStep;
        QTest::newRow("no number") << "abc" << Step::NotANumber << "не стои број";
        // A missing file and a folder in its place fail at the same step, Open, so the text shown
        // has to tell them apart.
        QTest::newRow("missing") << "missing" << Step::Open << "го нема";
        QTest::newRow("a folder in its place") << "folder" << Step::Open << "не е обична датотека";
    }
    void failureSaysWhichProblem()
    {
        QFETCH(QString, kind);
        QFETCH(DeviceFailure::FileStep, step);
        QFETCH(QString, said);
        // Clears what an earlier test or row left, since mkdir fails on a name that is taken.
        QFile::remove(path());
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path()));
        else if (kind != QLatin1String("missing"))
            write(kind.toLatin1());
        try {
            NextSequenceNumber(path());
            QFAIL("no error");
        } catch (const DeviceError& e) {
            QCOMPARE(e.failure().counter.step, step);
            const QString text = FailureText(e.failure());
            QVERIFY2(text.contains(said) && text.contains(path()), qPrintable(text));
        }
        // Removes the folder of the last row, which QFile::remove wouldn't do and which would stop
        // later tests from writing the counter. On a plain file it fails without effect.
        QDir().rmdir(path());
    }

    void rewriteKeepsTheMode()
    {
        // Without the padding and line end this isn't the counter's own form, so the file is
        // replaced and not written in place. The new file has to take over the old one's mode.
        write("40");
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
        QCOMPARE(NextSequenceNumber(path()), 40);
        // The mask leaves out Qt's user bits, 0x0700, which speak of the current user's access and
        // would repeat the owner's.
        QCOMPARE(QFile::permissions(path()) & 0x7077,  // owner, group, others
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        QCOMPARE(read(), QByteArray("41 \r\n"));
    }

    void linkIsWrittenThroughToItsTarget()
    {
        const QString target = m_dir.filePath(QStringLiteral("shared-counter"));
        // Making a link fails when the name is already taken, so the counter of an earlier test
        // has to go first.
        QFile::remove(path());
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("70\r\n");
        }
        QVERIFY(QFile::link(target, path()));
        QCOMPARE(NextSequenceNumber(path()), 70);
        // Renaming a new file over the path would have replaced the link by a plain file and left
        // the target at 70.
        QVERIFY(QFileInfo(path()).isSymLink());
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("71 \r\n"));
        // Takes away the link, not its target; otherwise later tests would write through it into
        // the shared counter.
        QFile::remove(path());
    }

    void missingFileIsAnError()
    {
        QFile::remove(path());
        QVERIFY_THROWS_EXCEPTION(DeviceError, NextSequenceNumber(path()));
        // Taking a number never creates the file, not even as a side effect of failing. Making it
        // is the part of EnsureSequenceFile.
        QVERIFY(!QFile::exists(path()));
    }

    void unwritableFolderKeepsTheNumber()
    {
        // Permission bits don't hold root back, so the failure this test waits for wouldn't come.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        write("50");
        // The content 50 isn't in the counter's own form, so a new file has to be made beside it,
        // which a folder without write permission prevents.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY_THROWS_EXCEPTION(DeviceError, NextSequenceNumber(path()));
        // Given back before the comparison, which may leave the function: later tests and the
        // removal of the temporary folder need to write here.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(read(), QByteArray("50"));
    }

    void ensureCreatesOnlyWhenMissing()
    {
        QFile::remove(path());
        // The result is true when this call made the file and false when something already had the
        // name, be it a file or a link that leads nowhere.
        QVERIFY(EnsureSequenceFile(path()));
        QCOMPARE(read(), QByteArray("32"));
        write("77\r\n");
        QVERIFY(!EnsureSequenceFile(path()));
        QCOMPARE(read(), QByteArray("77\r\n"));
        // A link that leads nowhere is left as it is: no file is made where it points.
        QFile::remove(path());
        const QString nowhere = m_dir.filePath(QStringLiteral("nowhere"));
        QVERIFY(QFile::link(nowhere, path()));
        QVERIFY(!EnsureSequenceFile(path()));
        QVERIFY(!QFileInfo::exists(nowhere));
        QFile::remove(path());
    }

    // Programs starting at the same moment in a folder without the counter: one makes it, and all of
    // them take numbers of their own from it. Each program is a child process; all start when the
    // pipe they wait on closes.
    void firstCountersAtOnceNeverShareANumber()
    {
        constexpr int kPrograms = 8;
        // Whether two programs meet at the critical moment is up to the scheduler, so the start is
        // repeated 20 times, each time without a counter file.
        for (int round = 0; round < 20; ++round) {
            QFile::remove(path());
            // The first pipe carries no data and serves as the starting signal; through the second
            // each child sends back one byte, its number.
            int go[2], results[2];
            QCOMPARE(::pipe(go), 0);
            QCOMPARE(::pipe(results), 0);
            QList<pid_t> children;
            for (int i = 0; i < kPrograms; ++i) {
                const pid_t child = ::fork();
                QVERIFY(child >= 0);
                if (child == 0) {
                    ::close(go[1]);
                    char byte;
                    // The read ends when no process holds the write end any more. That is why each
                    // child closes its own copy first; a copy left open in one of them would keep
                    // them all waiting.
                    [[maybe_unused]] const ssize_t none = ::read(go[0], &byte, 1);  // returns when the pipe closes
                    // 0 stands for a failed child, which can't be mistaken for a result: the
                    // numbers here run from 32 to 39, and these also fit into one byte.
                    unsigned char number = 0;
                    try {
                        EnsureSequenceFile(path());
                        number = static_cast<unsigned char>(NextSequenceNumber(path()));
                    } catch (const DeviceError&) {
                    }
                    // One byte is written whole or not at all, so the children can share the pipe.
                    // After it the child leaves by _exit, which skips destructors and exit
                    // handlers; they would otherwise act on the parent's temporary folder too.
                    [[maybe_unused]] const ssize_t written = ::write(results[1], &number, 1);
                    ::_exit(0);
                }
                children << child;
            }
            ::close(go[0]);
            ::close(go[1]);
            ::close(results[1]);
            QList<int> numbers;
            unsigned char number = 0;
            // Ends when all write ends are closed, which is why the parent closes its own copy
            // before this loop.
            while (::read(results[0], &number, 1) == 1)
                numbers << number;
            ::close(results[0]);
            for (const pid_t child : children)
                ::waitpid(child, nullptr, 0);
            QCOMPARE(numbers.size(), kPrograms);
            QVERIFY2(!numbers.contains(0), qPrintable(QStringLiteral("round %1: a program failed").arg(round)));
            // A set drops duplicates, so it has as many elements as there are programs only if no
            // number was given out twice.
            QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), kPrograms);
            // Eight programs starting from 32 must leave 40. A lower value would mean that one of
            // them overwrote the step of another.
            QCOMPARE(read(), SequenceFileText(32 + kPrograms));
        }
    }

    // A link named seq.ini is followed only when it is the user's own, in a folder nobody else may
    // write; otherwise it is refused, the file it names stays as it was, and nothing is made where it
    // points.
    void linkFollowedOnlyInAPrivateFolder_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("foreignLink");  // the link is another user's
        QTest::addColumn<bool>("dangling");     // it leads nowhere
        QTest::addColumn<bool>("followed");
        QTest::newRow("own link, own folder") << 0700 << false << false << true;
        QTest::newRow("own link, folder others may read") << 0755 << false << false << true;
        // In a sticky folder others can't remove the user's files but can still add their own, so
        // even the user's own link isn't followed there.
        QTest::newRow("own link, shared sticky folder") << 01777 << false << false << false;
        QTest::newRow("own link, folder the group may write") << 0770 << false << false << false;
        QTest::newRow("another user's link, shared sticky folder") << 01777 << true << false << false;
        QTest::newRow("another user's link, own folder") << 0700 << true << false << false;
        QTest::newRow("dangling link, shared sticky folder") << 01777 << false << true << false;
    }
    void linkFollowedOnlyInAPrivateFolder()
    {
        QFETCH(int, folderMode);
        QFETCH(bool, foreignLink);
        QFETCH(bool, dangling);
        QFETCH(bool, followed);
        const QString folder = m_dir.filePath(QStringLiteral("shared"));
        // Each row needs a new folder, as the one before left its link there and perhaps another
        // owner on it.
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkdir(folder));
        const QString link = QDir(folder).filePath(QStringLiteral("seq.ini"));
        // The two cases use different names, so a target left by an earlier row can't turn a
        // dangling link into a working one.
        const QString target = m_dir.filePath(dangling ? QStringLiteral("nowhere") : QStringLiteral("victim"));
        QFile::remove(target);
        if (!dangling) {
            QFile victim(target);
            QVERIFY(victim.open(QIODevice::WriteOnly));
            victim.write("70\r\n");
        }
        QVERIFY(QFile::link(target, link));
        // lchown changes the owner of the link itself, where chown would follow it to the target.
        // Without root the rows with another user's link are skipped.
        if (foreignLink && (::geteuid() != 0 || ::lchown(QFile::encodeName(link).constData(), 65534, 65534) != 0))
            QSKIP("only root can give a link to another user");
        // Set last, once the folder's content is in place, and with chmod because the umask would
        // take bits from a mode given to mkdir.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);

        // What the target must hold if the link is refused; it changes to the advanced counter
        // only after the link was followed as expected.
        QByteArray after = dangling ? QByteArray("<missing>") : QByteArray("70\r\n");
        try {
            // Either of the two calls may be the one that refuses the link; the catch below
            // handles both alike.
            QVERIFY(!EnsureSequenceFile(link));
            QCOMPARE(NextSequenceNumber(link), 70);
            QVERIFY2(followed, "a link that must not be followed was");
            after = "71 \r\n";
        } catch (const DeviceError& e) {
            const QString text = FailureText(e.failure());
            QVERIFY2(!followed, qPrintable(text));
            QCOMPARE(e.failure().counter.step, DeviceFailure::FileStep::Link);
            // The message has to name the link and the option by which the user can choose another
            // folder.
            QVERIFY2(text.contains(link) && text.contains(QStringLiteral("--work-dir")), qPrintable(text));
        }
        QVERIFY(QFileInfo(link).isSymLink());
        QFile victim(target);
        // A dangling link must leave no file at its target, and a refused one must leave the 70
        // there untouched.
        QCOMPARE(victim.open(QIODevice::ReadOnly) ? victim.readAll() : QByteArray("<missing>"), after);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    }

    // What a program stopped between writing the counter beside it and renaming it left behind is
    // removed by the next one; files of other names, and others' files, stay.
    void leftoversRemoved()
    {
        write("40");
        // The names that are cleared away have the form seq.ini, a number, then new, as the two
        // rows of names here show by contrast: x is no number, .keep follows the end, and other is
        // a different file.
        const QStringList leftovers{"seq.ini.4242.new", "seq.ini.1.new"};
        const QStringList others{"seq.ini.x.new", "seq.ini.4242.new.keep", "other.4242.new", "seq.ini.bak"};
        for (const QString& name : leftovers + others) {
            QFile f(m_dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString foreign = m_dir.filePath(QStringLiteral("seq.ini.77.new"));
        // Its name fits the pattern, so the name alone can't be what decides: a link is left where
        // it is.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), foreign));  // a link of that name is no leftover of ours
        QCOMPARE(NextSequenceNumber(path()), 40);
        for (const QString& name : leftovers)
            QVERIFY2(!QFileInfo::exists(m_dir.filePath(name)), qPrintable(name));
        for (const QString& name : others)
            QVERIFY2(QFileInfo::exists(m_dir.filePath(name)), qPrintable(name));
        QVERIFY(QFileInfo(foreign).isSymLink());
        // The files that were meant to stay are removed here, so that they aren't found by later
        // tests in the same folder.
        for (const QString& name : others + QStringList{QStringLiteral("seq.ini.77.new")})
            QFile::remove(m_dir.filePath(name));
    }

    // On a full disk the counter's file stays whole: in its own form it is written over in place and
    // advances (no block is needed); in any other size it is not advanced, and the failure says so.
    void fullDiskKeepsTheCounter_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("after");
        // Both 40 and 41 with their padding take five bytes, so the new text fits exactly over the
        // old one. The other rows would change size and so need a second file, for which the disk
        // has no room.
        QTest::newRow("as the counter writes it: advanced in place") << QByteArray("40 \r\n") << 0 << QByteArray("41 \r\n");
        QTest::newRow("another size: not advanced") << QByteArray("40\r\n") << ENOSPC << QByteArray("40\r\n");
        QTest::newRow("as the main window makes it: not advanced") << QByteArray("32") << ENOSPC << QByteArray("32");
    }
    void fullDiskKeepsTheCounter()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, error);
        QFETCH(QByteArray, after);
        SmallDisk disk(m_dir.filePath(QStringLiteral("disk")));
        // The small disk can't be set up everywhere; the row is then skipped with the reason and
        // not counted as failed.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.whyNot()));
        const QString file = QDir(disk.path()).filePath(QStringLiteral("seq.ini"));
        {
            // The block closes the file, which writes out its buffer, before the disk is filled.
            // Afterwards there might be no room for it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        QVERIFY(disk.fill());
        try {
            // The expected number is read from the row itself: "40 \r\n" without its blanks is 40.
            QCOMPARE(NextSequenceNumber(file), before.trimmed().toInt());
            // Reached when nothing was thrown, so a row that expects ENOSPC fails here.
            QCOMPARE(error, 0);
        } catch (const DeviceError& e) {
            QCOMPARE(e.failure().counter.step, DeviceFailure::FileStep::Write);
            QCOMPARE(e.failure().systemCode, error);
            QVERIFY2(FailureText(e.failure()).contains(QStringLiteral("нема место на дискот")), qPrintable(FailureText(e.failure())));
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), after);
        // A new file that was begun beside the counter and couldn't be finished must be gone as
        // well.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("seq.ini")});
    }

    // In its own form the counter is written over in place: the same file (no rename), which a hard
    // link to it sees; a file the user may only read is replaced as before.
    void ownFormIsWrittenInPlace()
    {
        write("40 \r\n");
        const QString second = m_dir.filePath(QStringLiteral("same-file"));
        QFile::remove(second);
        // The system's link makes a hard link, a second name for the same file, whereas
        // QFile::link makes a symbolic one on Unix.
        QCOMPARE(::link(QFile::encodeName(path()).constData(), QFile::encodeName(second).constData()), 0);
        QCOMPARE(NextSequenceNumber(path()), 40);
        QFile f(second);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Had the counter been replaced by a rename, the second name would still lead to the old
        // file and show 40.
        QCOMPARE(f.readAll(), QByteArray("41 \r\n"));
        QFile::remove(second);
    }
};

QTEST_GUILESS_MAIN(SequenceTest)
#include "sequence_test.moc"
