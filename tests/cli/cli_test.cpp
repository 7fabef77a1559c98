// fptool-cli as a script runs it, against fpsim: the frames the device received, stdout, stderr,
// --json and the exit code of each command line; seq.ini shared by two programs at once; the probe.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "echo_peer.h"
#include "fpsim_fixture.h"
#include "device/frame.h"
#include "device/sequence.h"
#include "mute_port.h"
#include "device/serial_link.h"
#include "settings/installation_settings.h"
#include "small_disk.h"

namespace {

// The result of one finished command line. An exit of -1 stands for a program that had to be
// killed or ended by a signal; no row expects that value, so such a run cannot pass for an
// ordinary exit code.
struct CliRun {
    int exit = -1;
    QString out;
    QString err;
};

// A file that cannot be opened gives the text "<missing>", not an empty array. So one QCOMPARE can
// ask for a file's content or for its absence, and an empty file is told apart from no file. A
// link that leads nowhere reads as "<missing>" too.
QByteArray fileContent(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces the whole content, and returns true when the file opened and took all the bytes. It
// makes no folders: the caller has to create the parent first.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Keeps the order of arrival and the repeats, so comparing with one list checks which commands
// came, how many and in what order: a receipt of three lines gives 48, 49, 49, 49, 53, 56.
QList<int> commandsOf(const QList<QByteArray>& frames)
{
    QList<int> commands;
    for (const QByteArray& frame : frames)
        commands << FpsimProcess::requestCmd(frame);
    return commands;
}

}  // namespace

// Each test starts the real fptool-cli as a child process and judges it from outside: by its exit
// code and output, by the files it leaves, and by the frames the simulator at the other end
// received. initTestCase() starts the simulator and writes the receipt files once; init() then
// runs before every data row, clears the simulator's state and trace and writes a new counter. A
// test sets faults with control lines, runs the program through run(), and compares
// m_sim.requests() with what should have been sent.
class CliTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    // Runs from initTestCase() through all the tests, so a reply that is still under way or a
    // receipt left open would reach the next row. That is why some tests wait or close the receipt
    // at their end.
    FpsimProcess m_sim;
    // The number init() last wrote to seq.ini, so the one the first frame of a row must carry. The
    // first row gets 40, then 50 and so on to 100; after that it goes on from 35 to 105 and begins
    // at 35 again. Even 105 leaves room for a receipt's six numbers before the counter wraps after
    // 128.
    int m_seq = 30;
    // init() sets this before each row, so a test may point it at a folder of its own and leave it
    // so.
    QString m_configHome;  // XDG_CONFIG_HOME of the program: the installation settings
    // Set once in initTestCase() and not by init(): a test that changes it must put it back
    // itself, before its first check, because a failing check returns at once.
    QString m_dataHome;    // XDG_DATA_HOME of the program: its default working folder is in it
    // Set again by init(), but to the same folder each time, so the journal and the record of sent
    // numbers grow over the rows unless a test brings its own folder.
    QString m_stateHome;   // XDG_STATE_HOME of the program: the day's journal is in it

    // Starts from the environment of the test run and replaces the folders the program finds its
    // files by, so the settings, counters and journals of the user who runs the tests are neither
    // read nor changed.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The folder the first simulator names: ports such as fpsim0 are found by name there. A
        // second simulator is not, and the tests address it by its path.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_sim.runtimeDir());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configHome);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome);  // the per-user folder: <m_dataHome>/fptool
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_stateHome);  // the day's journal, the numbers sent to each port
        // Fixes the locale whatever the machine has set, since run() decodes both outputs as UTF-8
        // and the rows compare Cyrillic text.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // Logging rules from the developer's shell could add Qt's own lines to stderr, which
        // several tests compare word for word.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        return env;
    }
    // Runs one command line to its end in m_work, so relative file names in the arguments, such as
    // receipt.csv, are found there. The member variables for the XDG folders are read at this
    // moment: a test must set them before it calls.
    CliRun run(const QStringList& args) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(m_work.path());
        process.start(QStringLiteral(FPTOOL_CLI), args);
        CliRun result;
        // Also false when the program could not be started. The result then keeps its -1 and its
        // empty texts, and the row fails at its first look at the exit code. The second wait lets
        // the killed process end before the QProcess is destroyed.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        // The exit code means nothing after a crash, so a program ended by a signal gives -1. Its
        // output is still read, to show in the failure message.
        result.exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    // seq.ini of the default working folder.
    QString seqPath() const { return m_work.filePath(QStringLiteral("fptool/seq.ini")); }
    // Puts the port in front of the command. A row that names its own port must not pass through
    // here, since the program refuses --port given twice; one row of commands_data() counts on
    // just that.
    QStringList withPort(const QStringList& args) const
    {
        return QStringList{QStringLiteral("--port"), m_sim.portName()} + args;
    }
    // Sends the lines in the order given, so a later one can override an earlier. A line the
    // simulator does not accept ends the loop and fails the row, with that line as the message.
    void applyControls(const QStringList& controls)
    {
        for (const QString& line : controls)
            QVERIFY2(m_sim.control(line), qPrintable(line));
    }

private slots:
    // Runs once, before the first init(). The files written here are shared by all the rows and
    // are read but not changed by them.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("config"))));
        // The default working folder is "fptool" below the data home, so with this value it is the
        // folder that seqPath() points into.
        m_dataHome = m_work.path();
        // Made here because writeFile() creates no folders and init() writes the counter into this
        // one before every row.
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("fptool"))));
        // Ten days of figures before today. The export rows that expect figures stay within three
        // days back, and those that expect none ask for 30 to 40 days back.
        QVERIFY(m_sim.start({QStringLiteral("--seed-days"), QStringLiteral("10")}));
        // Covers the quoting rules of CSV in one file: a comma inside quotes, doubled quotes
        // inside quotes, a heading line and CRLF line ends. The total is 2 x 30.00 + 55.50 +
        // 100.00 = 215.50, which the device gives back at the payment as D21550.
        QVERIFY(writeFile(m_work.filePath(QStringLiteral("receipt.csv")),
                          "name,group,price,quantity,cyrillic\r\n\"Леб, бел\",A,30.00,2,no\r\nМлеко,B,55.50,1.000,yes\r\n"
                          "\"Услуга \"\"Брзо\"\"\",D,100.00,1,no\r\n"));
        QVERIFY(writeFile(m_work.filePath(QStringLiteral("twice-a.csv")), "Леб,A,30.00,1,no\nСирење,A,5.00,1,no\n"));
        // E is outside the four tax groups A to D.
        QVERIFY(writeFile(m_work.filePath(QStringLiteral("bad-group.csv")), "Леб,E,30.00,1,no\n"));
        // The first line is good and the second holds a character the device's alphabet lacks. So
        // the file also shows that a good beginning is not sent ahead of a bad line.
        QVERIFY(writeFile(m_work.filePath(QStringLiteral("bad-char.csv")), "Леб,A,30.00,1,no\nСнешко ☃,B,1.00,1,no\n"));
        // "55,50" is no price in the device's form: the file is refused before anything is sent.
        QVERIFY(writeFile(m_work.filePath(QStringLiteral("comma.csv")), "Леб,A,30.00,1,no\nМлеко,B,\"55,50\",1,no\nЧај,C,1.00,1,no\n"));
        // A number the device still refuses (more decimals than it takes): it refuses that line.
        QVERIFY(writeFile(m_work.filePath(QStringLiteral("decimals.csv")), "Леб,A,30.00,1,no\nМлеко,B,55.501,1,no\nЧај,C,1.00,1,no\n"));
        // A heading and an empty line: readable as a file, but with no item to sell.
        QVERIFY(writeFile(m_work.filePath(QStringLiteral("no-lines.csv")), "name,group,price,quantity,cyrillic\n\n"));
        // A working folder without seq.ini, for the test that expects the program to make one
        // there.
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("empty"))));
        // Receipt files that are no receipt: a FIFO nobody writes, a device without end, a huge file.
        QCOMPARE(::mkfifo(QFile::encodeName(m_work.filePath(QStringLiteral("fifo.csv"))).constData(), 0600), 0);
        // 70 KiB is 71680 bytes, above the limit of 65536 that the message names.
        QVERIFY(writeFile(m_work.filePath(QStringLiteral("huge.csv")), QByteArray(70 * 1024, 'x')));
    }
    // Runs before every data row, not just before every test, so the rows of one table do not
    // depend on each other's counter or faults.
    void init()
    {
        m_configHome = m_work.filePath(QStringLiteral("config"));
        m_stateHome = m_work.filePath(QStringLiteral("state"));
        // Takes back the faults that the control lines of the row before set, such as a silent
        // device, a damaged checksum or a status bit. It comes first, since it would undo the work
        // times set below.
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        // Long device work is not the point here.
        for (const char* cmd : {"69", "105", "173", "79", "94", "70", "56"})
            QVERIFY(m_sim.control(QStringLiteral("work %1 20").arg(QLatin1String(cmd))));
        // From here on requests() holds the frames of the row itself, which lets a test compare
        // the whole list and notice a frame too many.
        m_sim.clearTrace();
        // A fresh number for each test (a receipt uses six): the device repeats its previous reply
        // for a request with the previous request's number.
        m_seq = m_seq >= 100 ? 35 : m_seq + 10;
        // Written to the default working folder. A test that runs with --work-dir has to provide a
        // counter in that folder itself, or let the program create it.
        QVERIFY(writeFile(seqPath(), SequenceFileText(m_seq)));
    }

    // Every command line once, and what it must give: the device's frames (command numbers; the
    // first one's data field when given), a piece of stdout or stderr, the exit code.
    void commands_data()
    {
        QTest::addColumn<QStringList>("args");      // --port <fpsim> is put in front unless `port` is false
        QTest::addColumn<bool>("port");
        // Applied by commands() before the program starts. They stay in force for the whole run.
        QTest::addColumn<QStringList>("controls");  // fpsim control lines first
        QTest::addColumn<QList<int>>("frames");
        // Looked at in the first frame alone; of later frames the test checks just the command
        // number.
        QTest::addColumn<QByteArray>("firstData");  // null: not checked
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("exit");
        const QStringList none;
        // A default QByteArray is null, while QByteArray("") is empty but not null. The first
        // leaves the data field unchecked, the second demands a frame with an empty data field;
        // commands() tells them apart with isNull().
        const QByteArray any;
        // The end of the status line when the error number is zero. Joined with the sentence that
        // follows, it also checks that the sentence comes right after that line, with nothing
        // between.
        const QString idle = QStringLiteral("(грешка 0)\n");

        // ---- done ----
        QTest::newRow("status") << QStringList{"status"} << true << none << QList<int>{74} << QByteArray("")
                                << QStringLiteral("Бајт 3\n  Број грешка на ФУ: 0\n") << QString() << 0;
        // Bit 3 of byte 2 is a state, not a refusal: it is shown as set and the exit code stays 0.
        QTest::newRow("status shows the set bits") << QStringList{"status"} << true << QStringList{"bit 2 3 on"}
                                                   << QList<int>{74} << any
                                                   << QStringLiteral("[x] 2.3 Отворена е фискална сметка") << QString() << 0;
        // Each operation that ends well says what was done, after the status line.
        QTest::newRow("x-report") << QStringList{"x-report"} << true << none << QList<int>{69} << QByteArray("3")
                                  << idle + QStringLiteral("Уредот го испечати контролниот X извештај.\n") << QString() << 0;
        QTest::newRow("operators-report") << QStringList{"operators-report"} << true << none << QList<int>{105}
                                          << QByteArray("3") << idle + QStringLiteral("Уредот го испечати извештајот по оператори.\n")
                                          << QString() << 0;
        // The same command number as the X report; the data field alone tells them apart, "3"
        // there and "1" here. So this row has to check the data and not just the number.
        QTest::newRow("z-report") << QStringList{"z-report"} << true << none << QList<int>{69} << QByteArray("1")
                                  << idle + QStringLiteral("Уредот го испечати дневниот Z извештај; фискалниот ден е затворен.\n")
                                  << QString() << 0;
        // The settings folder of these rows holds no file, so the program's default code goes out.
        QTest::newRow("transfer: the installation's code") << QStringList{"transfer"} << true << none << QList<int>{173}
                                                           << QByteArray("8047")
                                                           << idle + QStringLiteral("Уредот го започна рачниот трансфер.\n") << QString() << 0;
        // The date is day, month, year: 01-02-26 has to come out as 1 February, not 2 January. The
        // two arguments reach the device as one data field with a space between.
        QTest::newRow("clock given") << QStringList{"clock", "01-02-26", "10:11:12"} << true << none << QList<int>{61}
                                     << QByteArray("01-02-26 10:11:12")
                                     << idle + QStringLiteral("Часовникот на уредот е поставен на 1 февруари 2026 10:11:12.\n")
                                     << QString() << 0;
        // Quoted in a script, date and time arrive as one argument, and the frame must be the same
        // as for two.
        QTest::newRow("clock given as one word") << QStringList{"clock", "31-12-25 23:59:58"} << true << none
                                                 << QList<int>{61} << QByteArray("31-12-25 23:59:58") << idle << QString() << 0;
        // The data would be the current time, which a fixed row cannot name, so it is left
        // unchecked.
        QTest::newRow("clock now") << QStringList{"clock"} << true << none << QList<int>{61} << any << idle << QString() << 0;
        // Four values in one reply, told as one line each under the letters A to D.
        QTest::newRow("rates read") << QStringList{"rates"} << true << QStringList{"rates 18.00,5.00,0.00,7.50"}
                                    << QList<int>{97} << QByteArray("") << QStringLiteral("A\t18.00\nB\t5.00\nC\t0.00\nD\t7.50\n")
                                    << QString() << 0;
        // Text from the device reaches the terminal with its control characters shown as "·": no
        // escape sequence of a reply sets the terminal's title or colours.
        QTest::newRow("rates read, escape sequences cleaned")
            << QStringList{"rates"} << true
            << QStringList{QStringLiteral("reply 97 ") + QString::fromLatin1(QByteArray("\x1b]0;pwned\x07" "18.00,\x1b[31m5.00,0,0").toHex())}
            << QList<int>{97} << QByteArray("") << QStringLiteral("A\t·]0;pwned·18.00\nB\t·[31m5.00\n") << QString() << 0;
        QTest::newRow("rates written") << QStringList{"rates", "18.00,5.00,0.00,0.00"} << true << none << QList<int>{96}
                                       << QByteArray("18.00,5.00,0.00,0.00") << QStringLiteral("Успешна промена!") << QString() << 0;
        // The ISO dates of the command line go to the device as ddMMyy with a comma between:
        // 2026-12-01 becomes 011226.
        QTest::newRow("fm-report short") << QStringList{"fm-report", "2026-12-01", "2026-12-05"} << true << none
                                         << QList<int>{79} << QByteArray("011226,051226")
                                         << idle + QStringLiteral("Уредот го испечати краткиот извештај од фискалната меморија за 2026-12-01 – 2026-12-05.\n")
                                         << QString() << 0;
        // --full changes the command number from 79 to 94 and leaves the data field the same.
        QTest::newRow("fm-report full") << QStringList{"fm-report", "2026-12-01", "2026-12-05", "--full"} << true << none
                                        << QList<int>{94} << QByteArray("011226,051226")
                                        << idle + QStringLiteral("Уредот го испечати целосниот извештај од фискалната меморија за 2026-12-01 – 2026-12-05.\n")
                                        << QString() << 0;
        // Begins with a dash and must still be read as an amount, not as an unknown option.
        QTest::newRow("service-sum out") << QStringList{"service-sum", "-12.50"} << true << none << QList<int>{70}
                                         << QByteArray("-12.50") << idle + QStringLiteral("Уредот ја испечати службената сума -12.50.\n")
                                         << QString() << 0;
        // With -- in front, the amount is taken as an argument whatever it begins with; the frame
        // must be the same as in the row above.
        QTest::newRow("a negative amount after --") << QStringList{"service-sum", "--", "-12.50"} << true << none
                                                    << QList<int>{70} << QByteArray("-12.50") << idle << QString() << 0;
        // Not run through withPort(), as it brings its own port. The relative --work-dir is
        // resolved in m_work, where the program runs, so it names the default folder and the check
        // of m_seq still holds.
        QTest::newRow("--port=NAME, global options after the command")
            << QStringList{"service-sum", "-1.00", "--port=fpsim0", "--work-dir", "fptool"} << false << none << QList<int>{70}
            << QByteArray("-1.00") << idle << QString() << 0;
        // Options are accepted on either side of the command, even one that belongs to a command
        // not yet read.
        QTest::newRow("a command's option before the command") << QStringList{"--full", "fm-report", "2026-12-01", "2026-12-05"}
                                                               << true << none << QList<int>{94} << QByteArray("011226,051226")
                                                               << idle << QString() << 0;
        // States the speed that is used without the option, so the frame must go through as in the
        // plain status row.
        QTest::newRow("--baud 9600") << QStringList{"--baud", "9600", "status"} << true << none << QList<int>{74}
                                     << QByteArray("") << QString() << QString() << 0;
        // What the device sent back: the total at the payment, the receipt's numbers at the closing.
        QTest::newRow("receipt from CSV") << QStringList{"receipt", "receipt.csv"} << true << none
                                          << QList<int>{48, 49, 49, 49, 53, 56} << QByteArray("01,9582,1")
                                          << QStringLiteral("Уредот врати: „D21550“, „") << QString() << 0;
        // The storno mark is the ",r" at the end of the opening's data. The kind of payment
        // travels in a later frame, whose data this table does not compare.
        QTest::newRow("storno receipt by card") << QStringList{"receipt", "receipt.csv", "--storno", "--payment", "card"}
                                                << true << none << QList<int>{48, 49, 49, 49, 53, 56}
                                                << QByteArray("01,9582,1,r") << idle + QStringLiteral("Уредот ја испечати сторно сметката.\n")
                                                << QString() << 0;
        // Listing ports opens no conversation with the device: the list of frames is empty.
        QTest::newRow("ports") << QStringList{"ports"} << false << none << QList<int>{} << any
                               << QStringLiteral("fpsim0\n") << QString() << 0;

        // ---- the device reports an error ----
        QTest::newRow("device error") << QStringList{"status"} << true << QStringList{"error 66"} << QList<int>{74} << any
                                      << QStringLiteral("66 - Грешна фискална лозинка!") << QStringLiteral("66 - Грешна фискална лозинка!")
                                      << 1;
        // Error number 91 alone, with no refusal bit set, is enough for exit 1.
        QTest::newRow("device error on a report") << QStringList{"z-report"} << true << QStringList{"error 91"}
                                                  << QList<int>{69} << any << QString() << QStringLiteral("91 - ") << 1;
        // The message has to name the command, its number and the caption of bit 1 in byte 1.
        QTest::newRow("report refused: not allowed in this mode") << QStringList{"z-report"} << true << QStringList{"bit 1 1 on"}
                                                                  << QList<int>{69} << any << QString()
                                                                  << QStringLiteral("„извештај“ (69): Недозволена команда во овој режим.") << 1;
        // Bit 0 of byte 2 counts as a fault and gives exit 1. The neighbouring bit in the next row
        // is only a warning and leaves the exit code at 0.
        QTest::newRow("paper out is a fault") << QStringList{"x-report"} << true << QStringList{"bit 2 0 on"}
                                              << QList<int>{69} << any << QString() << QStringLiteral("Нема хартија (клиентска)") << 1;
        // The report is carried out, so stdout is as usual and the warning goes to stderr.
        QTest::newRow("paper low is a warning") << QStringList{"x-report"} << true << QStringList{"bit 2 1 on"}
                                                << QList<int>{69} << any << idle
                                                << QStringLiteral("Предупредување од уредот: Малку хартија (клиентска).") << 0;
        QTest::newRow("receipt stops at the refused line")
            << QStringList{"receipt", "decimals.csv"} << true << none << QList<int>{48, 49, 49} << QByteArray("01,9582,1")
            << QStringLiteral("Уредот врати: „")
            << QStringLiteral("Уредот ја одби ставката 2 („Млеко“). Причина: Синтаксна грешка. Ништо по тоа не е "
                              "испратено. Сметката остана отворена на уредот: затворете ја со „fptool-cli --port fpsim0 "
                              "close-receipt“.")
            << 1;
        // The comma is found while the file is checked, so not even the opening is sent, unlike
        // the row above where the device itself refuses.
        QTest::newRow("receipt with a decimal comma: refused whole")
            << QStringList{"receipt", "comma.csv"} << true << none << QList<int>{} << any << QString()
            << QStringLiteral("„55,50“ не е број што уредот го чита во „Цена (група B)“. Напишете го само со цифри и "
                              "најмногу една децимална точка, на пример 55.50 или 2.")
            << 4;
        // Both dates are valid on their own; their order is what gets refused.
        QTest::newRow("fm-report, the period backwards: refused")
            << QStringList{"fm-report", "2028-01-02", "2027-01-02"} << true << none << QList<int>{} << any << QString()
            << QStringLiteral("„ОД“ (2028-01-02) е по „ДО“ (2027-01-02).") << 4;
        // The control line fixes the data of the reply to command 96, and the program must read
        // that reply as a refusal of the rates.
        QTest::newRow("rates refused by the device") << QStringList{"rates", "18.00,5.00,0.00,0.00"} << true
                                                     << QStringList{"reply 96 46"} << QList<int>{96} << any << QString()
                                                     << QStringLiteral("Неуспешна промена!") << 1;

        // ---- no answer, damaged answer ----
        QTest::newRow("silent device") << QStringList{"status"} << true << QStringList{"silent on"} << QList<int>{74} << any
                                       << QString() << QStringLiteral("не одговори на „статус“") << 2;
        // The device did answer, but the reply cannot be trusted, so this is exit 2 like silence,
        // not exit 1.
        QTest::newRow("damaged reply") << QStringList{"x-report"} << true << QStringList{"badsum 1"} << QList<int>{69}
                                       << any << QString() << QStringLiteral("е оштетен") << 2;
        // The frame arrived and the reply was damaged, so nobody can say whether the day was
        // closed. The message must say "perhaps", or the user might print a second Z report.
        QTest::newRow("damaged reply to the Z report: the day may be closed")
            << QStringList{"z-report"} << true << QStringList{"work 69 50", "badsum 1"} << QList<int>{69} << any << QString()
            << QStringLiteral("Уредот можеби ја извршил наредбата: можеби го затворил фискалниот ден") << 2;
        // One frame only: after a reply that cannot be read, the program does not go on with the
        // lines. The receipt may be open by then, and commands() closes it.
        QTest::newRow("receipt stops at the first damaged reply") << QStringList{"receipt", "receipt.csv"} << true
                                                           << QStringList{"partial 5"} << QList<int>{48} << any << QString()
                                                           << QStringLiteral("Error: Damaged reply") << 2;

        // ---- the port or the counter cannot be used ----
        QTest::newRow("missing port") << QStringList{"--port", "nosuch0", "status"} << false << none << QList<int>{} << any
                                      << QString() << QStringLiteral("Нема таква порта nosuch0") << 3;

        // ---- refused before anything is sent ----
        QTest::newRow("character the device lacks") << QStringList{"service-sum", "12☃"} << true << none << QList<int>{}
                                                    << any << QString() << QStringLiteral("U+2603") << 4;
        // The message names the field and the tax group of the bad line, so the user can find it.
        QTest::newRow("receipt line the device cannot take") << QStringList{"receipt", "bad-char.csv"} << true << none
                                                             << QList<int>{} << any << QString()
                                                             << QStringLiteral("Назив (група B)") << 4;
        // Names the second line, the one that repeats the group.
        QTest::newRow("two receipt lines of one group") << QStringList{"receipt", "twice-a.csv"} << true << none
                                                        << QList<int>{} << any << QString() << QStringLiteral("ред 2") << 4;
        QTest::newRow("receipt file without lines") << QStringList{"receipt", "no-lines.csv"} << true << none << QList<int>{}
                                                    << any << QString() << QStringLiteral("„Сметка“ нема ниту една ставка")
                                                    << 4;
        QTest::newRow("tax group not A-D") << QStringList{"receipt", "bad-group.csv"} << true << none << QList<int>{}
                                           << any << QString() << QStringLiteral("„E“") << 4;
        QTest::newRow("receipt file missing") << QStringList{"receipt", "nosuch.csv"} << true << none << QList<int>{}
                                              << any << QString() << QStringLiteral("nosuch.csv") << 4;
        // Opening a FIFO that nobody writes to would block for good, so the kind of file has to be
        // checked before any reading. A hang would show here as exit -1 after the wait in run().
        QTest::newRow("receipt file a FIFO") << QStringList{"receipt", "fifo.csv"} << true << none << QList<int>{}
                                             << any << QString() << QStringLiteral("не е обична датотека") << 4;
        // This device never comes to an end, so a program that read it whole would not return.
        QTest::newRow("receipt file a device") << QStringList{"receipt", "/dev/zero"} << true << none << QList<int>{}
                                               << any << QString() << QStringLiteral("не е обична датотека") << 4;
        // The content is not CSV either, but the size has to be the reason given.
        QTest::newRow("receipt file over 64 KiB") << QStringList{"receipt", "huge.csv"} << true << none << QList<int>{}
                                                  << any << QString() << QStringLiteral("поголема од 64 KiB") << 4;
        // A well-formed number that is not among the speeds on offer.
        QTest::newRow("--baud not a speed of the device") << QStringList{"--baud", "14400", "status"} << true << none
                                                          << QList<int>{} << any << QString()
                                                          << QStringLiteral("Брзината „14400“ (--baud)") << 4;
        // The form with "=" after the command, with a value that is no number at all.
        QTest::newRow("--baud not a number") << QStringList{"status", "--baud=fast"} << true << none << QList<int>{} << any
                                             << QString() << QStringLiteral("„fast“") << 4;
        QTest::newRow("payment unknown") << QStringList{"receipt", "receipt.csv", "--payment", "gold"} << true << none
                                         << QList<int>{} << any << QString() << QStringLiteral("gold") << 4;
        // The device takes four rates in one field; with three it would be unclear which group is
        // left out.
        QTest::newRow("three rates") << QStringList{"rates", "18,5,0"} << true << none << QList<int>{} << any << QString()
                                     << QStringLiteral("A,B,C,D") << 4;
        // A control character or a decimal comma would change the frame's shape.
        QTest::newRow("service sum with 03 in it") << QStringList{"service-sum", "1\x03" "0"} << true << none << QList<int>{}
                                                   << any << QString() << QStringLiteral("U+0003") << 4;
        // Commas separate the values inside a data field, so "10,50" would reach the device as two
        // values.
        QTest::newRow("service sum with a decimal comma") << QStringList{"service-sum", "10,50"} << true << none
                                                          << QList<int>{} << any << QString()
                                                          << QStringLiteral("„10,50“ не е број што уредот го чита во „Сума“")
                                                          << 4;
        // The -- takes the amount past the option reader, so the check of the number itself has to
        // refuse it.
        QTest::newRow("negative service sum with a decimal comma") << QStringList{"service-sum", "--", "-10,50"} << true
                                                                   << none << QList<int>{} << any << QString()
                                                                   << QStringLiteral("„-10,50“") << 4;
        // White space in front is refused with its code point, not silently trimmed.
        QTest::newRow("service sum with a tab") << QStringList{"service-sum", "\t10.00"} << true << none << QList<int>{}
                                                << any << QString() << QStringLiteral("U+0009") << 4;
        // A control character in the middle of the list has to be found too, not just one at the
        // beginning or end.
        QTest::newRow("a rate with 01 in it") << QStringList{"rates", "18.00,5\x01" ".00,0.00,0.00"} << true << none
                                              << QList<int>{} << any << QString() << QStringLiteral("U+0001") << 4;
        // The same at the very end of the last rate.
        QTest::newRow("a rate with 05 in it") << QStringList{"rates", "18.00,5.00,0.00,0\x05"} << true << none
                                              << QList<int>{} << any << QString() << QStringLiteral("U+0005") << 4;
        // The comma in "18,50" makes five values out of four. The message shows the form 18.50, so
        // the user sees where the extra one came from.
        QTest::newRow("a rate with a decimal comma: five rates") << QStringList{"rates", "18,50,5.00,0.00,0.00"} << true
                                                                 << none << QList<int>{} << any << QString()
                                                                 << QStringLiteral("18.50") << 4;
        // The day-first form is refused rather than guessed at, and the message states the form
        // that is wanted.
        QTest::newRow("date not YYYY-MM-DD") << QStringList{"fm-report", "01.12.2026", "2026-12-05"} << true << none
                                             << QList<int>{} << any << QString() << QStringLiteral("ГГГГ-ММ-ДД") << 4;
        // Right in form, but February has no 31st day.
        QTest::newRow("clock not a time") << QStringList{"clock", "31-02-26", "10:00:00"} << true << none << QList<int>{}
                                          << any << QString() << QStringLiteral("ДД-ММ-ГГ") << 4;
        QTest::newRow("no --port") << QStringList{"status"} << false << none << QList<int>{} << any << QString()
                                   << QStringLiteral("--port") << 4;
        QTest::newRow("unknown command") << QStringList{"y-report"} << true << none << QList<int>{} << any << QString()
                                         << QStringLiteral("y-report") << 4;
        // The option exists and belongs to fm-report, so this has to fail although the name is
        // known.
        QTest::newRow("option of another command") << QStringList{"status", "--full"} << true << none << QList<int>{}
                                                   << any << QString() << QStringLiteral("--full") << 4;
        QTest::newRow("argument too many") << QStringList{"z-report", "now"} << true << none << QList<int>{} << any
                                           << QString() << QStringLiteral("z-report") << 4;
        QTest::newRow("unknown option") << QStringList{"status", "--colour=red"} << true << none << QList<int>{} << any
                                        << QString() << QStringLiteral("Непозната опција „--colour=red“.") << 4;
        // --out is the last word, so there is nothing left to take as its value.
        QTest::newRow("option without its value") << QStringList{"export", "2026-12-01", "2026-12-02", "--out"} << true
                                                  << none << QList<int>{} << any << QString()
                                                  << QStringLiteral("На опцијата --out ѝ недостасува вредност.") << 4;
        // A plain flag must not swallow "yes" and go on as if nothing were wrong.
        QTest::newRow("flag given a value") << QStringList{"--json=yes", "status"} << true << none << QList<int>{} << any
                                            << QString() << QStringLiteral("Опцијата --json не прима вредност.") << 4;
        // withPort() has already put a --port in front, so the one in the row is the second.
        QTest::newRow("option given twice") << QStringList{"status", "--port", "fpsim0"} << true << none << QList<int>{}
                                            << any << QString() << QStringLiteral("Опцијата --port е дадена двапати.") << 4;
        // The value "card" has to be taken together with its option; read as an argument of its
        // own it would lead to another message.
        QTest::newRow("option with a value of another command") << QStringList{"status", "--payment", "card"} << true << none
                                                                << QList<int>{} << any << QString()
                                                                << QStringLiteral("--payment не важи за наредбата status") << 4;
        // The option comes before the command is known, so it can be judged only once
        // close-receipt has been read.
        QTest::newRow("option of another command before the command") << QStringList{"--storno", "close-receipt"} << true
                                                                      << none << QList<int>{} << any << QString()
                                                                      << QStringLiteral("--storno не важи за наредбата close-receipt") << 4;
        // After -- the word --full is an ordinary argument, and z-report takes none, hence the
        // complaint about the number of arguments.
        QTest::newRow("-- ends the options, also after the command") << QStringList{"--", "z-report", "--full"} << true
                                                                     << none << QList<int>{} << any << QString()
                                                                     << QStringLiteral("Погрешен број аргументи за z-report") << 4;
        QTest::newRow("help") << QStringList{"--help"} << false << none << QList<int>{} << any
                              << QStringLiteral("Излезни кодови") << QString() << 0;
        // Help wins although the command needs a port and none is given.
        QTest::newRow("-h after the command") << QStringList{"status", "-h"} << false << none << QList<int>{} << any
                                              << QStringLiteral("Излезни кодови") << QString() << 0;
        // The text is compared with the version the tests were built with.
        QTest::newRow("version") << QStringList{"--version"} << false << none << QList<int>{} << any
                                 << QStringLiteral("fptool-cli %1\n").arg(QStringLiteral(FPTOOL_VERSION)) << QString() << 0;
    }
    // Plays one row of commands_data(): sets the faults, runs the program, then checks exit code,
    // texts, frames and the counter file. The rows that may leave the device busy or with an open
    // receipt are cleaned up at the end.
    void commands()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, port);
        QFETCH(QStringList, controls);
        QFETCH(QList<int>, frames);
        QFETCH(QByteArray, firstData);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(int, exit);
        applyControls(controls);

        const CliRun result = run(port ? withPort(args) : args);
        // Checked first and with both outputs in the message, because a wrong exit code is best
        // explained by what the program said.
        QVERIFY2(result.exit == exit, qPrintable(QStringLiteral("exit %1\nstdout: %2\nstderr: %3")
                                                     .arg(result.exit)
                                                     .arg(result.out, result.err)));
        // An empty expected text is contained in any output, so a row that leaves the column empty
        // demands nothing here.
        QVERIFY2(result.out.contains(out), qPrintable(result.out));
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        // Holds for all the rows, not just the one whose reply carries escape sequences.
        QVERIFY2(!result.out.contains(QChar(0x1b)) && !result.err.contains(QChar(0x1b)), "no escape reaches the terminal");

        const QList<QByteArray> requests = m_sim.requests();
        QCOMPARE(commandsOf(requests), frames);
        if (!frames.isEmpty()) {
            // The program must send the number it found in seq.ini.
            QCOMPARE(FpsimProcess::requestSeq(requests.first()), m_seq);
            if (!firstData.isNull())
                QCOMPARE(FpsimProcess::requestData(requests.first()), firstData);
            // The counter must have moved on once a frame went out; the exact next value is
            // checked in other tests.
            QVERIFY(fileContent(seqPath()) != SequenceFileText(m_seq));
        }
        if (exit == 4)
            QCOMPARE(fileContent(seqPath()), SequenceFileText(m_seq));  // not even a number taken
        if (exit == 2)
            QTest::qWait(200);  // a late reply goes by before the next row
        // Matches the rows where the device took the opening and the receipt then broke off. Exit
        // 4 is left out because nothing was sent.
        if (args.contains(QStringLiteral("receipt")) && (exit == 1 || exit == 2)) {
            // A receipt that did not end is left open on the device: close it for the rows after.
            QVERIFY(m_sim.control(QStringLiteral("reset")));
            // Leaves the frames of the broken receipt out of the comparison that follows.
            m_sim.clearTrace();
            const CliRun closed = run(withPort({"close-receipt"}));
            QVERIFY2(closed.exit == 0, qPrintable(closed.err));
            // Closing a receipt takes two frames, a payment and the closing itself.
            QCOMPARE(commandsOf(m_sim.requests()), (QList<int>{53, 56}));
        }
    }

    // The reply has 17 items, and the sixth holds an escape sequence where a number should be. The
    // error message quotes the item, so it must show ESC and BEL as "·" and let neither reach the
    // terminal.
    void exportItemThatIsNoNumberIsPrintedCleaned()
    {
        QVERIFY(m_sim.control(QStringLiteral("reply 146 ") +
                              QString::fromLatin1(QByteArray("1,100,200,300,400,\x1b]2;x\x07,6,7,8,9,10,11,12,13,14,15,16").toHex())));
        // The dates do not matter for the figures, since the control line fixes the reply.
        const CliRun result = run(withPort({"export", "2026-12-01", "2026-12-01", "--out", "nan.xlsx"}));
        QCOMPARE(result.exit, 2);
        QVERIFY2(result.err.contains(QStringLiteral("„·]2;x·“ наместо број")), qPrintable(result.err));
        QVERIFY(!result.err.contains(QChar(0x1b)) && !result.err.contains(QChar(0x07)));
    }

    // Two counter files at one device: a window's folder (--work-dir, as scripts/run starts it) and
    // the per-user one. Whatever each holds, the device never gets the number it got last: the
    // second operation goes out with one more and is carried out (fpsim takes a frame with the last
    // one's number for a repeat: it answers with its previous reply and does nothing).
    void countersMeetAtOnePort_data()
    {
        QTest::addColumn<QString>("second");         // the second operation
        QTest::addColumn<bool>("sameCounter");       // both from the per-user counter
        QTest::addColumn<int>("secondCounterAhead");  // what the second counter holds more than the first
        QTest::addColumn<int>("secondSent");          // the second frame's number, more than the first's
        // Both counters hold m_seq. The X report sends m_seq, so the second program must step over
        // it and send m_seq + 1.
        QTest::newRow("X report, X report at the same number") << "x-report" << false << 0 << 1;
        QTest::newRow("X report, Z report at the same number") << "z-report" << false << 0 << 1;
        QTest::newRow("X report, status at the same number") << "status" << false << 0 << 1;
        // The second counter is five ahead and does not collide, so its number goes out unchanged.
        QTest::newRow("another number: as it is") << "x-report" << false << 5 << 5;
        // The control case with one file: the counter simply moves on, as it would without any
        // second folder.
        QTest::newRow("one counter: the next number") << "x-report" << true << 0 << 1;
    }
    void countersMeetAtOnePort()
    {
        QFETCH(QString, second);
        QFETCH(bool, sameCounter);
        QFETCH(int, secondCounterAhead);
        QFETCH(int, secondSent);
        const QString window = m_work.filePath(QStringLiteral("window"));
        QVERIFY(QDir().mkpath(window));
        QVERIFY(writeFile(QDir(window).filePath(QStringLiteral("seq.ini")), SequenceFileText(m_seq + secondCounterAhead)));
        // The simulator counts from its start and over all the tests, so the test compares with
        // these values and not with fixed ones.
        const int executed = m_sim.status().value(QStringLiteral("executed")).toInt();
        const int records = m_sim.status().value(QStringLiteral("records")).toInt();

        QCOMPARE(run(withPort({"x-report"})).exit, 0);
        // An empty list leaves the second program with the per-user counter, the same file the
        // first one used.
        const QStringList where = sameCounter ? QStringList() : QStringList{"--work-dir", window};
        const CliRun result = run(withPort(where + QStringList{second}));
        QVERIFY2(result.exit == 0, qPrintable(result.err));
        QCOMPARE(m_sim.requests().size(), 2);
        QCOMPARE(FpsimProcess::requestSeq(m_sim.requests().at(0)), m_seq);
        QCOMPARE(FpsimProcess::requestSeq(m_sim.requests().at(1)), m_seq + secondSent);
        // A frame taken for a repeat would be answered but not counted, so this is what shows that
        // both operations really happened.
        QCOMPARE(m_sim.status().value(QStringLiteral("executed")).toInt(), executed + 2);  // none taken for a repeat
        // The comparison adds 1 for the Z report and 0 otherwise: only the Z report writes a
        // record.
        QCOMPARE(m_sim.status().value(QStringLiteral("records")).toInt(), records + (second == QLatin1String("z-report")));
        const QString secondFile = sameCounter ? seqPath() : QDir(window).filePath(QStringLiteral("seq.ini"));
        // The file ends one past the number sent, not one past what it held. With m_seq 40 and
        // equal counters the second frame carries 41 and the file holds 42; with a counter five
        // ahead, 45 and 46.
        QCOMPARE(fileContent(secondFile), SequenceFileText(m_seq + secondSent + 1));
    }

    // A program killed after its number was taken and its frame went out (it waits for the answer
    // of a device that gives none): the number stays used, the next program sends the one after it.
    void killedAfterItsFrameTheNumberStaysUsed()
    {
        // Placed in the folder of the simulator's link, so that the program finds it by the name
        // mute0.
        MutePort mute(QFileInfo(m_sim.linkPath()).absolutePath(), QStringLiteral("mute0"));
        QVERIFY(mute.ok());
        QProcess cli;
        cli.setProcessEnvironment(environment());
        cli.setWorkingDirectory(m_work.path());
        cli.start(QStringLiteral(FPTOOL_CLI), {"--port", "mute0", "status"});
        QVERIFY(cli.waitForStarted());
        QByteArray frame;
        // The frame may arrive in pieces, so they are collected until the byte 03 that ends it.
        // The check runs while the program is still waiting for its answer.
        QVERIFY(QTest::qWaitFor([&] { return (frame += mute.received()).endsWith('\x03'); }, 10000));
        QCOMPARE(FpsimProcess::requestSeq(frame), m_seq);
        // SIGKILL cannot be caught, so the program has no chance to write anything afterwards:
        // what the file holds now was written before the frame went out.
        QCOMPARE(::kill(pid_t(cli.processId()), SIGKILL), 0);
        QVERIFY(cli.waitForFinished());
        QCOMPARE(fileContent(seqPath()), SequenceFileText(m_seq + 1));
        QVERIFY(run({"--port", "mute0", "status"}).exit != 0);  // no answer
        // The second run sends the next number, as the first one's was used up even though nobody
        // answered it.
        QCOMPARE(FpsimProcess::requestSeq(mute.received()), m_seq + 1);
    }

    // A working folder without seq.ini gets one holding 32, as the main window makes it. By default
    // it is the per-user folder that fptool started from the menu uses too, made closed to others.
    void newWorkFolderGetsItsCounter_data()
    {
        QTest::addColumn<QStringList>("workDir");  // empty: the default
        QTest::addColumn<QString>("folder");       // below the test's folder
        QTest::newRow("--work-dir") << QStringList{"--work-dir", "empty"} << "empty";
        // Neither fresh-data nor the folder below it exists, so the program has to make both.
        QTest::newRow("default: the per-user folder, made on first use") << QStringList() << "fresh-data/fptool";
    }
    // Starts from a folder without a counter and expects the program to create one with 32, say so
    // on stderr, send 32 and leave 33 behind.
    void newWorkFolderGetsItsCounter()
    {
        QFETCH(QStringList, workDir);
        QFETCH(QString, folder);
        const QString path = m_work.filePath(folder);
        // Takes away a counter that an earlier run may have left, as otherwise nothing would have
        // to be created.
        QFile::remove(QDir(path).filePath(QStringLiteral("seq.ini")));
        // What the row before sent the port is the record's business (countersMeetAtOnePort).
        QFile::remove(QDir(m_stateHome).filePath(QStringLiteral("fptool/sent-numbers")));
        m_dataHome = m_work.filePath(QStringLiteral("fresh-data"));
        const CliRun result = run(withPort(workDir + QStringList{"status"}));
        // Put back right after the run and before the checks, because a failing check leaves the
        // function and init() does not restore it.
        m_dataHome = m_work.path();
        QVERIFY2(result.exit == 0, qPrintable(result.err));
        QVERIFY2(result.err.contains(QStringLiteral("немаше seq.ini: создаден е со 32")), qPrintable(result.err));
        QCOMPARE(FpsimProcess::requestSeq(m_sim.requests().first()), 32);
        QCOMPARE(fileContent(QDir(path).filePath(QStringLiteral("seq.ini"))), SequenceFileText(33));
        // Only the default folder must be closed to others; a folder named with --work-dir is the
        // user's own choice. The mask takes out the owner's bits, so what remains is the rights of
        // group and others, and it must be nothing.
        if (workDir.isEmpty())
            QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                     QFile::Permissions());
    }

    // The export over fpsim's seeded days (the ten days before today) and outside them: the requests
    // the device received, the exit code, what stdout and stderr say, and whether the workbook is there.
    void exportPeriod_data()
    {
        QTest::addColumn<QStringList>("args");      // after "export"; --out <folder>/figures.xlsx is added
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("fields");    // the data fields received
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("sign");  // of the outcome line in the trace: the verdict the exit code is
        // The simulator seeds its days relative to today, so the rows count back from today as
        // well and hold no fixed dates.
        const QDate today = QDate::currentDate();
        auto iso = [&](int ago) { return today.addDays(-ago).toString(Qt::ISODate); };
        // The data field of an export request as the device receives it: both dates as ddMMyy,
        // with ",4," between them.
        auto field = [&](int from, int to) {
            return today.addDays(-from).toString(QStringLiteral("ddMMyy")) + QStringLiteral(",4,") +
                   today.addDays(-to).toString(QStringLiteral("ddMMyy"));
        };
        const QStringList none;
        const QString noWorkbook = QStringLiteral("Не се прочитани никакви податоци, па работна книга не е зачувана");

        // For a whole period the last day goes into the request as it is, and the answer is one
        // row whatever the number of days.
        QTest::newRow("whole period: one request, one row") << QStringList{iso(3), iso(1)} << none
                                                            << QStringList{field(3, 1)} << 0
                                                            << QStringLiteral("Запишан е 1 ред, за периодот %1 – %2.\n").arg(iso(3), iso(1))
                                                            << QString() << true << QStringLiteral("✓");
        QTest::newRow("whole period of one day") << QStringList{iso(2), iso(2)} << none << QStringList{field(2, 2)} << 0
                                                 << QStringLiteral("Запишан е 1 ред, за периодот %1.\n").arg(iso(2)) << QString()
                                                 << true << QStringLiteral("✓");
        // Day by day, each request runs from a day to the one after it. Three days give three
        // requests, and the last one ends today, a day past the end the user gave.
        QTest::newRow("day by day") << QStringList{iso(3), iso(1), "--daily"} << none
                                    << QStringList{field(3, 2), field(2, 1), field(1, 0)} << 0
                                    << QStringLiteral("Запишани редови: 3 од 3 дена.\n") << QString() << true << QStringLiteral("✓");
        // Nothing is begun, so there is no outcome line in the trace either: the sign is empty.
        QTest::newRow("start after end: nothing sent") << QStringList{iso(1), iso(3)} << none << QStringList{} << 4 << QString()
                                                       << QStringLiteral("„ОД“ (%1) е по „ДО“ (%2). Поставете „ОД“ на %2 или порано, "
                                                                         "или „ДО“ на %1 или подоцна.").arg(iso(1), iso(3))
                                                       << false << QString();
        // The device answers properly but has nothing for these days, so this is exit 1, not 2,
        // and no empty workbook is written.
        QTest::newRow("no figures for the period") << QStringList{iso(40), iso(30)} << none << QStringList{field(40, 30)} << 1
                                                   << QString()
                                                   << noWorkbook + QStringLiteral(": уредот нема податоци за периодот %1 – %2.")
                                                                       .arg(iso(40), iso(30))
                                                   << false << QStringLiteral("✗");
        // The second day is still asked for after the first came back empty; the failure is judged
        // at the end.
        QTest::newRow("no figures for any day") << QStringList{iso(31), iso(30), "--daily"} << none
                                                << QStringList{field(31, 30), field(30, 29)} << 1 << QString()
                                                << noWorkbook + QStringLiteral(": уредот нема податоци за %1 – %2.").arg(iso(31), iso(30))
                                                << false << QStringLiteral("✗");
        // A refusal of one day does not stop the others from being asked. The sign for "refused"
        // differs from the one for "failed".
        QTest::newRow("every day refused") << QStringList{iso(2), iso(1), "--daily"} << QStringList{"bit 2 0 on"}
                                           << QStringList{field(2, 1), field(1, 0)} << 1 << QString()
                                           << QStringLiteral("Нема хартија (клиентска)") << false << QStringLiteral("⊘");
        // One request and no repeat after the silence.
        QTest::newRow("no answer to the period") << QStringList{iso(3), iso(1)} << QStringList{"silent on"}
                                                 << QStringList{field(3, 1)} << 2 << QString()
                                                 << QStringLiteral("Периодот %1 – %2 не беше прочитан.").arg(iso(3), iso(1)) << false << QStringLiteral("✗");
        // Brings its own --port, which exportPeriod() notices so as not to add another.
        QTest::newRow("port gone") << QStringList{iso(3), iso(1), "--port", "nosuch0"} << none << QStringList{} << 3
                                   << QString() << QStringLiteral("Нема таква порта nosuch0") << false << QStringLiteral("✗");
        // Seventeen items again with the sixth broken: "12x4" begins like a number and must not be
        // read as 12.
        const QByteArray noFigure("1,100,200,300,400,12x4,600,700,800,900,1000,1100,1200,1300,1400,1500,1600");
        QTest::newRow("an item that is no figure") << QStringList{iso(3), iso(1)}
                                                   << QStringList{QStringLiteral("reply 146 ") + QString::fromLatin1(noFigure.toHex())}
                                                   << QStringList{field(3, 1)} << 2 << QString()
                                                   << QStringLiteral("„12x4“ наместо број") << false << QStringLiteral("✗");
    }
    void exportPeriod()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, fields);
        QFETCH(int, exit);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(bool, file);
        QFETCH(QString, sign);
        applyControls(controls);
        // A folder of its own for each row, so that the listing at the end shows whatever the
        // export left there.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("figures.xlsx"));

        // --trace brings the outcome line to stderr, where its sign is checked below.
        const QStringList line = QStringList{"--trace", "export"} + args + QStringList{"--out", path};
        const CliRun result = run(args.contains(QStringLiteral("--port")) ? line : withPort(line));
        QVERIFY2(result.exit == exit, qPrintable(QStringLiteral("exit %1\nstdout: %2\nstderr: %3")
                                                     .arg(result.exit)
                                                     .arg(result.out, result.err)));
        // Compared as a whole: first the path of the workbook, then the sentence. When no workbook
        // was written, stdout must be empty, so a script never reads a path that is not there.
        QCOMPARE(result.out, file ? path + QLatin1Char('\n') + out : QString());
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        // The outcome line says what the exit code says: done only with exit 0.
        QCOMPARE(sign == QStringLiteral("✓"), exit == 0);
        // A row without a sign demands that no outcome line is there at all.
        if (!sign.isEmpty()) {
            QVERIFY2(result.err.contains(QStringLiteral("  %1 export: ").arg(sign)), qPrintable(result.err));
        } else {
            QVERIFY2(!result.err.contains(QStringLiteral(" export: ")), qPrintable(result.err));
        }

        // Compares all requests in order, so an extra, missing or repeated day shows up.
        QStringList received;
        for (const QByteArray& request : m_sim.requests()) {
            QCOMPARE(FpsimProcess::requestCmd(request), 146);
            received << QString::fromLatin1(FpsimProcess::requestData(request));
        }
        QCOMPARE(received, fields);
        if (exit == 4)
            QCOMPARE(fileContent(seqPath()), SequenceFileText(m_seq));  // not even a number taken
        // The workbook, or nothing at all: no file, and no folder it was written in.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 file ? QStringList{QStringLiteral("figures.xlsx")} : QStringList());
        if (exit == 2)
            QTest::qWait(200);  // a late reply goes by before the next row
    }

    // The default name never replaces a workbook: a second export of the period gets its own name.
    void exportDefaultName()
    {
        // Yesterday and the day before, both within the seeded days.
        const QDate start = QDate::currentDate().addDays(-2), end = start.addDays(1);
        const QString name = QStringLiteral("fptool-%1-%2").arg(start.toString(QStringLiteral("ddMMyyyy")),
                                                                end.toString(QStringLiteral("ddMMyyyy")));
        const QStringList args = withPort({"export", start.toString(Qt::ISODate), end.toString(Qt::ISODate)});
        const CliRun result = run(args);
        QCOMPARE(result.exit, 0);
        // No --out is given, so the workbook lands in the folder the program was started in, named
        // after the period with years of four digits.
        QCOMPARE(result.out.section(u'\n', 0, 0), m_work.filePath(name + QStringLiteral(".xlsx")));
        const CliRun again = run(args);
        QCOMPARE(again.exit, 0);
        // The first workbook is still there, so the second gets "-2" before its extension.
        QCOMPARE(again.out.section(u'\n', 0, 0), m_work.filePath(name + QStringLiteral("-2.xlsx")));
    }

    // Ctrl-C stops the export after the day being read and puts what was read under its name, in one
    // step; a second Ctrl-C ends it at once. Neither leaves a broken file, nor the folder the
    // workbook was written in; a file given with --out is replaced whole or not at all.
    void exportInterrupted_data()
    {
        QTest::addColumn<int>("interrupts");
        QTest::addColumn<bool>("outExists");
        QTest::newRow("once: the days read are kept") << 1 << false;
        QTest::newRow("once, --out there: replaced by the new workbook") << 1 << true;
        QTest::newRow("twice, --out there: left as it was") << 2 << true;
        QTest::newRow("twice: no file") << 2 << false;
    }
    void exportInterrupted()
    {
        QFETCH(int, interrupts);
        QFETCH(bool, outExists);
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("figures.xlsx"));
        if (outExists)
            QVERIFY(writeFile(out, "keep"));
        // Makes each request slow, so that the export of ten days is still running when the
        // signals come.
        QVERIFY(m_sim.control(QStringLiteral("work 146 300")));
        const QDate today = QDate::currentDate();
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(m_work.path());
        // Started by hand and not with run(), which would wait for the end before a signal could
        // be sent.
        process.start(QStringLiteral(FPTOOL_CLI),
                      withPort({"export", today.addDays(-10).toString(Qt::ISODate), today.addDays(-1).toString(Qt::ISODate),
                                "--daily", "--out", out}));
        // When the second request has arrived, the first day has been read, so there is something
        // to keep, and the export is in the middle of a day.
        QVERIFY(m_sim.waitForRequests(2, 10000));
        for (int i = 0; i < interrupts; ++i) {
            ::kill(pid_t(process.processId()), SIGINT);
            // Signals of the same kind that are still pending are merged into one. The pause lets
            // the first be taken before the second is sent.
            QTest::qWait(50);
        }
        // The program may have ended during the pause, and waitForFinished() returns false for a
        // process that is no longer running, so the state is asked first.
        QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(20000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // The usual code for a program stopped by a signal: 128 + 2 = 130. It is an ordinary exit
        // code here, not a death by the signal.
        QCOMPARE(process.exitCode(), 128 + SIGINT);
        // Ten days were asked for, so fewer than ten requests show that the export stopped early.
        QVERIFY(m_sim.requests().size() < 10);
        if (interrupts == 1) {
            QVERIFY2(err.contains(QStringLiteral("Извозот е откажан по")), qPrintable(err));
            // An xlsx file is a zip archive, and those begin with "PK". It also shows that the old
            // "keep" was replaced.
            QVERIFY(fileContent(out).startsWith("PK"));  // a whole workbook of the days read
        } else {
            // After the second signal the folder must be as before the run: the old file
            // untouched, or no file.
            QCOMPARE(fileContent(out), outExists ? QByteArray("keep") : QByteArray("<missing>"));
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QFileInfo::exists(out) ? QStringList{QStringLiteral("figures.xlsx")} : QStringList());
        QTest::qWait(400);  // the reply to the last request goes by
    }

    // A full disk: a counter that cannot be advanced sends nothing (exit 3) and stays whole; a
    // workbook that cannot be saved after its requests went out is named with the reason, and the
    // export exits 1, not 4 (4 says nothing was sent); the file given with --out stays as it was.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("on");  // what lies on the full disk
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("requests");
        QTest::newRow("the counter") << "seq.ini" << 3 << QStringLiteral("нема место на дискот") << 0;
        QTest::newRow("the workbook") << "workbook" << 1 << QStringLiteral("не може да се зачува: нема место на дискот") << 1;
    }
    void fullDisk()
    {
        QFETCH(QString, on);
        QFETCH(int, exit);
        QFETCH(QString, err);
        QFETCH(int, requests);
        QTemporaryDir folder;
        SmallDisk disk(folder.filePath(QStringLiteral("disk")));
        // Setting up such a disk needs rights that not every machine gives; the row is skipped
        // there with the reason and does not fail.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.whyNot()));
        const QString counter = QDir(disk.path()).filePath(QStringLiteral("seq.ini"));
        const QString book = QDir(disk.path()).filePath(QStringLiteral("figures.xlsx"));
        QStringList args{"status"};
        // The two rows differ in what lies on the small disk: the counter, with status as the
        // command, or the workbook of an export whose counter is elsewhere.
        if (on == QLatin1String("seq.ini")) {
            // Another size than the counter's own: it must be replaced, which the full disk refuses.
            QVERIFY(writeFile(counter, QByteArray::number(m_seq) + "\r\n"));
            args = QStringList{"--work-dir", disk.path(), "status"};
        } else {
            QVERIFY(writeFile(book, "keep"));
            const QString day = QDate::currentDate().addDays(-2).toString(Qt::ISODate);
            // With --json, so that the kind of the error can be read as well as its text. One day
            // means one request, the number the row expects.
            args = QStringList{"--json", "export", day, day, "--out", book};
        }
        // Only after the files are there, since writing them needs the space that is taken now.
        QVERIFY(disk.fill());

        const CliRun result = run(withPort(args));
        QVERIFY2(result.exit == exit, qPrintable(QStringLiteral("exit %1: %2").arg(result.exit).arg(result.err)));
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        // The difference between the rows: a counter that cannot be saved stops the program before
        // it sends, a workbook fails after the device has already answered.
        QCOMPARE(int(m_sim.requests().size()), requests);
        if (on == QLatin1String("seq.ini")) {
            // The old counter has to survive the failed attempt byte for byte, with its unusual
            // line end.
            QCOMPARE(fileContent(counter), QByteArray::number(m_seq) + "\r\n");
            QVERIFY2(result.err.contains(counter), qPrintable(result.err));
        } else {
            QCOMPARE(fileContent(book), QByteArray("keep"));
            QVERIFY2(result.err.contains(book), qPrintable(result.err));
            const QJsonObject json = QJsonDocument::fromJson(result.out.toUtf8()).object();
            QCOMPARE(json.value(QStringLiteral("error")).toObject().value(QStringLiteral("kind")).toString(),
                     QStringLiteral("WorkbookNotSaved"));
            // The export's end in the day's journal says so too: never "done" beside a workbook that
            // is not there.
            const QString journal = QString::fromUtf8(fileContent(
                m_stateHome + QStringLiteral("/fptool/journal/") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                QStringLiteral(".log")));
            QVERIFY2(journal.contains(QStringLiteral("✗")) && journal.contains(QStringLiteral("работната книга не е зачувана")) &&
                         !journal.contains(QStringLiteral("✓")),
                     qPrintable(journal));
        }
        // Frees the disk of its filling, so the listing shows only what the program left: the one
        // file, without a half-written copy beside it.
        disk.empty();
        QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{on == QLatin1String("seq.ini") ? QStringLiteral("seq.ini") : QStringLiteral("figures.xlsx")});
    }

    // In a folder others may write (a shared sticky folder) a seq.ini that is a link is refused:
    // exit 3 with the reason and what to do, nothing sent, the file it names untouched and nothing
    // made where it points. The user's own link in the user's own folder is followed as before.
    void counterLink_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("foreign");   // the link is another user's
        QTest::addColumn<bool>("dangling");  // it leads nowhere
        QTest::addColumn<int>("exit");
        // 01777 is the mode of a shared temporary folder: all may write, and the sticky bit keeps
        // users from removing each other's files.
        QTest::newRow("another user's link in a shared folder") << 01777 << true << false << 3;
        // The link is the user's own, yet it is refused because of the folder. Since its target
        // does not exist, following it would create a file there.
        QTest::newRow("a dangling link in a shared folder") << 01777 << false << true << 3;
        QTest::newRow("the user's own link in the user's own folder") << 0700 << false << false << 0;
    }
    void counterLink()
    {
        QFETCH(int, folderMode);
        QFETCH(bool, foreign);
        QFETCH(bool, dangling);
        QFETCH(int, exit);
        QTemporaryDir folder;
        const QString shared = folder.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(shared));
        // The target lies outside the shared folder. In the dangling row the name is used but no
        // file is made for it.
        const QString victim = folder.filePath(dangling ? QStringLiteral("nowhere") : QStringLiteral("victim"));
        if (!dangling)
            QVERIFY(writeFile(victim, SequenceFileText(m_seq)));
        const QString link = QDir(shared).filePath(QStringLiteral("seq.ini"));
        QVERIFY(QFile::link(victim, link));
        // lchown() changes the owner of the link itself, not of the file it points to. Giving a
        // file away needs root, so without it the row is skipped.
        if (foreign && (::geteuid() != 0 || ::lchown(QFile::encodeName(link).constData(), 65534, 65534) != 0))
            QSKIP("only root can give a link to another user");
        QVERIFY(QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)));
        // Sets the exact mode, including the sticky bit, which Qt's permission flags cannot
        // express.
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), mode_t(folderMode)), 0);

        const CliRun result = run(withPort({"--work-dir", shared, "status"}));
        QVERIFY2(result.exit == exit, qPrintable(result.err));
        // Saving the counter must not put a plain file in the link's place; this has to hold after
        // a refusal and after a success.
        QVERIFY(QFileInfo(link).isSymLink());
        if (exit == 0) {
            // The allowed link is followed for writing too: the new number is in the file it
            // points to.
            QCOMPARE(fileContent(victim), SequenceFileText(m_seq + 1));
            return;
        }
        // The message names the link and the option that leads out of the trouble.
        QVERIFY2(result.err.contains(link) && result.err.contains(QStringLiteral("--work-dir")), qPrintable(result.err));
        QVERIFY(m_sim.requests().isEmpty());
        QVERIFY(!result.err.contains(QStringLiteral("создаден е со 32")));
        // The target keeps its number, and the dangling link's target has not come into being.
        QCOMPARE(fileContent(victim), dangling ? QByteArray("<missing>") : SequenceFileText(m_seq));
    }

    // One JSON object on stdout: the command, the port, each frame's status, the decoded status,
    // the result and the error.
    void json_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<int>("exit");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("errorNumber");  // of the decoded status; -1: no status
        QTest::addColumn<QString>("errorKind");  // empty: "error" is null
        QTest::addColumn<QString>("resultKey");  // a key "result" must have; empty: result is null
        QTest::addColumn<QStringList>("refusals");  // ids of the last frame's refusal bits
        QTest::addColumn<QStringList>("warnings");  // ids of its warning bits
        const QStringList no;
        auto iso = [](int ago) { return QDate::currentDate().addDays(-ago).toString(Qt::ISODate); };

        QTest::newRow("status") << QStringList{"status"} << QStringList{} << 0 << 1 << 0 << QString() << QString() << no << no;
        QTest::newRow("rates read") << QStringList{"rates"} << QStringList{} << 0 << 1 << 0 << QString() << QStringLiteral("rates")
                                    << no << no;
        QTest::newRow("receipt") << QStringList{"receipt", "receipt.csv"} << QStringList{} << 0 << 6 << 0 << QString()
                                 << QStringLiteral("lines") << no << no;
        // The error number alone: exit 1 and kind DeviceError although no refusal bit is listed.
        QTest::newRow("device error") << QStringList{"x-report"} << QStringList{"error 66"} << 1 << 1 << 66
                                      << QStringLiteral("DeviceError") << QString() << no << no;
        QTest::newRow("refusal") << QStringList{"z-report"} << QStringList{"bit 1 1 on"} << 1 << 1 << 0
                                 << QStringLiteral("DeviceError") << QString() << QStringList{"notAllowedInThisMode"} << no;
        // The bits are set in the other order than they are expected: the list follows byte and
        // bit, so byte 0, bit 2 comes before byte 2, bit 1.
        QTest::newRow("warning") << QStringList{"x-report"} << QStringList{"bit 2 1 on", "bit 0 2 on"} << 0 << 1 << 0 << QString()
                                 << QString() << no << QStringList{"clockNotSet", "receiptPaperLow"};
        // Three frames, the opening and two lines, and the bits are taken from the last of them,
        // the refused one.
        QTest::newRow("receipt refused at a line") << QStringList{"receipt", "decimals.csv"} << QStringList{} << 1 << 3 << 0
                                                   << QStringLiteral("DeviceError") << QStringLiteral("refusedFrame")
                                                   << QStringList{"syntaxError"} << no;
        // No reply came, so there are no frames to list and no status: -1 makes json() expect
        // null.
        QTest::newRow("silent device") << QStringList{"status"} << QStringList{"silent on"} << 2 << 0 << -1
                                       << QStringLiteral("NoAnswer") << QString() << no << no;
        QTest::newRow("refused input") << QStringList{"service-sum", "1☃"} << QStringList{} << 4 << 0 << -1
                                       << QStringLiteral("RefusedInput") << QString() << no << no;
        QTest::newRow("missing port") << QStringList{"--port", "nosuch0", "status"} << QStringList{} << 3 << 0 << -1
                                      << QStringLiteral("NoSuchPort") << QString() << no << no;
        QTest::newRow("export whole period") << QStringList{"export", iso(3), iso(1)} << QStringList{} << 0 << 1 << 0
                                             << QString() << QStringLiteral("requests") << no << no;
        // The refusal comes before anything is sent, yet the result is not null: it holds the
        // lines as they were read.
        QTest::newRow("receipt with a decimal comma") << QStringList{"receipt", "comma.csv"} << QStringList{} << 4 << 0 << -1
                                                      << QStringLiteral("RefusedInput") << QStringLiteral("lines") << no << no;
    }
    void json()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, controls);
        QFETCH(int, exit);
        QFETCH(int, frames);
        QFETCH(int, errorNumber);
        QFETCH(QString, errorKind);
        QFETCH(QString, resultKey);
        QFETCH(QStringList, refusals);
        QFETCH(QStringList, warnings);
        applyControls(controls);

        // --json is put in front of everything, before the port as well.
        QStringList line = args.contains(QStringLiteral("--port")) ? args : withPort(args);
        line.prepend(QStringLiteral("--json"));
        const CliRun result = run(line);
        QCOMPARE(result.exit, exit);
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &parseError);
        QVERIFY2(parseError.error == QJsonParseError::NoError && document.isObject(), qPrintable(result.out));
        const QJsonObject json = document.object();
        // A row with its own --port has the command as its third word: of --port, nosuch0, status
        // it is status.
        QCOMPARE(json.value("command").toString(), args.first() == QLatin1String("--port") ? args.at(2) : args.first());
        QVERIFY(!json.value("port").toString().isEmpty());
        QCOMPARE(json.value("exitCode").toInt(), exit);
        const QJsonArray frameList = json.value("frames").toArray();
        QCOMPARE(frameList.size(), frames);
        // Each frame carries the raw status, its numbers each closed by ";", and a data field that
        // is a string even when it is empty.
        for (const QJsonValue& frame : frameList) {
            QVERIFY(frame.toObject().value("status").toString().endsWith(u';'));
            QVERIFY(frame.toObject().value("data").isString());  // each reply's data field
        }
        // The payment is the fifth of the six frames, so index 4; the amount is the total of
        // receipt.csv, 215.50.
        if (args.first() == QLatin1String("receipt") && frames == 6)
            QCOMPARE(frameList.at(4).toObject().value("data").toString(), QStringLiteral("D21550"));  // the payment's total
        if (!frameList.isEmpty()) {
            const QJsonObject last = frameList.last().toObject();
            // Collects the ids of one list of bits. A bit without a caption is left out, so a
            // missing caption makes the comparison below fail.
            auto ids = [&last](const char* key) {
                QStringList list;
                for (const QJsonValue& bit : last.value(QLatin1String(key)).toArray()) {
                    // each bit with its caption beside its id
                    if (!bit.toObject().value("caption").toString().isEmpty())
                        list << bit.toObject().value("id").toString();
                }
                return list;
            };
            QCOMPARE(ids("refusals"), refusals);
            QCOMPARE(ids("warnings"), warnings);
            // These rows give exit 1 only where the last frame was refused, so the flag and the
            // exit code must agree.
            QCOMPARE(last.value("refused").toBool(), exit == 1);
            QCOMPARE(last.value("errorText").isNull(), errorNumber == 0);
        }
        // Without a decoded status the key must still be there as null, so that a script need not
        // guess.
        if (errorNumber < 0) {
            QVERIFY(json.value("status").isNull());
        } else {
            const QJsonObject status = json.value("status").toObject();
            QCOMPARE(status.value("errorNumber").toInt(), errorNumber);
            QCOMPARE(status.value("bytes").toArray().size(), 6);
            // Five bytes of eight bits: the sixth byte, number 3, holds the error number and has
            // no bits to list.
            QCOMPARE(status.value("bits").toArray().size(), 40);
        }
        if (errorKind.isEmpty())
            QVERIFY(json.value("error").isNull());
        else
            QCOMPARE(json.value("error").toObject().value("kind").toString(), errorKind);
        if (resultKey.isEmpty())
            QVERIFY(json.value("result").isNull());
        else
            QVERIFY(json.value("result").toObject().contains(resultKey));
        if (exit == 2)
            QTest::qWait(200);
        // As in commands(), a receipt that broke off is closed, so that the next row does not find
        // it open.
        if (args.contains(QStringLiteral("receipt")) && (exit == 1 || exit == 2)) {
            QVERIFY(m_sim.control(QStringLiteral("reset")));
            QCOMPARE(run(withPort({"close-receipt"})).exit, 0);
        }
    }

    // Bad arguments with --json: the refusal as the one JSON object on stdout, its text the message
    // on stderr; "command" once the command was read. Nothing is sent.
    void badArgumentsJson_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("command");  // empty: null
        // Reading stops at the unknown option, before the command is reached, so "command" is
        // null.
        QTest::newRow("unknown option") << QStringList{"--json", "--bogus", "status"} << QString();
        QTest::newRow("no command") << QStringList{"--json", "--port", "fpsim0"} << QString();
        QTest::newRow("option of another command") << QStringList{"--json", "--port", "fpsim0", "status", "--full"}
                                                   << QStringLiteral("status");
        // --json comes last and no port is given, and the refusal must still be in JSON.
        QTest::newRow("--json after the command, no --port") << QStringList{"status", "--json"} << QStringLiteral("status");
    }
    void badArgumentsJson()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, command);
        // Without withPort(): the rows bring their own port or are about its absence.
        const CliRun result = run(args);
        QCOMPARE(result.exit, 4);
        QJsonParseError parseError;
        const QJsonObject json = QJsonDocument::fromJson(result.out.toUtf8(), &parseError).object();
        QVERIFY2(parseError.error == QJsonParseError::NoError, qPrintable(result.out));
        // JSON null and an empty string are different values here, so the expected value is built
        // to match.
        QCOMPARE(json.value("command"), command.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(command));
        QCOMPARE(json.value("exitCode").toInt(), 4);
        const QJsonObject error = json.value("error").toObject();
        QCOMPARE(error.value("kind").toString(), QStringLiteral("BadArguments"));
        // The person and the script get the same words; stderr adds just the hint about --help.
        QCOMPARE(result.err, error.value("text").toString() + QStringLiteral(" Видете fptool-cli --help.\n"));
        QVERIFY(m_sim.requests().isEmpty());
    }

    // The trace shows every frame out and in, but never the operator password or the transfer code.
    void traceMasksSecrets_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<int>("framesOut");
        QTest::newRow("transfer code") << QStringList{"transfer"} << QByteArray("8047") << 1;
        QTest::newRow("operator password") << QStringList{"receipt", "receipt.csv"} << QByteArray("9582") << 6;
    }
    void traceMasksSecrets()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, secret);
        QFETCH(int, framesOut);
        const CliRun result = run(withPort(QStringList{"--trace"} + args));
        QCOMPARE(result.exit, 0);
        // Without this a program that sent a wrong code would pass the masking checks below.
        QVERIFY(m_sim.requests().first().contains(secret));  // the device got it
        // Counts the frames that went out, so hiding whole frames from the trace would not pass.
        QCOMPARE(int(result.err.count(QStringLiteral(" -> "))), framesOut);
        QCOMPARE(int(result.err.count(QStringLiteral(" статус 80 "))), framesOut);  // each reply, decoded
        // The trace shows a frame as bytes and as text. 2A is the code of "*", so four masked
        // digits appear as 2A 2A 2A 2A in the one and as **** in the other.
        QVERIFY(result.err.contains(QStringLiteral("2A 2A 2A 2A")));
        QVERIFY(result.err.contains(QStringLiteral("****")));
        QVERIFY2(!result.err.contains(QString::fromLatin1(secret)), qPrintable(result.err));
        // The digits must not show in the hex part either, written as the trace writes bytes:
        // upper case with spaces between.
        QVERIFY(!result.err.contains(QString::fromLatin1(secret.toHex(' ').toUpper())));
    }

    // A device that answers a secret back: every teller of the reply's data (the result line, the
    // JSON's "data", the trace) shows it masked, for each secret, a code of one digit repeated too
    // (a reply holding it more than once over).
    void replyRepeatingASecret_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QString>("transferCode");      // set in the settings; empty: the default
        QTest::addColumn<QString>("operatorPassword");  // the same
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<QByteArray>("shownData");  // the first reply's data as told
        QTest::addColumn<QString>("teller");
        QTest::addColumn<int>("exit");
        const QStringList receipt{"receipt", "receipt.csv"};
        // Builds the control line that makes the simulator answer a command with the given data;
        // the data travels as hex.
        const auto replyOf = [](int command, const QByteArray& data) {
            return QStringList{QStringLiteral("reply %1 %2").arg(command).arg(QString::fromLatin1(data.toHex()))};
        };
        // One case, from which a row is made for each teller. An empty code or password leaves the
        // settings at their default.
        struct Secret {
            const char* name;
            QStringList args;
            int command;
            QString transferCode, operatorPassword;
            QByteArray secret, reply, shown;
            int exit;  // the device knows the default codes only: it refuses others
        };
        // The codes of one repeated digit are the hard cases. "x11111" holds "1111" at two
        // overlapping places, so all five digits must be masked; replacing just the first match
        // would leave "****1" and show a digit.
        const QList<Secret> secrets{
            {"transfer code", {"transfer"}, 173, {}, {}, "8047", "8047", "****", 0},
            {"transfer code of one digit", {"transfer"}, 173, "1111", {}, "1111", "x11111", "x*****", 1},
            {"operator password", receipt, 48, {}, {}, "9582", "1,9582", "1,****", 0},
            {"operator password of one digit", receipt, 48, {}, "1111", "1111", "11111,1111", "*****,****", 1},
        };
        // Four cases and three tellers give twelve rows. The options are added here, while the
        // frames and the reply stay the same for the three.
        for (const Secret& s : secrets) {
            for (const char* teller : {"result line", "json", "trace"}) {
                QStringList args = s.args;
                if (QLatin1String(teller) == QLatin1String("json"))
                    args.prepend(QStringLiteral("--json"));
                if (QLatin1String(teller) == QLatin1String("trace"))
                    args.prepend(QStringLiteral("--trace"));
                QTest::addRow("%s, %s", s.name, teller) << args << replyOf(s.command, s.reply) << s.transferCode
                                                         << s.operatorPassword << s.secret << s.shown
                                                         << QString::fromLatin1(teller) << s.exit;
            }
        }
    }
    void replyRepeatingASecret()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, controls);
        QFETCH(QString, transferCode);
        QFETCH(QString, operatorPassword);
        QFETCH(QByteArray, secret);
        QFETCH(QByteArray, shownData);
        QFETCH(QString, teller);
        QFETCH(int, exit);
        // Settings of its own, so that a code set here does not reach other tests; init() points
        // m_configHome back.
        QTemporaryDir config;
        m_configHome = config.path();
        InstallationSettings settings(config.filePath(QStringLiteral("fptool/settings.ini")));
        QString error;
        if (!transferCode.isEmpty())
            QVERIFY2(settings.setTransferCode(transferCode, &error), qPrintable(error));
        if (!operatorPassword.isEmpty())
            QVERIFY2(settings.setDefaultOperatorPassword(operatorPassword, &error), qPrintable(error));
        applyControls(controls);

        const CliRun result = run(withPort(args));
        QVERIFY2(result.exit == exit, qPrintable(result.err));
        QVERIFY(m_sim.requests().first().contains(secret));  // the device got it
        // The tellers quote the data in the same way, so one expected text serves the result line
        // and the trace. The JSON gives it without quotes.
        const QString shown = QStringLiteral("„%1“").arg(QString::fromLatin1(shownData));
        if (teller == QLatin1String("result line")) {
            QVERIFY2(result.out.contains(QStringLiteral("Уредот врати: ") + shown), qPrintable(result.out));
        } else if (teller == QLatin1String("json")) {
            const QJsonArray frames = QJsonDocument::fromJson(result.out.toUtf8()).object().value("frames").toArray();
            QVERIFY2(!frames.isEmpty(), qPrintable(result.out));
            QCOMPARE(frames.first().toObject().value("data").toString(), QString::fromLatin1(shownData));
        } else {
            QVERIFY2(result.err.contains(shown), qPrintable(result.err));
        }
        // Whichever teller the row looks at, both outputs must be free of the secret, as text and
        // as hex.
        for (const QString& told : {result.out, result.err}) {
            QVERIFY2(!told.contains(QString::fromLatin1(secret)), qPrintable(told));
            QVERIFY2(!told.contains(QString::fromLatin1(secret.toHex(' ').toUpper())), qPrintable(told));
        }
    }

    // The device codes come from the installation settings; settings that cannot be used send nothing.
    void installationSettings_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QByteArray>("sent");  // the first frame's data field
        QTest::addColumn<int>("exit");
        // The device knows other codes: it refuses the transfer with a status bit, the receipt with
        // error 66 too; both are refusals.
        QTest::newRow("transfer code set") << QStringList{"transfer"} << true << QByteArray("1234") << 1;
        QTest::newRow("operator password set") << QStringList{"receipt", "receipt.csv"} << true << QByteArray("01,4321,1") << 1;
        // Settings that others may write could hold anyone's code, so the program must not use
        // them, not even fall back to its default.
        QTest::newRow("transfer, settings writable by others") << QStringList{"transfer"} << false << QByteArray() << 4;
        QTest::newRow("receipt, settings writable by others") << QStringList{"receipt", "receipt.csv"} << false
                                                              << QByteArray() << 4;
    }
    void installationSettings()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, usable);
        QFETCH(QByteArray, sent);
        QFETCH(int, exit);
        QTemporaryDir config;
        m_configHome = config.path();
        const QString file = config.filePath(QStringLiteral("fptool/settings.ini"));
        QString error;
        InstallationSettings settings(file);
        // Both codes are set in every row, so a transfer that took the operator's password by
        // mistake would show.
        QVERIFY2(settings.setTransferCode(QStringLiteral("1234"), &error), qPrintable(error));
        QVERIFY2(settings.setDefaultOperatorPassword(QStringLiteral("4321"), &error), qPrintable(error));
        // Done after the setters, which write the file: the right to write is added for others on
        // the finished file.
        if (!usable)
            QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOther));

        const CliRun result = run(withPort(args));
        QVERIFY2(result.exit == exit, qPrintable(result.err));
        if (usable) {
            QCOMPARE(FpsimProcess::requestData(m_sim.requests().first()), sent);
        } else {
            // It must say why; the text differs by row and is not compared.
            QVERIFY(!result.err.isEmpty());
            QVERIFY(m_sim.requests().isEmpty());
            QCOMPARE(fileContent(seqPath()), SequenceFileText(m_seq));
        }
    }

    // The day's journal in the state folder: each run appends the journal's lines (as --trace gives
    // them, the secrets masked also where a reply repeats them), the file and folder the user's own,
    // the day files past their time removed, anything else in the folder left alone.
    void dailyJournal_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QString>("heading");  // what each run's heading names
        QTest::addColumn<QByteArray>("secret");
        QTest::newRow("status") << QStringList{"status"} << QStringList() << "status" << QByteArray();
        QTest::newRow("transfer, the reply repeats the code")
            << QStringList{"transfer"} << QStringList{QStringLiteral("reply 173 ") + QString::fromLatin1(QByteArray("8047").toHex())}
            << "transfer" << QByteArray("8047");
        QTest::newRow("receipt, the reply repeats the password")
            << QStringList{"receipt", "receipt.csv"} << QStringList{QStringLiteral("reply 48 ") + QString::fromLatin1(QByteArray("9582").toHex())}
            << "receipt" << QByteArray("9582");
    }
    void dailyJournal()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, controls);
        QFETCH(QString, heading);
        QFETCH(QByteArray, secret);
        QTemporaryDir state;
        m_stateHome = state.path();
        const QString folder = state.filePath(QStringLiteral("fptool/journal"));
        // Made ahead of the program, so that old files can be waiting in it.
        QVERIFY(QDir().mkpath(folder));
        const QDate today = QDate::currentDate();
        const auto dayFile = [&](int daysAgo) {
            return folder + QLatin1Char('/') + today.addDays(-daysAgo).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log");
        };
        // 91 and 89 days lie on either side of the age at which files are removed, so the pair
        // catches a limit that is off in one direction or the other. Both are old enough to show
        // that today's file is not the only one kept.
        QVERIFY(writeFile(dayFile(91), "old\n"));
        QVERIFY(writeFile(dayFile(89), "kept\n"));
        // Not named after a day, so it must survive although the folder is tidied.
        QVERIFY(writeFile(folder + QStringLiteral("/notes.txt"), "mine\n"));
        applyControls(controls);

        // Two runs, to see that the second adds to the day's file and does not start it again.
        for (int runs = 1; runs <= 2; ++runs) {
            const CliRun result = run(withPort(args));
            QVERIFY2(result.exit == 0, qPrintable(result.err));
            const QByteArray journal = fileContent(dayFile(0));
            // A heading ends with the command's name at the end of its line, and there must be one
            // for each run so far.
            QCOMPARE(int(QString::fromUtf8(journal).count(QStringLiteral("  ") + heading + QLatin1Char('\n'))), runs);
            if (!secret.isEmpty()) {
                QVERIFY(m_sim.requests().first().contains(secret));  // the device got it
                QVERIFY2(!journal.contains(secret), journal.constData());
                QVERIFY(!journal.contains(secret.toHex(' ').toUpper()));
            }
        }
        // "struct" is needed because stat is the name of a function as well.
        struct stat file {};
        QCOMPARE(::stat(QFile::encodeName(dayFile(0)).constData(), &file), 0);
        // Readable and writable for the owner alone, as the file tells what was done at the till.
        QCOMPARE(file.st_mode & 0777, mode_t(0600));
        QVERIFY(!QFileInfo::exists(dayFile(91)));
        QCOMPARE(fileContent(dayFile(89)), QByteArray("kept\n"));
        QCOMPARE(fileContent(folder + QStringLiteral("/notes.txt")), QByteArray("mine\n"));
    }

    // The device report: the device asked with the status query and the rates' reading only, the
    // facts in words with their ids, no device code anywhere (set ones too, also where the device
    // answers one back), --json the same facts, --out a file of the user's own.
    void report_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QStringList>("says");
        QTest::newRow("a healthy device") << QStringList{"report"} << QStringList{"rates 10.00,5.00,0.00,0.00"}
                                          << QList<int>{74, 97} << 0
                                          << QStringList{"Одбивања и грешки [refusals]: нема", "ДДВ стапки [taxRates]: А 10.00, Б 5.00, В 0.00, Г 0.00",
                                                         "Фискализиран (пуштен во експлоатација) [fiscalized]: не", "Код за трансфер [transferCode]: поставен"};
        QTest::newRow("the device refusing, with a warning and an error number")
            << QStringList{"report"} << QStringList{"bit 0 0 on", "bit 2 1 on", "error 66"} << QList<int>{74, 97} << 1
            << QStringList{"  Синтаксна грешка (бајт 0, бит 0) [syntaxError]", "  Малку хартија (клиентска) (бајт 2, бит 1) [receiptPaperLow]",
                           "[errorNumber]: 66 - Грешна фискална лозинка!"};
        // The replies give back codes that report() has set, one of them in the place of rate A.
        // That rate has to be told masked, and the exit code stays 0.
        QTest::newRow("the device answers the transfer code back") << QStringList{"report"}
                                                                   << QStringList{"reply 74 31323334", "reply 97 343332312c302c302c30"}
                                                                   << QList<int>{74, 97} << 0 << QStringList{"ДДВ стапки [taxRates]: А ****"};
        // After a silent status query the rates are not asked for, so one frame goes out instead
        // of two.
        QTest::newRow("no device") << QStringList{"report"} << QStringList{"silent on"} << QList<int>{74} << 2
                                   << QStringList{"[unreachable]: ", "Проверете: дали уредот е вклучен"};
    }
    // Makes the same report three times, as text, as JSON and into a file, and expects the same
    // exit code each time. The codes set here must not appear in the text or the JSON.
    void report()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, controls);
        QFETCH(QList<int>, sent);
        QFETCH(int, exit);
        QFETCH(QStringList, says);
        QTemporaryDir config;
        m_configHome = config.path();
        InstallationSettings settings(config.filePath(QStringLiteral("fptool/settings.ini")));
        QVERIFY(settings.setTransferCode(QStringLiteral("1234"), nullptr));
        QVERIFY(settings.setDefaultOperatorPassword(QStringLiteral("4321"), nullptr));
        applyControls(controls);

        const CliRun text = run(withPort(args));
        QVERIFY2(text.exit == exit, qPrintable(text.err));
        QCOMPARE(commandsOf(m_sim.requests()), sent);
        for (const QString& piece : says)
            QVERIFY2(text.out.contains(piece), qPrintable(piece + QStringLiteral("\n") + text.out));
        QVERIFY(text.out.contains(QStringLiteral("Порт [port]: ") + m_sim.portName()));
        QVERIFY(text.out.contains(QStringLiteral("Дневник: последните ")));
        // Includes one code written as hex bytes, since the report also quotes the end of the
        // journal.
        for (const QString& secret : {QStringLiteral("1234"), QStringLiteral("4321"), QStringLiteral("31 32 33 34")})
            QVERIFY2(!text.out.contains(secret), qPrintable(text.out.mid(text.out.indexOf(secret) - 300, 400)));

        // The second run must send the same commands, which only shows if the first run's are
        // gone.
        m_sim.clearTrace();
        const CliRun json = run(withPort(QStringList{"--json"} + args));
        QCOMPARE(json.exit, exit);
        QCOMPARE(commandsOf(m_sim.requests()), sent);
        const QJsonObject result = QJsonDocument::fromJson(json.out.toUtf8()).object().value(QStringLiteral("result")).toObject();
        // Both queries go out only if the device answered the first, so the number expected tells
        // whether it was reached.
        QCOMPARE(result.value(QStringLiteral("device")).toObject().value(QStringLiteral("reached")).toBool(), sent.size() == 2);
        // The report says that a code is set and nothing more about it.
        QCOMPARE(result.value(QStringLiteral("places")).toObject().value(QStringLiteral("transferCode")).toBool(), true);
        QCOMPARE(result.value(QStringLiteral("line")).toObject().value(QStringLiteral("port")).toString(), m_sim.portName());
        QVERIFY(!result.value(QStringLiteral("journal")).toArray().isEmpty());
        QVERIFY2(!json.out.contains(QStringLiteral("1234")) && !json.out.contains(QStringLiteral("4321")), qPrintable(json.out));

        const QString out = m_work.filePath(QStringLiteral("report.txt"));
        QFile::remove(out);
        const CliRun saved = run(withPort(args + QStringList{"--out", out}));
        QCOMPARE(saved.exit, exit);
        // With --out, stdout holds just this line; the report itself is in the file.
        QCOMPARE(saved.out, QStringLiteral("Извештајот за уредот е зачуван во „%1“.\n").arg(out));
        const QString written = QString::fromUtf8(fileContent(out));
        for (const QString& piece : says)
            QVERIFY2(written.contains(piece), qPrintable(written));
        struct stat file {};
        QCOMPARE(::stat(QFile::encodeName(out).constData(), &file), 0);
        // As with the journal, no one but the owner may read the report.
        QCOMPARE(file.st_mode & 0777, mode_t(0600));
        QTest::qWait(200);  // a silent device's late bytes do not reach the next test
    }

    // A journal that cannot be written is said once, and the operation is carried out all the same.
    void dailyJournalCannotBeWritten_data()
    {
        QTest::addColumn<QString>("blocker");  // what stands where the journal goes
        QTest::newRow("a file where the folder goes") << "fptool/journal";
        // The "/x" at the end makes a folder of the path before it: the day's log name is then
        // taken by a folder and cannot be opened as a file.
        QTest::newRow("a folder where the day's file goes") << "fptool/journal/" + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + ".log/x";
    }
    void dailyJournalCannotBeWritten()
    {
        QFETCH(QString, blocker);
        QTemporaryDir state;
        m_stateHome = state.path();
        // Makes the parents of the blocker, which is then written as a plain file.
        QVERIFY(QDir().mkpath(QFileInfo(state.filePath(blocker)).path()));
        QVERIFY(writeFile(state.filePath(blocker), "x"));
        const CliRun result = run(withPort({QStringLiteral("x-report")}));
        QVERIFY2(result.exit == 0, qPrintable(result.err));
        QCOMPARE(commandsOf(m_sim.requests()), QList<int>{69});
        // Exactly once, although a run has several lines to write to the journal.
        QCOMPARE(int(result.err.count(QStringLiteral("Дневникот не се запишува"))), 1);
        QVERIFY2(result.err.contains(QStringLiteral("Операциите работат и без него.")), qPrintable(result.err));
    }

    // The test itself holds the simulator's port open, through the same code the program uses,
    // while the program tries to open it.
    void portInUse()
    {
        auto port = CreateDevicePort(m_sim.portName());
        QVERIFY(port);
        OpenDevicePort(*port, m_sim.portName());
        const CliRun result = run(withPort({"status"}));
        // Closed before the checks, so a failing one does not leave the port taken.
        port->close();
        QCOMPARE(result.exit, 3);
        QVERIFY2(result.err.contains(QStringLiteral("ја користи друга програма")), qPrintable(result.err));
        QVERIFY(m_sim.requests().isEmpty());
        QCOMPARE(fileContent(seqPath()), SequenceFileText(m_seq));  // no number used
    }

    // The device's line echoing (fpsim's echo): a status query reads the reply after the echo; a
    // transfer whose echo starts at the code's first byte shows nothing of the code in the trace.
    void echoingLineOfTheDevice_data()
    {
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exit");
        QTest::newRow("status, the whole echo") << "echo on" << QStringList{"status"} << 0;
        // The first four bytes of a frame come before its data, so an echo from the fifth begins
        // with the first digit of the code. The program sees no frame start there and cannot skip
        // it as an echo.
        QTest::newRow("transfer, echo from the fifth byte") << "echo from 5" << QStringList{"--trace", "transfer"} << 2;
    }
    void echoingLineOfTheDevice()
    {
        QFETCH(QString, echo);
        QFETCH(QStringList, args);
        QFETCH(int, exit);
        QVERIFY(m_sim.control(echo));
        const CliRun result = run(withPort(args));
        QVERIFY2(result.exit == exit, qPrintable(result.err));
        QCOMPARE(m_sim.requests().size(), 1);
        // The status row is done here: it only has to show that there was an echo and that the
        // reply after it was read.
        if (exit == 0) {
            QVERIFY(!m_sim.echoes().isEmpty());
            return;
        }
        // What came back, as far as it was read before it was found to be no reply, shows masked ("2A"
        // where a digit of the code came back), and no message quotes it.
        static const QRegularExpression receivedLine(QStringLiteral("<- [^\\n]*: ((?:[0-9A-F]{2} ?)+)$"),
                                                     QRegularExpression::MultilineOption);
        // Takes the bytes of a received line from the trace, the pairs of hex digits after its
        // last colon.
        const QRegularExpressionMatch match = receivedLine.match(result.err);
        QVERIFY2(match.hasMatch(), qPrintable(result.err));
        const QString bytes = match.captured(1);
        QVERIFY2(bytes.startsWith(QStringLiteral("2A")), qPrintable(bytes));
        // The codes of the digits 8, 0, 4 and 7. None may appear in the received bytes, not even
        // alone.
        for (const char* digit : {"38", "30", "34", "37"})
            QVERIFY2(!bytes.contains(QLatin1String(digit)), qPrintable(bytes));
        // Looks for parts of the code too, three digits in hex and the first or last digit beside
        // a quotation mark, as a message would quote what it received.
        for (const QByteArray& shown : {QByteArray("8047"), QByteArray("804").toHex(' '), QByteArray("047").toHex(' '),
                                        QByteArray("\"8"), QByteArray("7\"")})
            QVERIFY2(!result.err.toUtf8().contains(shown) && !result.out.toUtf8().contains(shown), qPrintable(result.err));
        QTest::qWait(200);  // the transfer's reply goes by before the next test
    }

    // A line that gives back what it is sent: the echo is skipped and the reply after it read; an
    // echo alone is no answer, and says so; an echo that starts inside the frame shows nothing of the
    // transfer code, on stderr (trace and messages) nor in the JSON, which quotes no byte received.
    void echoingLine_data()
    {
        QTest::addColumn<QStringList>("args");
        // Counted from 0: 0 is the whole frame, 4 begins at the first byte of the data.
        QTest::addColumn<int>("echoFrom");
        QTest::addColumn<bool>("reply");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("err");
        QTest::newRow("status") << QStringList{"status"} << 0 << true << 0 << QString();
        // What came back is exactly what was sent, and nothing followed: it must not pass for a
        // reply.
        QTest::newRow("only the echo") << QStringList{"status"} << 0 << false << 2 << QStringLiteral("само ехото");
        QTest::newRow("transfer, echo from the fifth byte") << QStringList{"--json", "--trace", "transfer"} << 4 << true << 2
                                                            << QStringLiteral("оштетен");
        QTest::newRow("transfer, the whole echo") << QStringList{"--trace", "transfer"} << 0 << true << 0
                                                  << QStringLiteral("ехо на рамката");
    }
    void echoingLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, echoFrom);
        QFETCH(bool, reply);
        QFETCH(int, exit);
        QFETCH(QString, err);
        // Stands in for the device and the line in one, so the port is given by the peer's path.
        EchoPeer peer({echoFrom, 0, reply});
        QVERIFY(peer.ok());
        const CliRun result = run(QStringList{"--port", peer.path()} + args);
        QVERIFY2(result.exit == exit, qPrintable(result.err));
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        QCOMPARE(peer.requests().size(), 1);
        // One number is used up whatever came back, as the frame had gone out.
        QCOMPARE(fileContent(seqPath()), SequenceFileText(m_seq + 1));
        // Built again with the number the program must have used, so that the checksum of that
        // very frame is known.
        const QByteArray sent = BuildFrame(Cmd::kManualTransfer, "8047", m_seq);
        // The last byte ends the frame and the four before it are the checksum.
        const QByteArray checksum = sent.right(5).left(4);
        // The checksum is looked for as well, since it is worked out from the code among other
        // bytes.
        for (const QByteArray& shown : {QByteArray("8047"), QByteArray("804").toHex(' '), QByteArray("047").toHex(' '),
                                        checksum.toHex(' ').toUpper(), QByteArray("хекс.")}) {
            QVERIFY2(!result.err.toUtf8().contains(shown) && !result.out.toUtf8().contains(shown),
                     qPrintable(result.err + result.out));
        }
    }

    // A line that gives the receipt's opening back from one of its bytes on and no reply: the trace
    // shows every digit of the operator password as "*" wherever the echo starts, also for passwords
    // whose digits repeat each other and the bytes beside them.
    void echoOfThePasswordFromAnyByte_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("echoFrom");
        for (const char* password : {"1001", "1111", "1231"}) {
            // The data begins at index 4 with "01,", so the password stands at 7 to 10. An echo
            // from 4 holds it whole with its surroundings, one from 6 begins at the comma before
            // it, and one from 8 begins inside it, at its second digit.
            for (const int from : {4, 6, 8})
                QTest::addRow("%s, echo from byte %d", password, from + 1) << QByteArray(password) << from;
        }
    }
    void echoOfThePasswordFromAnyByte()
    {
        QFETCH(QByteArray, password);
        QFETCH(int, echoFrom);
        QTemporaryDir config;
        m_configHome = config.path();
        QString error;
        QVERIFY2(InstallationSettings(config.filePath(QStringLiteral("fptool/settings.ini")))
                     .setDefaultOperatorPassword(QString::fromLatin1(password), &error),
                 qPrintable(error));
        EchoPeer peer({echoFrom, 0, false});
        QVERIFY(peer.ok());
        const CliRun result = run({"--port", peer.path(), "--trace", "receipt", "receipt.csv"});
        QCOMPARE(result.exit, 2);
        QCOMPARE(peer.requests().size(), 1);
        const QByteArray sent = peer.requests().first();
        // Shows that the password from the settings went out, and fixes how it stands in the
        // frame: between two commas.
        QVERIFY(sent.contains("," + password + ","));

        // The bytes received, as the trace shows them, against the frame from the echo's first byte.
        static const QRegularExpression receivedLine(QStringLiteral("<- [^\\n]*: ((?:[0-9A-F]{2} ?)+)$"),
                                                     QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = receivedLine.match(result.err);
        QVERIFY2(match.hasMatch(), qPrintable(result.err));
        // fromHex() passes over the spaces, so each pair in the trace becomes one byte.
        const QByteArray shown = QByteArray::fromHex(match.captured(1).toLatin1());
        // The trace must show as many bytes as came back. Leaving out the awkward ones would shift
        // the positions compared below.
        QCOMPARE(shown.size(), sent.size() - echoFrom);
        // The commas are part of the search, because a password such as 1111 could otherwise be
        // found in the wrong place. The 1 steps over the first comma.
        const qsizetype secretAt = sent.indexOf("," + password + ",") + 1;
        const qsizetype checksumAt = sent.size() - 5;
        // An index in the echo plus echoFrom is the index in the frame: with an echo from 8, the
        // first byte shown is byte 8 of the frame, a digit of the password. The four digits and
        // the four checksum bytes must be "*".
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const qsizetype inFrame = i + echoFrom;
            const bool secret = (inFrame >= secretAt && inFrame < secretAt + 4) || (inFrame >= checksumAt && inFrame < checksumAt + 4);
            if (secret)
                QVERIFY2(shown.at(i) == '*', qPrintable(QStringLiteral("byte %1 of the frame: %2").arg(inFrame + 1).arg(match.captured(1))));
        }
        QVERIFY2(!result.err.toUtf8().contains(password), qPrintable(result.err));
        QTest::qWait(100);
    }

    // fptool-cli's default folder is checked at every use, as the settings folder is: a folder of the
    // user's that others may write is closed to them, saying so; a link or another user's folder is
    // refused (exit 3), and nothing is written there.
    void defaultFolderChecked_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("err");
        QTest::newRow("others may write it: closed") << "open" << 0 << QStringLiteral("поставени на 700");
        QTest::newRow("a link to another folder") << "link" << 3 << QStringLiteral("симболична врска");
        QTest::newRow("another user's folder") << "foreign" << 3 << QStringLiteral("друг корисник");
    }
    void defaultFolderChecked()
    {
        QFETCH(QString, kind);
        QFETCH(int, exit);
        QFETCH(QString, err);
        QTemporaryDir data;
        const QString folder = data.filePath(QStringLiteral("fptool"));
        const QString elsewhere = data.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkdir(elsewhere));
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere, folder));
        } else {
            QVERIFY(QDir().mkdir(folder));
            // Also written for the row with another user's folder, so the refusal there is not for
            // want of a counter.
            QVERIFY(writeFile(folder + QStringLiteral("/seq.ini"), "20\r\n"));  // a number no other test sends
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));  // rwx for all
            // Giving the folder away needs root, as with the link in counterLink().
            if (kind == QLatin1String("foreign") && (::geteuid() != 0 || ::chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0))
                QSKIP("only root can give a folder to another user");
        }
        m_dataHome = data.path();
        const CliRun result = run(withPort({"status"}));
        // Restored before the checks, as these may leave the function early.
        m_dataHome = m_work.path();
        QVERIFY2(result.exit == exit, qPrintable(result.err));
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        if (exit == 0) {
            // The mask picks the bits of group and others, which must all be gone.
            QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());  // group and others: nothing
            QCOMPARE(m_sim.requests().size(), 1);
        } else {
            QVERIFY(m_sim.requests().isEmpty());
            // In the link row this is where a counter would have ended up, had the link been
            // followed.
            QVERIFY(QDir(elsewhere).isEmpty());
        }
    }

    // Two programs drawing numbers from one seq.ini at the same time never get the same one.
    void twoProgramsNeverShareASequenceNumber()
    {
        FpsimProcess second;  // a second device, so that both programs really run at once
        QVERIFY(second.start({QStringLiteral("--name"), QStringLiteral("fpsim1")}));
        // With sh -c, the words after the script become $0 and $1: here the program and its port.
        // One failing run ends the loop with 1, which shows in the exit code below.
        const QString script = QStringLiteral("for i in $(seq 20); do \"$0\" --port \"$1\" status >/dev/null || exit 1; done");
        QProcess a, b;
        // Both shells run at once and share the environment and so the same seq.ini; the ports
        // differ, so neither has to wait for the other's device.
        for (auto [process, device] : {std::pair{&a, m_sim.ptyPath()}, std::pair{&b, second.ptyPath()}}) {
            process->setProcessEnvironment(environment());
            process->setWorkingDirectory(m_work.path());
            process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(FPTOOL_CLI), device});
        }
        QVERIFY(a.waitForFinished(120000) && b.waitForFinished(120000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);

        // The frames of both devices are put together, because a number must be unique over the
        // two.
        QList<int> numbers;
        for (const QByteArray& frame : m_sim.requests() + second.requests())
            numbers << FpsimProcess::requestSeq(frame);
        second.stop();
        // Two programs with twenty runs each. Together with the set below, which drops repeats,
        // this shows forty different numbers.
        QCOMPARE(numbers.size(), 40);
        QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 40);
        // And the counter went on by exactly 40 (32 follows 128).
        const int next = (m_seq - 32 + 40) % 97 + 32;
        // The numbers run from 32 to 128, 97 of them. From 40 the file ends at 80; from 100 it
        // wraps: (100 - 32 + 40) % 97 + 32 = 43.
        QCOMPARE(fileContent(seqPath()).trimmed(), QByteArray::number(next));
    }

    // `ports --probe` finds fpsim among ports that do not answer, and sends them only the status query.
    void probeFindsTheDevice()
    {
        MutePort mute(QFileInfo(m_sim.linkPath()).absolutePath(), QStringLiteral("mute0"));
        QVERIFY(mute.ok());
        // Only these ports: no system port of the machine gets a frame from a test.
        const CliRun result = run({QStringLiteral("--json"), QStringLiteral("ports"), QStringLiteral("--probe"),
                                   QStringLiteral("mute0"), QStringLiteral("nosuch0"), QStringLiteral("fpsim0")});
        // One port that answers is enough for exit 0, though the other two gave nothing.
        QCOMPARE(result.exit, 0);
        const QJsonArray ports = QJsonDocument::fromJson(result.out.toUtf8()).object().value("result").toObject().value("ports").toArray();
        QStringList answered;
        for (const QJsonValue& port : ports)
            answered << QStringLiteral("%1:%2").arg(port.toObject().value("name").toString(),
                                                    port.toObject().value("answered").toBool() ? "yes" : port.toObject().value("error").toObject().value("kind").toString());
        // In the order of the command line, each with its own reason: a port that is there but
        // silent differs from one that does not exist.
        QCOMPARE(answered, (QStringList{"mute0:NoAnswer", "nosuch0:NoSuchPort", "fpsim0:yes"}));
        QCOMPARE(ports.at(2).toObject().value("baud").toInt(), 9600);
        QVERIFY(ports.at(0).toObject().value("baud").isNull());
        QCOMPARE(ports.at(0).toObject().value("speedsAsked").toInt(), 8);
        // The simulator answered the first query, so it was not asked again at another speed.
        QCOMPARE(commandsOf(m_sim.requests()), QList<int>{74});
        const QByteArray sent = mute.received();
        // A status query has no data and is 10 bytes long, so eight speeds make 80 bytes.
        QCOMPARE(sent.size(), 80);  // the status query at each of the eight speeds, nothing else
        // Steps from frame to frame; the command number is the fourth byte of each.
        for (int i = 0; i < sent.size(); i += 10)
            QCOMPARE(int(quint8(sent[i + 3])), 74);
    }

    // A device set to 19200 is found at 19200 whatever --baud says: the chosen speed is asked first,
    // then the others; the port and the speed are reported.
    void probeFindsTheSpeed_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("noise");  // queries heard as noise before the answer
        // 9600 is heard as noise, then 19200 is answered.
        QTest::newRow("the usual 9600 first") << QStringList() << 1;
        // Two speeds, 115200 and one more, are heard as noise before 19200 has its turn.
        QTest::newRow("115200 first") << QStringList{"--baud", "115200"} << 2;
        QTest::newRow("19200 chosen") << QStringList{"--baud", "19200"} << 0;
    }
    void probeFindsTheSpeed()
    {
        QFETCH(QStringList, options);
        QFETCH(int, noise);
        FpsimProcess fast;
        QVERIFY(fast.start({QStringLiteral("--baud"), QStringLiteral("19200"), QStringLiteral("--name"), QStringLiteral("fpsim1")}));
        // By its path: fptool-cli lists the ports of the first fpsim.
        const CliRun text = run(options + QStringList{"ports", "--probe", fast.ptyPath()});
        QVERIFY2(text.exit == 0, qPrintable(text.err));
        QVERIFY2(text.out.startsWith(fast.ptyPath() + QStringLiteral("\tодговори на 19200 бауди\t128;")), qPrintable(text.out));
        // Counts only what the device understood; the queries at other speeds are in noise().
        QCOMPARE(fast.requests().size(), 1);
        QCOMPARE(fast.noise().isEmpty(), noise == 0);
        const CliRun json = run(QStringList{"--json"} + options + QStringList{"ports", "--probe", fast.ptyPath()});
        const QJsonObject port =
            QJsonDocument::fromJson(json.out.toUtf8()).object().value("result").toObject().value("ports").toArray().at(0).toObject();
        QCOMPARE(port.value("baud").toInt(), 19200);
        // The speeds asked are those heard as noise and the one that was answered: with one noisy
        // query, 2.
        QCOMPARE(port.value("speedsAsked").toInt(), noise + 1);
    }

    // The line runs at the speed --baud gives (9600 without it), read on the terminal while the
    // program has it open; a device that does not answer gets the hint to check that it is set to
    // that speed.
    void baudRate_data()
    {
        QTest::addColumn<QStringList>("args");  // after --port mute0
        QTest::addColumn<int>("speed");
        QTest::newRow("default") << QStringList{"status"} << 9600;
        QTest::newRow("19200") << QStringList{"--baud", "19200", "status"} << 19200;
    }
    void baudRate()
    {
        QFETCH(QStringList, args);
        QFETCH(int, speed);
        MutePort mute(QFileInfo(m_sim.linkPath()).absolutePath(), QStringLiteral("mute0"));
        QVERIFY(mute.ok());
        if (!args.contains(QLatin1String("ports")))
            args = QStringList{QStringLiteral("--port"), QStringLiteral("mute0")} + args;
        // The speed of the terminal before the program opens it, to be left out of what is seen
        // later.
        const qint32 idle = mute.lineSpeed();
        QSet<qint32> speeds;
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(m_work.path());
        process.start(QStringLiteral(FPTOOL_CLI), args);
        // Looks at the line every few milliseconds while the program waits for its answer. The
        // speed has to be read now, as it says nothing about this run once the program has closed
        // the port.
        while (!process.waitForFinished(5))
            speeds << mute.lineSpeed();
        speeds.remove(idle);
        // Exactly one speed besides the idle one: the program set the wanted speed and tried no
        // other.
        QCOMPARE(speeds, QSet<qint32>{speed});
        QCOMPARE(process.exitCode(), 2);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("одговори")), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("поставен на %1 бауди").arg(speed)), qPrintable(err));
        // 10 bytes are one status query, so the silence did not lead to a second.
        QCOMPARE(mute.received().size(), 10);  // the status query
    }

    // A device set to 19200 answers fptool-cli at --baud 19200 (its status names the client's speed);
    // at the usual 9600 it hears only noise, and the message names the line's speed.
    void deviceAtAnotherLineSpeed_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("clientBaud");
        QTest::newRow("--baud 19200: answered") << QStringList{"--baud", "19200"} << 0 << "19200";
        QTest::newRow("the usual 9600: noise") << QStringList() << 2 << "9600";
    }
    void deviceAtAnotherLineSpeed()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exit);
        QFETCH(QString, clientBaud);
        FpsimProcess fast;
        QVERIFY(fast.start({QStringLiteral("--baud"), QStringLiteral("19200"), QStringLiteral("--name"), QStringLiteral("fpsim1")}));
        const CliRun result = run(QStringList{QStringLiteral("--port"), fast.ptyPath()} + options + QStringList{"status"});
        QVERIFY2(result.exit == exit, qPrintable(result.err));
        // At the wrong speed the device sees bytes but no frame, so they count as noise and not as
        // a request.
        QCOMPARE(fast.requests().size(), exit == 0 ? 1 : 0);
        QCOMPARE(fast.noise().isEmpty(), exit == 0);
        if (exit != 0)
            QVERIFY2(result.err.contains(QStringLiteral("поставен на 9600 бауди")), qPrintable(result.err));
        // The simulator reports the speed at which the program opened the line, which is checked
        // in the failing row too.
        QCOMPARE(fast.status().value(QStringLiteral("client-baud")), clientBaud);
    }

    // fptool-cli speaks the language of setup.ini in its working folder, as fptool does there: its
    // messages, --help and the status bits' captions; the "Error: " line stays as scripts read it.
    void languages_data()
    {
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<QString>("usage");       // how --help begins
        QTest::addColumn<QString>("noSuchPort");  // a part of the message for a port that is not there
        QTest::addColumn<QString>("byteHeading"); // the status's first byte, as printed
        QTest::newRow("English") << QByteArray("Language:English\r\n") << "Usage: fptool-cli"
                                 << "There is no such port ttyFptoolNone" << "Byte 0";
        // The language is not on the first line of the file here, so the reader has to look past
        // other entries.
        QTest::newRow("Albanian") << QByteArray("L:NE\r\nLanguage:Shqip\r\n") << "Përdorimi: fptool-cli"
                                  << "Nuk ka portë të tillë ttyFptoolNone" << "Bajti 0";
        // The value is compared with its capital letter: "shqip" is no known language and falls
        // back to Macedonian.
        QTest::newRow("another value: Macedonian") << QByteArray("Language:shqip\r\n") << "Употреба: fptool-cli"
                                                   << "Нема таква порта ttyFptoolNone" << "Бајт 0";
    }
    void languages()
    {
        QFETCH(QByteArray, setup);
        QFETCH(QString, usage);
        QFETCH(QString, noSuchPort);
        QFETCH(QString, byteHeading);
        // The rows share this folder, and each writes both files anew.
        const QString folder = m_work.filePath(QStringLiteral("language"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + QStringLiteral("/setup.ini"), setup));
        // With a counter in place, the program has no reason to report on stderr that it created
        // one.
        QVERIFY(writeFile(folder + QStringLiteral("/seq.ini"), SequenceFileText(m_seq)));
        // The first letter of the usage is the Cyrillic У in the Macedonian row alone.
        const bool macedonian = usage.startsWith(u'У');
        // True for a text without a single Cyrillic letter, which catches any phrase left
        // untranslated, not just those compared by their words.
        const auto noCyrillic = [](const QString& text) {
            return std::none_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
        };

        // Help needs neither port nor device, but the working folder has to be read before it is
        // printed, as the language comes from there.
        const CliRun help = run({QStringLiteral("--work-dir"), folder, QStringLiteral("--help")});
        QCOMPARE(help.exit, 0);
        QVERIFY2(help.out.startsWith(usage), qPrintable(help.out.left(80)));
        // Checks both directions: no Cyrillic in the translated help, and some in the Macedonian
        // one.
        QCOMPARE(noCyrillic(help.out), !macedonian);

        const CliRun missing = run({QStringLiteral("--work-dir"), folder, QStringLiteral("--port"),
                                    QStringLiteral("ttyFptoolNone"), QStringLiteral("status")});
        QCOMPARE(missing.exit, 3);
        QVERIFY2(missing.err.contains(noSuchPort), qPrintable(missing.err));
        QCOMPARE(noCyrillic(missing.err), !macedonian);
        // This line is for scripts and stays English in all three languages.
        QVERIFY2(missing.err.contains(QStringLiteral("\nError: Unable to open com port (Error: ")), qPrintable(missing.err));

        const CliRun status = run(withPort({QStringLiteral("--work-dir"), folder, QStringLiteral("status")}));
        QCOMPARE(status.exit, 0);
        QVERIFY2(status.out.contains(byteHeading), qPrintable(status.out));
        // The status is printed with all its captions, so this covers the words for the bits as
        // well.
        QCOMPARE(noCyrillic(status.out + status.err), !macedonian);
    }

    // Exit 2 here, where no port answered, against 0 in probeFindsTheDevice(), where one did. With
    // a single port, the message on stderr uses the singular.
    void probeSaysWhenNoneAnswers()
    {
        QVERIFY(m_sim.control(QStringLiteral("silent on")));
        const CliRun result = run({QStringLiteral("ports"), QStringLiteral("--probe"), QStringLiteral("fpsim0")});
        QCOMPARE(result.exit, 2);
        QCOMPARE(result.out, QStringLiteral("fpsim0\tне одговори на ниту една од 8 брзини (нема одговор)\n"));
        QVERIFY2(result.err.contains(QStringLiteral("Единствениот порт не одговори на барањето за статус.")), qPrintable(result.err));
        // Lets the queries sent at the various speeds go by before the next test resets the
        // simulator.
        QTest::qWait(200);
    }
};

// Makes main() with a QCoreApplication, so the tests run without a display. The moc file included
// after it is needed because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(CliTest)
#include "cli_test.moc"
