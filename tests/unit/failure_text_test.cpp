// What the user reads about each kind of failure: the Macedonian explanation (Latin letters only in
// names), its short form, and the "Error: " line with the failing component's English text.
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "device/device_error.h"
#include "platform/files.h"
#include "text/failure_text.h"
#include "text/input_text.h"
#include "text/probe_text.h"
#include "text/program_language.h"

#include <algorithm>
#include <cerrno>

// Builds a table of device, network and counter-file failures and compares the wording made from
// each with exact expected strings. The helper functions fill a DeviceFailure the way its kind
// needs, failureKinds_data puts it in a row with the expected texts, and two tests walk the same
// rows: one in Macedonian, one in English and Albanian. Two smaller tests cover refused input
// characters and the probe's list. The program language is state shared by all of them, so a test
// that switches it must switch back. The metatype declaration lets a DeviceFailure be a table
// column.
Q_DECLARE_METATYPE(DeviceFailure)

namespace {

using Kind = DeviceFailure::Kind;
using Step = DeviceFailure::FileStep;

// Parsed as a plain port name. It and kDevice both appear in expected sentences such as
// "ttyFptoolTest (/dev/ttyFptoolTest)", so changing either means changing the rows too.
const QString kPort = QStringLiteral("ttyFptoolTest");
const QString kDevice = QStringLiteral("/dev/ttyFptoolTest");  // no such device: its group is not looked up
const QString kCounter = QStringLiteral("/srv/kasa/seq.ini");

// A failure of the local serial port at 9600 baud, before any frame is involved. The path is
// kDevice whatever the kind, so rows about another port or about no port overwrite address and
// path afterwards.
DeviceFailure onPort(Kind kind, int systemCode)
{
    DeviceFailure f;
    f.kind = kind;
    f.address = ParseLineAddress(kPort, 9600);
    f.path = kDevice;
    f.systemCode = systemCode;
    return f;
}

// A frame that failed after it went out: no answer, a damaged reply, ... (the frame may have run).
DeviceFailure afterFrame(Kind kind, int systemCode, int command, FrameEffect effect = FrameEffect::Reads)
{
    // Starts from the serial port failure, then drops the path, so rows whose text needs the
    // device path must set it again.
    DeviceFailure f = onPort(kind, systemCode);
    f.path.clear();
    f.command = command;
    f.frame = 0;
    f.effect = effect;
    // True for the kinds where the whole frame may have reached the device. PortWrite, Refused and
    // NotExecuted leave it false. The flag alone does not make an outcome unclear: with
    // FrameEffect::Reads nothing on the device changes, so those rows still expect "try again" or
    // no warning at all.
    f.mayHaveRun = kind == Kind::NoAnswer || kind == Kind::Damaged || kind == Kind::PortRead || kind == Kind::PortGone;
    return f;
}

// By default a status query that changes nothing, so silence is a clear outcome. Pass another
// effect to get the "may have carried it out" wording.
DeviceFailure noAnswer(int command = Cmd::kStatus, FrameEffect effect = FrameEffect::Reads)
{
    DeviceFailure f = afterFrame(Kind::NoAnswer, ETIMEDOUT, command, effect);
    // Appears in the explanation as "500 милисекунди"; the error line carries ETIMEDOUT instead.
    f.silence.answerMs = 500;
    return f;
}

// By default the report command with an effect that only reads. The same command 69 is worded
// "извештај" here and "дневен Z извештај" when the effect is ClosesDay, so the effect takes part
// in naming the command.
DeviceFailure damaged(ReplyProblem::Kind problem, int command = Cmd::kReport, FrameEffect effect = FrameEffect::Reads)
{
    DeviceFailure f = afterFrame(Kind::Damaged, EBADMSG, command, effect);
    // All the details are filled in for every problem, so each row also shows which of them its
    // wording uses: the byte 0x38 is quoted as "38 (хекс.)", position 10 counts from zero and is
    // told as byte 11, and count 8 becomes "по 8 бајти".
    f.replyProblem.kind = problem;
    f.replyProblem.byte = 0x38;
    f.replyProblem.position = 10;
    f.replyProblem.count = 8;
    return f;
}

// A failure of a network line to `address` (HOST:PORT as its path).
DeviceFailure onNetwork(Kind kind, int systemCode, const QString& address = QStringLiteral("socket://10.0.0.5:4001"))
{
    DeviceFailure f;
    f.kind = kind;
    f.address = ParseLineAddress(address, 9600);
    f.path = address.section(QStringLiteral("://"), 1);
    f.systemCode = systemCode;
    return f;
}

// Sets no line address and no command, since the counter file fails apart from any port. The step
// chooses the verb of the error line (open, create, write, lock), and the path may be that of a
// temporary file beside seq.ini.
DeviceFailure counter(Step step, int systemCode, const QString& path = kCounter)
{
    DeviceFailure f;
    f.kind = Kind::SequenceFile;
    f.counter.step = step;
    f.path = path;
    f.systemCode = systemCode;
    return f;
}

// The words of Latin letters in a text that are not names the failure gives (its port and path, the
// counter file's folder) or names every user may meet (seq.ini, the group to join, DTR and RTS, the
// Z report).
QStringList latinWordsOf(QString text, const DeviceFailure& f)
{
    QStringList names{f.path, QDir::toNativeSeparators(f.path), f.address.name, PrintableText(f.path),
                      PrintableText(QDir::toNativeSeparators(f.path)), PrintableText(f.address.name),
                      QDir::toNativeSeparators(QFileInfo(QStringLiteral("/srv/kasa/x")).absolutePath()),
                      QStringLiteral("/srv/kasa"), QStringLiteral("seq.ini"),
                      QStringLiteral("sudo usermod -aG dialout $USER"), QStringLiteral("dialout"),
                      QStringLiteral("DTR"), QStringLiteral("RTS"), QStringLiteral("Z"),
                      // a network line: how an address is written, the option, the server's mode
                      QStringLiteral("rfc2217://[fe80::1]:2217"), QStringLiteral("socket://"), QStringLiteral("rfc2217://"),
                      QStringLiteral("RFC 2217"), QStringLiteral("IPv6"), QStringLiteral("IP"), QStringLiteral("raw"),
                      QStringLiteral("kasa.lan")};
    for (const QString& name : names) {
        // An empty name has to be skipped: QString::replace with an empty search text inserts the
        // dot around every character, and the later names would no longer match. Failures made by
        // afterFrame have an empty path, so this happens in practice.
        if (!name.isEmpty())
            text.replace(name, QStringLiteral("·"));
    }
    // Returns the leftover words themselves rather than a yes or no, so that a failed comparison
    // with the empty list prints the offending word.
    QStringList words;
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
    for (auto match = latin.globalMatch(text); match.hasNext();)
        words << match.next().captured();
    return words;
}

// Whether a text holds a Cyrillic letter.
bool hasCyrillic(const QString& text)
{
    // Asks for the script of each character, so Macedonian letters such as "ј" count although they
    // look Latin, while Albanian "ë" and the quotation marks do not.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

}  // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, which fills its table first. Renaming one of a pair without the other leaves the test
// without rows.
class FailureTextTest : public QObject {
    Q_OBJECT
private slots:
    void failureKinds_data()
    {
        // The values streamed into each row must follow the order and types of these columns, and
        // QFETCH later finds them by these names.
        QTest::addColumn<DeviceFailure>("failure");
        QTest::addColumn<QString>("says");        // a part of the explanation
        QTest::addColumn<QString>("shortText");   // the whole short form
        QTest::addColumn<QString>("errorLine");   // the whole "Error: " line
        QTest::addColumn<bool>("unclear");        // "the device may have carried it out", in place of "try again"

        // The error line for a port that would not open differs only in the number, whatever the
        // explanation says.
        const auto openLine = [](int code) { return QStringLiteral("Error: Unable to open com port (Error: %1)").arg(code); };
        // One line serves every damaged reply: what exactly was damaged is told in the explanation
        // only.
        const QString damagedLine = QStringLiteral("Error: Damaged reply from the device (Error: %1)").arg(EBADMSG);

        // ---- the port ----
        QTest::newRow("in use") << onPort(Kind::PortOpen, EBUSY) << "ја користи друга програма"
                                << "портата ја користи друга програма" << openLine(EBUSY) << false;
        // "dialout" is the group named when the device's own cannot be looked up, so this row
        // relies on kDevice being absent from the machine that runs the test.
        QTest::newRow("no access") << onPort(Kind::PortOpen, EACCES)
                                   << "Додадете го корисникот во групата „dialout“ (sudo usermod -aG dialout $USER)"
                                   << "нема дозвола за портата" << openLine(EACCES) << false;
        // Checks the whole sentence, with the port's name, its path and the system's reason in
        // Macedonian, so an English system message could not slip in.
        QTest::newRow("cannot be opened, in words")
            << onPort(Kind::PortOpen, EIO)
            << "Портата ttyFptoolTest (/dev/ttyFptoolTest) не може да се отвори: грешка при читање или запишување на уредот."
            << "портата не може да се отвори" << openLine(EIO) << false;
        // 1234 has no wording in the table of reasons, so the explanation falls back to the bare
        // number, the same one the error line shows.
        QTest::newRow("a code without words") << onPort(Kind::PortOpen, 1234) << "не може да се отвори: системска грешка 1234."
                                              << "портата не може да се отвори" << openLine(1234) << false;
        // Having no port is not a kind of its own: it is PortOpen with ENOENT, an empty address
        // and an empty path. The error line therefore stays the ordinary "Unable to open com port"
        // one.
        DeviceFailure none = onPort(Kind::PortOpen, ENOENT);
        none.address = ParseLineAddress(QString());
        none.path.clear();
        QTest::newRow("no port chosen") << none << "Не е избран порт" << "не е избрана порта" << openLine(ENOENT) << false;
        QTest::newRow("no such port") << onPort(Kind::NoSuchPort, ENOENT)
                                      << "Нема таква порта ttyFptoolTest (/dev/ttyFptoolTest). Приклучете го уредот или "
                                         "изберете друга порта"
                                      << "нема таква порта" << openLine(ENOENT) << false;
        DeviceFailure gone = afterFrame(Kind::PortGone, EIO, Cmd::kStatus);
        // Restores the path that afterFrame cleared, to have a serial port that vanished with its
        // device path still known. The frame may have run, but a status query changes nothing, so
        // the outcome is not unclear.
        gone.path = kDevice;
        QTest::newRow("gone during the operation") << gone << "Портата ttyFptoolTest повеќе ја нема"
                                                   << "портата повеќе ја нема"
                                                   << QStringLiteral("Error: Unable to read from com port (Error: %1)").arg(EIO)
                                                   << false;
        QTest::newRow("DTR and RTS") << onPort(Kind::PortSetup, ENOTTY) << "не можат да се подигнат: уредот не е сериска порта"
                                     << "линиите на портата не можат да се подигнат"
                                     << QStringLiteral("Error: Unable to set com state (Error: %1)").arg(ENOTTY) << false;
        // The effect changes the device's sums, yet the outcome is clear, because afterFrame
        // leaves mayHaveRun false for a failed write.
        QTest::newRow("write failed") << afterFrame(Kind::PortWrite, EIO, Cmd::kServiceSum, FrameEffect::ServiceSum)
                                      << "Наредбата „службени пари“ (наредба 70) не може да се испрати"
                                      << "наредбата не може да се испрати"
                                      << QStringLiteral("Error: Unable to write to com port (Error: %1)").arg(EIO) << false;
        // The port failed while the answer was awaited, so mayHaveRun is true here; it is the
        // reading effect that keeps the row clear.
        QTest::newRow("read failed") << afterFrame(Kind::PortRead, ENXIO, Cmd::kStatus)
                                     << "откажа додека се чекаше одговорот на „статус“ (наредба 74): нема таков уред или адреса"
                                     << "портата откажа"
                                     << QStringLiteral("Error: Unable to read from com port (Error: %1)").arg(ENXIO) << false;

        // ---- a network line ----
        QTest::newRow("connection refused") << onNetwork(Kind::ConnectionRefused, ECONNREFUSED)
                                            << "Серверот 10.0.0.5:4001 ја одби врската" << "врската е одбиена"
                                            << QStringLiteral("Error: Connection refused (Error: %1)").arg(ECONNREFUSED) << false;
        // With system code 0 the error line has no "(Error: ...)" part at all, rather than
        // "(Error: 0)".
        DeviceFailure unknownHost = onNetwork(Kind::HostNotFound, 0, QStringLiteral("rfc2217://kasa.lan:2217"));
        unknownHost.path.clear();
        QTest::newRow("host not found") << unknownHost << "Серверот „kasa.lan“ од rfc2217://kasa.lan:2217 не е пронајден"
                                        << "серверот не е пронајден" << "Error: Host not found" << false;
        // No field set here holds the 5 seconds, so a change of the connection time limit must be
        // carried into this text as well.
        QTest::newRow("no connection in time") << onNetwork(Kind::ConnectTimeout, ETIMEDOUT)
                                               << "Нема врска со socket://10.0.0.5:4001 за 5 секунди"
                                               << "нема врска со серверот"
                                               << QStringLiteral("Error: Connection timed out (Error: %1)").arg(ETIMEDOUT) << false;
        QTest::newRow("Com Port Control declined")
            << onNetwork(Kind::ComPortRefused, 0, QStringLiteral("rfc2217://10.0.0.5:4001"))
            << "не прифаќа контрола на сериската порта (RFC 2217). Ако серверот ја дава линијата непроменета (raw), изберете "
               "socket://10.0.0.5:4001"
            << "серверот не прифаќа RFC 2217" << "Error: Com Port Control refused by the server" << false;
        // The same kind as the row before, but ETIMEDOUT turns "does not accept" into "did not
        // answer". The short form is shared; only the explanation and the number in the error line
        // differ.
        QTest::newRow("Com Port Control not answered")
            << onNetwork(Kind::ComPortRefused, ETIMEDOUT, QStringLiteral("rfc2217://10.0.0.5:4001"))
            << "не одговори на контролата на сериската порта" << "серверот не прифаќа RFC 2217"
            << QStringLiteral("Error: Com Port Control refused by the server (Error: %1)").arg(ETIMEDOUT) << false;
        // The network address turns PortSetup from a matter of DTR and RTS into one of the
        // server's own serial line. The 9600 in the text is the speed onNetwork gives to
        // ParseLineAddress.
        QTest::newRow("the server's line not set") << onNetwork(Kind::PortSetup, 0, QStringLiteral("rfc2217://10.0.0.5:4001"))
                                                   << "не ја постави својата сериска линија на 9600 бауди"
                                                   << "серверот не ја постави линијата"
                                                   << "Error: Unable to set the server's serial line" << false;
        DeviceFailure lost = afterFrame(Kind::PortGone, ECONNRESET, Cmd::kReport, FrameEffect::ClosesDay);
        // afterFrame builds a serial failure, so the address is replaced. With a network address
        // PortGone reads as a lost connection, in the explanation and in the error line, where a
        // serial port gives "Unable to read from com port". The Z report may have run, so the
        // outcome is unclear.
        lost.address = ParseLineAddress(QStringLiteral("rfc2217://10.0.0.5:4001"));
        QTest::newRow("connection lost during the Z report")
            << lost << "Врската со rfc2217://10.0.0.5:4001 се прекина за време на „дневен Z извештај“"
            << "врската се прекина; уредот можеби ја извршил наредбата"
            << QStringLiteral("Error: Connection lost (Error: %1)").arg(ECONNRESET) << true;
        DeviceFailure malformed = onNetwork(Kind::BadAddress, 0, QStringLiteral("socket://kasa"));
        malformed.path.clear();
        // The wording depends on the problem the parser found, so that is checked first. A failed
        // QCOMPARE returns from this function at once, and the rows below it are then not added.
        QCOMPARE(malformed.address.problem, AddressProblem::NoPort);
        QTest::newRow("malformed address") << malformed << "Во адресата „socket://kasa“ нема порт" << "погрешна адреса"
                                           << "Error: Invalid address" << false;
        DeviceFailure otherScheme = onNetwork(Kind::BadAddress, 0, QStringLiteral("tcp://kasa:4001"));
        otherScheme.path.clear();
        QCOMPARE(otherScheme.address.problem, AddressProblem::UnknownScheme);
        QTest::newRow("another scheme") << otherScheme
                                        << "Адресата „tcp://kasa:4001“ не почнува со socket:// или rfc2217://"
                                        << "погрешна адреса" << "Error: Invalid address" << false;
        // What was typed is shown with its control characters as "·": it cannot drive the terminal.
        DeviceFailure escaped = onNetwork(Kind::BadAddress, 0, QStringLiteral("socket://[::1%\x1b[31mred]:4001"));
        escaped.path.clear();
        QCOMPARE(escaped.address.problem, AddressProblem::ControlCharacter);
        QTest::newRow("control character in an address") << escaped << "Во адресата „socket://[::1%·[31mred]:4001“ има контролен знак"
                                                         << "погрешна адреса" << "Error: Invalid address" << false;
        DeviceFailure escapedPort = onPort(Kind::NoSuchPort, ENOENT);
        // Both the name and the path carry an escape and a bell character, and both have to come
        // out as dots: "ttyS·]0;x·" and "/dev/ttyS·]0;x·". The error line names no port, so it
        // needs no such care.
        escapedPort.address = ParseLineAddress(QStringLiteral("ttyS\x1b]0;x\x07"));
        escapedPort.path = QStringLiteral("/dev/ttyS\x1b]0;x\x07");
        QTest::newRow("control characters in a port's name") << escapedPort << "Нема таква порта ttyS·]0;x· (/dev/ttyS·]0;x·)"
                                                             << "нема таква порта" << openLine(ENOENT) << false;
        DeviceFailure rawSilence = noAnswer();
        rawSilence.address = ParseLineAddress(QStringLiteral("socket://10.0.0.5:4001"));
        QTest::newRow("no answer on socket://: the server's speed")
            << rawSilence << "Брзината на линијата ја одредува серверот" << "нема одговор"
            << QStringLiteral("Error: Device timeout (Error: %1)").arg(ETIMEDOUT) << false;

        // ---- the counter file ----
        QTest::newRow("seq.ini missing") << counter(Step::Open, ENOENT)
                                         << QStringLiteral("Бројачот на рамки %1 го нема").arg(QDir::toNativeSeparators(kCounter))
                                         << "seq.ini не може да се користи"
                                         << "Error: Cannot open file \"/srv/kasa/seq.ini\". The file does not exist" << false;
        DeviceFailure letters = counter(Step::NotANumber, 0);
        // The error line quotes what was read, but the explanation must not: "abc" is not among
        // the names latinWordsOf removes, so quoting it there would fail the test.
        letters.counter.lineRead = QStringLiteral("abc");
        QTest::newRow("seq.ini not a number") << letters << "не стои број" << "во seq.ini не стои број"
                                              << "Error: 'abc' is not a valid integer value" << false;
        DeviceFailure noise = counter(Step::NotANumber, 0);
        // The line has 65 characters: 5 in "4", escape, "[2J", then 60 nines. The error line keeps
        // the first 40, which are those 5 and 35 nines, and ends with "…". The escape character
        // shows here as "?", not as the dot used in explanations.
        noise.counter.lineRead = QStringLiteral("4\x1b[2J") + QString(60, u'9');
        QTest::newRow("seq.ini not a number, quoted short and harmless")
            << noise << "не стои број" << "во seq.ini не стои број"
            << QStringLiteral("Error: '4?[2J%1…' is not a valid integer value").arg(QString(35, u'9')) << false;
        // The file that could not be created is a temporary one beside seq.ini. The explanation
        // names the folder, which is what the user can change, while the error line names the
        // exact file.
        QTest::newRow("seq.ini's folder not writable")
            << counter(Step::Create, EACCES, QStringLiteral("/srv/kasa/seq.ini.4711.new"))
            << QStringLiteral("во папката %1 не може да се создаде датотека: нема дозвола.")
                   .arg(QDir::toNativeSeparators(QFileInfo(QStringLiteral("/srv/kasa/x")).absolutePath()))
            << "seq.ini не може да се користи"
            << "Error: Cannot create file \"/srv/kasa/seq.ini.4711.new\". " + SystemErrorText(EACCES) << false;
        // The expected ending comes from SystemErrorText itself, so the row fixes how the line is
        // put together and not the system's own wording, which differs between platforms.
        QTest::newRow("seq.ini on a read-only disk") << counter(Step::Write, EROFS)
                                                     << "не може да се запише: дискот е само за читање."
                                                     << "seq.ini не може да се користи"
                                                     << "Error: Cannot write file \"/srv/kasa/seq.ini\". " + SystemErrorText(EROFS)
                                                     << false;
        // kFileInUse is passed where an errno value usually stands, and both the explanation and
        // SystemErrorText have to know it. The advice is to close the file in the other program.
        QTest::newRow("seq.ini open in another program")
            << counter(Step::Open, kFileInUse)
            << QStringLiteral("Бројачот на рамки %1 е отворен во друга програма. Затворете го таму")
                   .arg(QDir::toNativeSeparators(kCounter))
            << "seq.ini не може да се користи"
            << "Error: Cannot open file \"/srv/kasa/seq.ini\". " + SystemErrorText(kFileInUse) << false;
        // A lock held elsewhere is told apart from a file open elsewhere by both step and code,
        // though the short form is the same for both.
        QTest::newRow("seq.ini held by another program") << counter(Step::Lock, EWOULDBLOCK) << "го држи заклучен друга програма"
                                                         << "seq.ini не може да се користи"
                                                         << "Error: Cannot lock file \"/srv/kasa/seq.ini\". " +
                                                                SystemErrorText(EWOULDBLOCK)
                                                         << false;

        // ---- the device's answer ----
        const QString timeoutLine = QStringLiteral("Error: Device timeout (Error: %1)").arg(ETIMEDOUT);
        QTest::newRow("no answer") << noAnswer() << "не одговори на „статус“ (наредба 74) за 500 милисекунди"
                                   << "нема одговор" << timeoutLine << false;
        DeviceFailure otherSpeed = noAnswer();
        // The speed in the advice is read from the address, so 19200 must appear in place of the
        // 9600 that onPort set.
        otherSpeed.address.baudRate = 19200;
        QTest::newRow("no answer at another speed") << otherSpeed << "проверете дали и уредот е поставен на 19200 бауди"
                                                    << "нема одговор" << timeoutLine << false;
        DeviceFailure echo = noAnswer();
        // Something was received, but only the frame sent out coming back. Both the explanation
        // and the short form say so; the error line remains a plain timeout.
        echo.silence.onlyEcho = true;
        QTest::newRow("only the echo") << echo << "стигна само ехото на линијата" << "нема одговор, само ехо" << timeoutLine
                                       << false;
        DeviceFailure busy = noAnswer(Cmd::kFiscalMemoryFull);
        // The device kept the program waiting past the overall limit instead of staying silent, so
        // the wording is about working too long. The limit is told in seconds, 60000 ms as "60
        // секунди", while the 500 ms of a plain silence stays in milliseconds.
        busy.silence.overallLimit = true;
        busy.silence.answerMs = 60000;
        QTest::newRow("busy past the overall limit") << busy << "работеше на „извештај од ФМ“ (наредба 94) подолго од 60 секунди"
                                                     << "уредот работеше предолго без одговор" << timeoutLine << false;

        using P = ReplyProblem::Kind;
        // Each problem is paired with the words expected in the brackets of the explanation. All
        // get the same values from damaged(): the first two quote the byte 38, the next three give
        // position 10 as byte 11, the checksum uses none of them, and the last gives the count of
        // 8.
        const QList<std::pair<P, QString>> problems{
            {P::NoStart, "бајтот 38 (хекс.) стои таму каде што треба да почне одговорот"},
            {P::LengthTooSmall, "бајтот за должина 38 (хекс.) е премал за одговор"},
            {P::NoSeparator, "по податоците нема раздвојувач 04 (бајт 11 од одговорот)"},
            {P::NoDataEnd, "по статусните бајти нема 05 (бајт 11 од одговорот)"},
            {P::NoEndByte, "нема завршен бајт 03 (бајт 11 од одговорот)"},
            {P::WrongChecksum, "контролниот збир не одговара"},
            {P::BrokenOff, "одговорот прекина по 8 бајти"},
        };
        // The problem's number goes into the row's name to keep the names distinct. Since the
        // report only reads here, each explanation must end by inviting the user to try again.
        for (const auto& [problem, words] : problems)
            QTest::addRow("damaged reply, problem %d", int(problem))
                << damaged(problem) << "на „извештај“ (наредба 69) е оштетен и не е искористен (" + words + "). Обидете се повторно"
                << "оштетен одговор" << damagedLine << false;
        DeviceFailure secret = damaged(P::NoStart, Cmd::kOpenReceipt, FrameEffect::Receipt);
        // -1 means there is no byte to quote. The same NoStart problem is then told as a reply
        // that does not begin with byte 01, so nothing of a reply to a secret command gets into
        // the message.
        secret.replyProblem.byte = -1;
        QTest::newRow("damaged reply to a frame with a secret: no byte quoted")
            << secret << "одговорот не почнува со бајтот 01" << "оштетен одговор; уредот можеби ја извршил наредбата"
            << damagedLine << true;

        // A refused frame was not carried out, so even closing the day leaves nothing unclear;
        // afterFrame does not set mayHaveRun for this kind.
        QTest::newRow("NAK three times") << afterFrame(Kind::Refused, EPROTO, Cmd::kReport, FrameEffect::ClosesDay)
                                         << "ја одби „дневен Z извештај“ (наредба 69) како оштетена"
                                         << "уредот ја одби рамката како оштетена"
                                         << QStringLiteral("Error: Frame refused by the device (Error: %1)").arg(EPROTO) << false;
        // A reply did come, but to the previous command, which shows that this one did not run.
        // The outcome is clear despite the ClosesDay effect.
        QTest::newRow("taken for a repeat") << afterFrame(Kind::NotExecuted, EPROTO, Cmd::kReport, FrameEffect::ClosesDay)
                                            << "за повторување на претходната наредба и не ја изврши"
                                            << "земена за повторување, не е извршена"
                                            << QStringLiteral("Error: Reply to another command (Error: %1)").arg(EPROTO) << false;

        // ---- a frame that changes the device went out, and nothing said whether it ran ----
        QTest::newRow("damaged reply to the Z report")
            << damaged(P::WrongChecksum, Cmd::kReport, FrameEffect::ClosesDay)
            << "Уредот можеби ја извршил наредбата: можеби го затворил фискалниот ден и го отпечатил Z извештајот. "
               "Пред да ја повторите, погледнете го статусот на уредот и што отпечатил."
            << "оштетен одговор; уредот можеби ја извршил наредбата" << damagedLine << true;
        // Only the command and effect differ from the plain "no answer" row, and that is enough to
        // replace the invitation to try again with a warning and to lengthen the short form. The
        // error line does not change.
        QTest::newRow("no answer to a sale line") << noAnswer(Cmd::kSaleLine, FrameEffect::Receipt)
                                                  << "можеби ја внел ставката во сметката"
                                                  << "нема одговор; уредот можеби ја извршил наредбата" << timeoutLine << true;
        // The path stays empty here, unlike in the earlier row for a vanished port, so the text
        // must do without it.
        DeviceFailure goneInTransfer = afterFrame(Kind::PortGone, EIO, Cmd::kManualTransfer, FrameEffect::StartsTransfer);
        QTest::newRow("port gone during the transfer") << goneInTransfer << "можеби го започнал рачниот трансфер"
                                                       << "портата повеќе ја нема; уредот можеби ја извршил наредбата"
                                                       << QStringLiteral("Error: Unable to read from com port (Error: %1)").arg(EIO)
                                                       << true;
        DeviceFailure notWritten = afterFrame(Kind::PortGone, EIO, Cmd::kManualTransfer, FrameEffect::StartsTransfer);
        // Kind, code, command and effect equal those of the row above, so this row proves that the
        // flag alone decides whether the warning appears.
        notWritten.mayHaveRun = false;  // the port went while the frame was being written
        QTest::newRow("port gone before the transfer was written") << notWritten << "повеќе ја нема"
                                                                   << "портата повеќе ја нема"
                                                                   << QStringLiteral("Error: Unable to read from com port (Error: %1)").arg(EIO)
                                                                   << false;
    }
    // Sets no language itself: it expects Macedonian to be active when it starts, which is why the
    // test in other languages has to restore it.
    void failureKinds()
    {
        QFETCH(DeviceFailure, failure);
        QFETCH(QString, says);
        QFETCH(QString, shortText);
        QFETCH(QString, errorLine);
        QFETCH(bool, unclear);

        const QString text = FailureText(failure);
        // Only a part is compared, as the explanation may hold further sentences; the short form
        // and the error line below must match in full.
        QVERIFY2(text.contains(says), qPrintable(text));
        // Text that PrintableText leaves unchanged has no control characters in it. Line breaks
        // are allowed in an explanation but would count as such, so they are turned into spaces on
        // both sides first.
        QVERIFY2(PrintableText(text.split(u'\n').join(u' ')) == text.split(u'\n').join(u' '), qPrintable(text));
        QCOMPARE(FailureShortText(failure), shortText);
        QCOMPARE(ErrorLine(failure), errorLine);
        // The full message is the explanation, an empty line and the error line, so a script can
        // find the error line as the last one.
        QCOMPARE(FailureMessage(failure), text + QStringLiteral("\n\n") + errorLine);
        // Not a word of English in the explanation nor in its short form: Latin letters only in names.
        QCOMPARE(latinWordsOf(text, failure), QStringList());
        // Checking the expected string is enough, since it was found equal to the real short form
        // above and a failed comparison would have ended the test.
        QCOMPARE(latinWordsOf(shortText, failure), QStringList());
        // After an unclear outcome the device is looked at first, never simply asked again.
        QCOMPARE(text.contains(QStringLiteral("можеби ја извршил наредбата")), unclear);
        // Works in both directions: the advice to look at the device first must be there after an
        // unclear outcome and absent after a clear one.
        QCOMPARE(text.contains(QStringLiteral("Пред да ја повторите")), unclear);
        if (unclear)
            QVERIFY2(!text.contains(QStringLiteral("Обидете се повторно")), qPrintable(text));
    }

    // In English and in Albanian the same failures are told in that language: no Macedonian word is
    // left but in names, and the "Error: " line under the message stays as scripts read it.
    void failureKindsInOtherLanguages_data() { failureKinds_data(); }
    // Uses the same rows but fetches only the failure and its error line; the expected Macedonian
    // fragments and the unclear flag are of no use here.
    void failureKindsInOtherLanguages()
    {
        QFETCH(DeviceFailure, failure);
        QFETCH(QString, errorLine);
        // Taken before the language is switched, as the text is made in whichever language is
        // active at the moment of the call.
        const QString macedonian = FailureText(failure);
        const QString macedonianShort = FailureShortText(failure);
        for (const ProgramLanguage language : {ProgramLanguage::English, ProgramLanguage::Albanian}) {
            // A language that cannot be switched on fails here, before its texts are made in some
            // other language.
            QVERIFY(UseProgramLanguage(language));
            const QString text = FailureText(failure);
            const QString shortText = FailureShortText(failure);
            const QString message = FailureMessage(failure);
            // Switches back before anything is checked, because a failed check returns from the
            // function at once and would leave the next rows and tests in the wrong language. For
            // the same reason all three texts are collected beforehand.
            UseProgramLanguage(ProgramLanguage::Macedonian);
            QVERIFY2(!hasCyrillic(text), qPrintable(text));
            QVERIFY2(!hasCyrillic(shortText), qPrintable(shortText));
            // The Cyrillic check alone would pass a text that has no letters or was left
            // untranslated in Latin ones; being different from the Macedonian text is required as
            // well.
            QVERIFY2(text != macedonian && shortText != macedonianShort, qPrintable(text));
            // The explanation follows the language, while the error line is the very string the
            // Macedonian test expects.
            QCOMPARE(message, text + QStringLiteral("\n\n") + errorLine);
        }
    }

    // The probe's list says what came of each port in words, never by a kind's name.
    // A refused character is named by its code; a control character among those the device lacks
    // (C1, such as CSI) shows as a dot, so that the message cannot drive the terminal.
    void refusedCharacterPrintable_data()
    {
        // The character travels as a number, so that the table needs no unprintable text. QChar
        // holds one UTF-16 unit, so rows must stay at or below 0xFFFF.
        QTest::addColumn<int>("character");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a snowman") << 0x2603 << QStringLiteral("„☃“ (U+2603)");
        // The code tells the user which character it was when only a dot can be shown. It is
        // padded to four digits, with small letters: 0x9B gives "U+009b".
        QTest::newRow("CSI") << 0x9B << QStringLiteral("„·“ (U+009b)");
    }
    void refusedCharacterPrintable()
    {
        QFETCH(int, character);
        QFETCH(QString, shown);
        InputProblem problem;
        problem.kind = InputProblem::Kind::Character;
        problem.character = QChar(character);
        // The second argument is the label of the field where the character was typed. Only the
        // quoted character and its code are checked, so the rest of the sentence may change
        // freely.
        const QString text = RefusedInputText(problem, QStringLiteral("Назив (група A)"));
        QVERIFY2(text.contains(shown), qPrintable(text));
    }

    void probeOutcomes()
    {
        // Three outcomes for the list: a port that answered, one silent at every speed, and one
        // that does not exist.
        ProbeResult answered;
        answered.port = ParseLineAddress(QStringLiteral("fpsim0"));
        answered.answered = true;
        answered.baudRate = 19200;
        // Does not show in the expected line: for a port that answered only the speed it answered
        // at counts.
        answered.speedsAsked = 2;
        ProbeResult silent;
        silent.port = ParseLineAddress(QStringLiteral("mute0"));
        // The failure carries the address of ttyFptoolTest, yet the list must name mute0, so the
        // name comes from the result's port and only the short form, "нема одговор", comes from
        // the failure.
        silent.failure = noAnswer();
        silent.speedsAsked = 8;
        ProbeResult missing;
        missing.port = ParseLineAddress(QStringLiteral("nosuch0"));
        // speedsAsked is left unset, as a missing port is asked at no speed. The line then says
        // just "не одговори" with the reason, with no "ниту една од 8 брзини".
        missing.failure = onPort(Kind::NoSuchPort, ENOENT);
        // The list keeps the order it is given, with the port that answered last here, so it is
        // not sorted by name or by success. Lines are joined by a line break, with none after the
        // last.
        QCOMPARE(ProbeListText({silent, missing, answered}),
                 QStringLiteral("mute0: не одговори на ниту една од 8 брзини (нема одговор)\nnosuch0: не одговори (нема таква "
                                "порта)\nfpsim0: одговори на 19200 бауди"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file included below is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(FailureTextTest)
#include "failure_text_test.moc"
