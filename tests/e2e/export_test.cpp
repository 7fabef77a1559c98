// The spreadsheet export from the main window against fpsim: the requests the device received,
// then the saved workbook read back with a real .xlsx reader.
#include <optional>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "translation.h"
#include "find_control.h"
#include "operation_wait.h"
#include "modal_answerer.h"
#include "port_choice.h"
#include "forms/main_window.h"
#include "forms/status_window.h"
#include "fpsim_fixture.h"
#include "settings/installation_settings.h"
#include "spreadsheet/workbook.h"

namespace {

// The workbook's dates: the system's regional format.
QString userDate(const QDate& date)
{
    // The text follows the machine the test runs on, so expected workbook labels are computed here
    // and not written out as literals.
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

// The window's dates: the program's language, whatever the system's locale (Macedonian: "1.3.16").
QString windowDate(const QDate& date)
{
    // The locale is fixed, so expected window messages come out the same on every machine.
    return QLocale(QLocale::Macedonian).toString(date, QLocale::ShortFormat);
}

// From now on the device answers command 146 with this data field.
QString replyWith(const QByteArray& replyData)
{
    // Hex keeps the commas of the data field from being read as part of the control line: "1,100"
    // travels as 312c313030.
    return QStringLiteral("reply 146 ") + QString::fromLatin1(replyData.toHex());
}

// Builds the control line that gives fpsim one day's figures. The figures are whole hundredths: 1
// March 2016 with 12345 and 250 becomes "record 010316 12345,250".
QString record(const QDate& day, const QList<qint64>& figures)
{
    QStringList f;
    for (qint64 v : figures)
        f << QString::number(v);
    return QStringLiteral("record %1 %2").arg(day.toString(QStringLiteral("ddMMyy")), f.join(','));
}

// Sixteen figures in steps of 100, so no two columns are equal and a swapped or shifted column
// shows. figuresFrom(300) gives 300, 400 and so on up to 1800.
QList<qint64> figuresFrom(qint64 first)
{
    QList<qint64> f;
    for (int i = 0; i < 16; ++i)
        f << first + 100 * i;
    return f;
}

// The date text of a row that covers first to last, in the workbook's dates or the window's.
QString periodLabel(const QDate& first, const QDate& last, QString (*date)(const QDate&) = userDate)
{
    // A period of one day collapses to a single date without the dash. Tests of the window's
    // messages pass windowDate; the default suits the sheet's rows.
    return first == last ? date(first) : date(first) + QStringLiteral(" – ") + date(last);
}

// A workbook row as the reader gives it: sixteen numbers, then the date text.
QJsonArray sheetRow(const QList<double>& values, const QString& label)
{
    QJsonArray row;
    for (double v : values)
        row.append(v);
    // The label goes last, after the numbers, which is the order compared with what the reader
    // returns.
    row.append(label);
    return row;
}
QJsonArray sheetRow(const QList<double>& values, const QDate& day)
{
    return sheetRow(values, userDate(day));
}
// A sheet's rows, each an array of its own: a braced list of one row would be read by some
// compilers as a copy of that row instead.
QJsonArray sheetRows(const QList<QJsonArray>& rows)
{
    QJsonArray sheet;
    for (const QJsonArray& row : rows)
        sheet.append(row);
    return sheet;
}

// Turns the figures sent to the device into the numbers expected in the cells: 12345 becomes
// 123.45 and -50 becomes -0.5. Anything past the sixteenth figure is dropped, which the
// eighteen-figure case relies on.
QList<double> hundredths(const QList<qint64>& figures)
{
    QList<double> values;
    for (qint64 v : figures.mid(0, 16))
        values << double(v) / 100.0;
    return values;
}

// Comparing text instead of arrays lets a failed QCOMPARE print the rows themselves.
QString compact(const QJsonArray& rows)
{
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

// Sums column by column for the whole-period row. The loop runs over a, so b must be at least as
// long.
QList<qint64> added(const QList<qint64>& a, const QList<qint64>& b)
{
    QList<qint64> sum;
    for (int i = 0; i < a.size(); ++i)
        sum << a[i] + b[i];
    return sum;
}

// The day most tests count from; other days are written as offsets from it.
const QDate kMarch1(2016, 3, 1);
// Only the beginning of the message. The tests expect either a colon and the reason, or a full
// stop, a blank line and the failed days, to follow it.
const QString kNoWorkbook = QStringLiteral("Не се прочитани никакви податоци, па работна книга не е зачувана");

}  // namespace

// Each test scripts fpsim with control lines, calls runExport, and then checks the requests fpsim
// received, the message boxes collected in m_messages, and the documents folder or the workbook in
// it. Qt Test runs init() and cleanup() around every test function and every data row, so each
// starts with a new directory and a new simulator, while the members of this one object live on
// and have to be reset.
class ExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_work;
    // Holds everything the control lines have set, so replacing it in init() clears records and
    // faults left by the row before.
    std::unique_ptr<FpsimProcess> m_sim;
    // The tests work inside m_work because seq.ini and setup.ini are opened by bare name;
    // cleanup() returns here.
    QString m_oldDir;
    QString m_documents;
    // Paths handed to the opener in runExport, recorded even when it reports failure.
    QStringList m_opened;
    QStringList m_messages;  // message boxes of the export, in order; "status window" when it opened
    // Filled in as the last step of runExport, so it means something only after a run has
    // finished.
    QString m_outcome;  // the main window's outcome line after the export
    // What the opener tells the program. False plays a desktop on which nothing can open the
    // workbook.
    bool m_openSucceeds = true;

    // The tests fill this in by position, as in {start, end, wholePeriod, port, whileRunning,
    // english}, and leave off trailing fields to get their defaults. A new field therefore belongs
    // at the end; one put in the middle would shift the values of existing calls.
    struct Export {
        QDate start;
        QDate end;
        // Ticks shortReportCheck: one request covers the whole period and gives one row, instead
        // of one request for each day.
        bool wholePeriod = false;
        QString port;  // empty: fpsim's
        // Called every 10 ms while the export runs.
        std::function<void(MainWindow&)> whileRunning;
        // Only the setup.ini side of it. The test must also install the English translation, as
        // reversedPeriod does.
        bool english = false;  // setup.ini asks for English captions
    };

    // Clicks the export button (exportButton) of a main window set up as given; answers message boxes as
    // they come.
    void runExport(const Export& e)
    {
        StatusWindow status;
        InstallationSettings settings(m_work->filePath(QStringLiteral("settings.ini")));
        MainWindow form(&status, settings);
        // Stands in for the real desktop: the workbook goes into the test's own folder, and its
        // path is recorded instead of being opened in another program.
        form.setSpreadsheetDesktop({m_documents, [this](const QString& path) {
                                        m_opened << path;
                                        return m_openSucceeds;
                                    }});
        // setup.ini is written after the window is constructed but before it is shown. This is
        // also the one case in which the window is shown at all, and showing it brings up the port
        // choice.
        if (e.english) {
            QFile setup(QStringLiteral("setup.ini"));
            QVERIFY(setup.open(QIODevice::WriteOnly) && setup.write("Language:English\r\n") > 0);
            setup.close();
            ModalAnswerer answers;
            // Has to be arranged before show(), since the modal window could otherwise wait for an
            // answer that never comes.
            answers.thenCancel();  // the port choice of the showing; the port is chosen below
            form.show();
            QVERIFY(answers.waitUntilAnswered());
            QCOMPARE(answers.titles.size(), 1);
        }
        QVERIFY(ChoosePort(form, e.port.isEmpty() ? m_sim->portName() : e.port));
        FindControl<QDateEdit>(form, "periodStartPicker")->setDate(e.start);
        FindControl<QDateEdit>(form, "periodEndPicker")->setDate(e.end);
        FindControl<QCheckBox>(form, "shortReportCheck")->setChecked(e.wholePeriod);

        // A modal message box runs its own event loop and holds up the code that opened it. A
        // timer still fires inside that loop, so it can read and close the box from there.
        QTimer answerer;
        answerer.setInterval(10);
        connect(&answerer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                m_messages << box->text();
                // The text is recorded first, then the box is closed as if OK had been clicked,
                // which lets the export go on.
                box->done(QMessageBox::Ok);
            } else if (modal == &status || status.isVisible()) {
                // Recorded among the messages, so a test that expects an exact list or count of
                // messages also fails if the status window opens during the export.
                m_messages << QStringLiteral("status window");
                status.done(0);
            } else if (e.whileRunning) {
                // Reached on ticks when neither a message box nor the status window is up. It can
                // be called many times in one run, so a callback that must act once keeps its own
                // flag.
                e.whileRunning(form);
            }
        });
        // Must be running before the click, because a box may come up before click() returns.
        answerer.start();
        FindControl<QAbstractButton>(form, "exportButton")->click();
        // The export may still be in progress when click() returns. The timer stays on until the
        // operation is over, so late messages are answered and recorded too.
        QVERIFY(WaitForOperation());
        answerer.stop();
        // Taken here because the window is destroyed when this method returns.
        m_outcome = FindControl<QLabel>(form, "outcomeLine")->text();
    }

    // The first sheet as the reader gives it: its name, its rows and the number formats of the
    // figures' cells.
    QJsonObject readBook(const QString& path)
    {
        // Runs the READ_XLSX script in a separate Python process and parses the JSON object it
        // prints. If the script takes over 30 seconds or exits with an error, its error output
        // goes to the log and "rows" is a string instead of an array.
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_XLSX), path});
        if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
            qWarning() << "reader failed:" << reader.readAllStandardError();
            return {{QStringLiteral("rows"), QStringLiteral("unreadable")}};
        }
        return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    }
    // When the reader failed, "rows" is a string and toArray() turns it into an empty array, so
    // checks for expected rows fail instead of passing by accident.
    QJsonArray readWorkbook(const QString& path) { return readBook(path).value(QStringLiteral("rows")).toArray(); }

    // No workbook was saved, none opened, and nothing of one is left in the documents folder.
    bool noWorkbook() const
    {
        // Hidden entries are listed as well, so a leftover temporary or lock file counts as
        // something left behind.
        return m_opened.isEmpty() &&
               QDir(m_documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
    }

    // Whether the saved workbook carries a chart part.
    static bool hasChart(const QString& path)
    {
        // An .xlsx file is a zip archive, so it is enough to look for the chart's entry by name. A
        // script that fails prints no "True" and the answer is false.
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, zipfile; print('xl/charts/chart1.xml' in zipfile.ZipFile(sys.argv[1]).namelist())"),
                      path});
        return reader.waitForFinished(30000) && reader.readAllStandardOutput().trimmed() == "True";
    }

    // The sequence number file in the current directory, which is m_work during a test. Gives an
    // empty string if it cannot be opened, which matches none of the expected values.
    QString seqFile() const
    {
        QFile f(QStringLiteral("seq.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    // The file name carries the period asked for, not the days actually read: 1 to 3 March 2016
    // gives fptool-01032016-03032016.xlsx. The suffix is for a name that was already taken, such
    // as "-2".
    QString workbookPath(const QDate& start, const QDate& end, const QString& suffix = {}) const
    {
        return QDir(m_documents).filePath(QStringLiteral("fptool-%1-%2%3.xlsx")
                                              .arg(start.toString(QStringLiteral("ddMMyyyy")),
                                                   end.toString(QStringLiteral("ddMMyyyy")), suffix));
    }

private slots:
    void init()
    {
        m_work = std::make_unique<QTemporaryDir>();
        QVERIFY(m_work->isValid());
        m_oldDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_work->path()));
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_work->path()));  // the port chosen is remembered there
        // A known starting number lets the tests predict the sequence of each request, and lets an
        // unchanged "32" prove that nothing was sent.
        QFile seq(QStringLiteral("seq.ini"));
        QVERIFY(seq.open(QIODevice::WriteOnly));
        seq.write("32");
        seq.close();

        m_documents = m_work->filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(m_documents));
        // Qt Test uses the same object for all tests, so without this the messages and paths of
        // the previous run would still be here.
        m_opened.clear();
        m_messages.clear();
        m_openSucceeds = true;

        m_sim = std::make_unique<FpsimProcess>();
        QVERIFY(m_sim->start());
    }

    // The order matters: the simulator goes first, then the working directory moves out of m_work,
    // and only then is m_work deleted, so the directory is not removed while it is still in use.
    void cleanup()
    {
        m_sim.reset();
        QDir::setCurrent(m_oldDir);
        m_work.reset();
    }

    // The fields column lists the data field expected in each request, in order. Day by day, the
    // second date is the day after the one being read, so a single 1 February gives
    // "010216,4,020216". For a whole period it is the end date itself, so the same day gives
    // "010216,4,010216".
    void requests_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("wholePeriod");
        QTest::addColumn<QList<QByteArray>>("fields");

        QTest::newRow("days stepping")
            << QDate(2016, 2, 1) << QDate(2016, 2, 3) << false
            << QList<QByteArray>{"010216,4,020216", "020216,4,030216", "030216,4,040216"};
        QTest::newRow("whole period: one request")
            << QDate(2016, 2, 1) << QDate(2016, 2, 3) << true << QList<QByteArray>{"010216,4,030216"};
        QTest::newRow("one day, whole period")
            << QDate(2016, 2, 1) << QDate(2016, 2, 1) << true << QList<QByteArray>{"010216,4,010216"};
        QTest::newRow("one day, stepping")
            << QDate(2016, 2, 1) << QDate(2016, 2, 1) << false << QList<QByteArray>{"010216,4,020216"};
        // The following day must roll over month and year: 31 December 2015 is asked for as
        // "311215,4,010116".
        QTest::newRow("month and year end")
            << QDate(2015, 12, 30) << QDate(2016, 1, 1) << false
            << QList<QByteArray>{"301215,4,311215", "311215,4,010116", "010116,4,020116"};
    }

    void requests()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, wholePeriod);
        QFETCH(QList<QByteArray>, fields);

        runExport({start, end, wholePeriod, {}, {}, {}});

        const QList<QByteArray> received = m_sim->requests();
        QVERIFY(m_sim->badRequests().isEmpty());
        QList<QByteArray> data;
        for (int i = 0; i < received.size(); ++i) {
            QCOMPARE(FpsimProcess::requestCmd(received[i]), 146);
            // Numbers rise by one from the 32 in seq.ini, so a request that was repeated or
            // skipped would break the run.
            QCOMPARE(FpsimProcess::requestSeq(received[i]), 32 + i);  // one exchange each
            data << FpsimProcess::requestData(received[i]);
        }
        QCOMPARE(data, fields);
        // The file ends up holding the next number to use: three requests take 32, 33 and 34 and
        // leave 35.
        QCOMPARE(seqFile(), QString::fromLatin1(SequenceFileText(32 + int(fields.size()))));
        // fpsim has no records for these days: no workbook, and the one message says so.
        const QString noFigures = wholePeriod ? QStringLiteral("периодот ") + periodLabel(start, end, windowDate)
                                              : periodLabel(start, end, windowDate);
        // Comparing the whole list also proves that three empty days give one message, not three.
        QCOMPARE(m_messages, QStringList{kNoWorkbook + QStringLiteral(": уредот нема податоци за %1.").arg(noFigures)});
        QVERIFY(noWorkbook());
    }

    // A start date after the end date: refused before anything is sent, naming the date fields as
    // the window shows them.
    void reversedPeriod_data()
    {
        QTest::addColumn<bool>("wholePeriod");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<QString>("endCaption");
        QTest::newRow("whole period") << true << false << QStringLiteral("Од датум") << QStringLiteral("До датум");
        QTest::newRow("day by day") << false << false << QStringLiteral("Од датум") << QStringLiteral("До датум");
        QTest::newRow("English captions") << true << true << QStringLiteral("From") << QStringLiteral("To");
    }

    void reversedPeriod()
    {
        QFETCH(bool, wholePeriod);
        QFETCH(bool, english);
        QFETCH(QString, startCaption);
        QFETCH(QString, endCaption);
        // 3 March as the start against 1 March as the end, the smallest kind of mistake that still
        // gives two clearly different dates.
        const QDate start = kMarch1.addDays(2);
        // Declared at function level so that the translation stays in place for the whole export,
        // and optional so that the Macedonian rows run without it.
        std::optional<Translation> translation;  // the English captions are the English translation's
        if (english) {
            translation.emplace(QStringLiteral("en"));
            REQUIRE_TRANSLATION(*translation, "en");
        }

        runExport({start, kMarch1, wholePeriod, {}, {}, english});

        // No request and an untouched sequence number together show that the refusal came before
        // any exchange with the device.
        QVERIFY(m_sim->requests().isEmpty());
        QCOMPARE(seqFile(), QStringLiteral("32"));
        // %1 and %2 are the captions of the start and end fields, %3 and %4 their dates. Each
        // appears more than once, and a single arg() call fills them all.
        const QString refusal = english ? QStringLiteral("\"%1\" (%3) is after \"%2\" (%4). Set \"%1\" to %4 or earlier, "
                                                         "or \"%2\" to %3 or later.")
                                        : QStringLiteral("„%1“ (%3) е по „%2“ (%4). Поставете „%1“ на %4 или порано, "
                                                         "или „%2“ на %3 или подоцна.");
        QCOMPARE(m_messages, QStringList{refusal.arg(startCaption, endCaption, windowDate(start), windowDate(kMarch1))});
        QVERIFY(noWorkbook());
    }

    // The controls are sent to fpsim before the export, which always starts on 1 March. An empty
    // rows array means that no workbook is expected.
    void workbook_data()
    {
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("wholePeriod");
        QTest::addColumn<QJsonArray>("rows");  // none: no workbook

        const QDate march2 = kMarch1.addDays(1), march3 = kMarch1.addDays(2);
        // Includes a zero, a negative and a large figure on purpose: they must arrive as 0, -0.5
        // and 999999.99.
        const QList<qint64> first{12345, 250, 0, -50, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99999999};
        const QList<qint64> third = figuresFrom(300);

        // 2 March has no record, so two rows are expected for three days, and the second must
        // carry 3 March rather than the date of the missing day.
        QTest::newRow("figures in hundredths, a day without figures keeps later dates")
            << QStringList{record(kMarch1, first), record(march3, third)} << march3 << false
            << sheetRows({sheetRow(hundredths(first), kMarch1), sheetRow(hundredths(third), march3)});
        // The two records are added column by column, so the first cell is 12345 + 300 = 12645,
        // shown as 126.45. The label runs to 3 March, the end asked for, although the last record
        // is from 2 March.
        QTest::newRow("whole period: one row, labelled with the period")
            << QStringList{record(kMarch1, first), record(march2, third)} << march3 << true
            << sheetRows({sheetRow(hundredths(added(first, third)), periodLabel(kMarch1, march3))});
        QTest::newRow("whole period of one day: its date")
            << QStringList{record(kMarch1, first)} << kMarch1 << true << sheetRows({sheetRow(hundredths(first), kMarch1)});

        // The two extra values are unlike the others, so they would stand out if they reached the
        // sheet or replaced one of the sixteen.
        QList<qint64> eighteen = figuresFrom(100);
        eighteen << 77777 << 88888;
        // The reply begins with an item that is not a figure; the figures follow from the second
        // item on.
        QByteArray longReply = "1";
        for (qint64 v : eighteen)
            longReply += ',' + QByteArray::number(v);
        QTest::newRow("no more than sixteen figures")
            << QStringList{replyWith(longReply)} << kMarch1 << false
            << sheetRows({sheetRow(hundredths(eighteen), kMarch1)});
        // The scripted reply holds for both days of the period, so neither day gives a row.
        QTest::newRow("short replies: no row, no workbook")
            << QStringList{replyWith("1,100,200,300")} << march2 << false << QJsonArray{};
        // All sixteen places are present after the leading item, but the fourth is empty. This
        // shows that the count of items alone does not make a row.
        QTest::newRow("empty fourth item: no row, no workbook")
            << QStringList{replyWith("1,100,200,300,,500,600,700,800,900,1000,1100,1200,1300,1400,1500,1600")}
            << march2 << false << QJsonArray{};
        // This status bit lets the figures through, unlike the "bit 2 0 on" of failedDays_data,
        // which makes the request fail.
        QTest::newRow("a warning of the device keeps the row")
            << QStringList{QStringLiteral("bit 2 1 on"), record(kMarch1, first)} << kMarch1 << false
            << sheetRows({sheetRow(hundredths(first), kMarch1)});
    }

    void workbook()
    {
        QFETCH(QStringList, controls);
        QFETCH(QDate, end);
        QFETCH(bool, wholePeriod);
        QFETCH(QJsonArray, rows);

        // Sent in the order listed. A line fpsim refuses fails the test at once and shows its
        // answer, instead of surfacing later as wrong rows.
        for (const QString& line : controls)
            QVERIFY2(m_sim->control(line), qPrintable(line + ": " + m_sim->lastControlAnswer()));
        runExport({kMarch1, end, wholePeriod, {}, {}});

        // daysTo() leaves out one end of the period, hence the added one: 1 to 3 March is 2 + 1 =
        // 3 requests.
        QCOMPARE(m_sim->requests().size(), wholePeriod ? 1 : int(kMarch1.daysTo(end)) + 1);
        if (rows.isEmpty()) {
            QCOMPARE(m_messages.size(), 1);
            QVERIFY2(m_messages[0].startsWith(kNoWorkbook), qPrintable(m_messages[0]));
            QVERIFY(noWorkbook());
            // Nothing saved is no success.
            QVERIFY2(m_outcome.endsWith(QStringLiteral("неуспешно – уредот не врати ниту еден ред податоци")),
                     qPrintable(m_outcome));
            QVERIFY2(m_outcome.contains(QStringLiteral("✗ ")), qPrintable(m_outcome));
            return;
        }
        QVERIFY2(m_outcome.contains(QStringLiteral("✓ ")), qPrintable(m_outcome));
        QCOMPARE(m_messages, QStringList());  // a day without figures beside others is not said
        const QString path = workbookPath(kMarch1, end);
        QCOMPARE(m_opened, QStringList{path});
        const QJsonObject book = readBook(path);
        // Rows are compared whole and in order, so a missing, extra or misplaced row fails as well
        // as a wrong number.
        QCOMPARE(compact(book.value(QStringLiteral("rows")).toArray()), compact(rows));
        // Figures shown with two decimals (the cells hold the numbers), on a sheet named for them.
        QCOMPARE(book.value(QStringLiteral("figureFormats")).toArray(), QJsonArray{QStringLiteral("#,##0.00")});
        // The sheet name stays Macedonian in these runs, which install no translation.
        QCOMPARE(book.value(QStringLiteral("sheet")).toString(), QStringLiteral("Фискални податоци"));
        QVERIFY(hasChart(path));  // the sales chart beside the table
    }

    // An item that is no figure ends the export; the rows read before it are kept and shown.
    void notANumber()
    {
        // All three days have good records, so only the reply injected below can stop the export.
        for (int d = 0; d < 3; ++d)
            QVERIFY(m_sim->control(record(kMarch1.addDays(d), figuresFrom(100 * (d + 1)))));
        // The bad reply is put in place once fpsim has logged the first request, so 1 March is
        // read normally and 2 March gets "12x4". The flag is set before the control line is sent,
        // so later ticks do not send it again.
        bool injected = false;
        auto injectAfterFirst = [&](MainWindow&) {
            if (!injected && m_sim->requests().size() >= 1) {
                injected = true;
                QVERIFY(m_sim->control(replyWith("1,100,200,300,400,500,600,12x4,800,900,1000,1100,"
                                               "1200,1300,1400,1500,1600")));
            }
        };
        runExport({kMarch1, kMarch1.addDays(2), false, {}, injectAfterFirst});

        // The third day is never asked for: a value that is not a number ends the export, whereas
        // a failed day in failedDays does not stop the ones after it from being counted.
        QCOMPARE(m_sim->requests().size(), 2);
        QCOMPARE(m_messages.size(), 1);
        // Checked at the end of the text because the error is expected as the last paragraph,
        // after whatever the message says first.
        QVERIFY2(m_messages[0].endsWith(QStringLiteral("\n\nError: '12x4' is not a valid floating point value")),
                 qPrintable(m_messages[0]));
        const QString path = workbookPath(kMarch1, kMarch1.addDays(2));
        QCOMPARE(m_opened, QStringList{path});
        QCOMPARE(compact(readWorkbook(path)),
                 compact(sheetRows({sheetRow(hundredths(figuresFrom(100)), kMarch1)})));
    }

    // Every request failing gives one message at the end, not one per day, and no workbook.
    void failedDays_data()
    {
        // An empty control sends nothing to fpsim and an empty port means fpsim's own. firstError
        // is a fragment that must appear somewhere in the single message.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("wholePeriod");
        QTest::addColumn<QString>("firstError");

        QTest::newRow("no such port") << QString() << QStringLiteral("no-such-port") << false
                                      << QStringLiteral("Unable to open com port");
        QTest::newRow("replies broken off") << QStringLiteral("partial 5") << QString() << false
                                            << QStringLiteral("оштетен");
        QTest::newRow("silent device") << QStringLiteral("silent on") << QString() << false << QStringLiteral("не одговори");
        QTest::newRow("silent device, whole period") << QStringLiteral("silent on") << QString() << true
                                                     << QStringLiteral("не одговори");
        // The device's refusal: a failed day like any other, and no status window during an export.
        QTest::newRow("device error number") << QStringLiteral("error 66") << QString() << false
                                             << QStringLiteral("Уредот ја одби наредбата „податоци за табела“ (146): грешка 66 - Грешна фискална лозинка!");
        QTest::newRow("paper out, whole period") << QStringLiteral("bit 2 0 on") << QString() << true
                                                 << QStringLiteral("(146): Нема хартија (клиентска).");
    }

    void failedDays()
    {
        QFETCH(QString, control);
        QFETCH(QString, port);
        QFETCH(bool, wholePeriod);
        QFETCH(QString, firstError);

        // 1 March does have figures, so a missing workbook can only come from the failure and not
        // from a lack of data.
        QVERIFY(m_sim->control(record(kMarch1, figuresFrom(100))));
        if (!control.isEmpty())
            QVERIFY(m_sim->control(control));
        runExport({kMarch1, kMarch1.addDays(2), wholePeriod, port, {}});

        const QString period = periodLabel(kMarch1, kMarch1.addDays(2), windowDate);
        // Day by day the message counts days, here 3 of 3. For a whole period there is one request
        // and nothing to count, so it names the period alone.
        const QString failed = wholePeriod ? QStringLiteral("Периодот %1 не беше прочитан.").arg(period)
                                           : QStringLiteral("3 од 3 дена не беа прочитани: %1.").arg(period);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].startsWith(kNoWorkbook + QStringLiteral(".\n\n") + failed), qPrintable(m_messages[0]));
        QVERIFY2(m_messages[0].contains(firstError), qPrintable(m_messages[0]));
        QVERIFY(noWorkbook());
    }

    // The device goes silent after the third of eight days: the export stops asking, the five days
    // left are named as not read, and the three rows read are kept.
    void deviceStopsAnswering()
    {
        const QDate end = kMarch1.addDays(7);
        for (int d = 0; d < 8; ++d)
            QVERIFY(m_sim->control(record(kMarch1.addDays(d), figuresFrom(100 * (d + 1)))));
        // Takes its value from the answer to the control line, so if fpsim refuses it the next
        // tick tries again. The check after the run makes sure it did take effect.
        bool silenced = false;
        auto silenceAfterThird = [&](MainWindow&) {
            if (!silenced && m_sim->requests().size() >= 3)
                silenced = m_sim->control(QStringLiteral("silent on"));
        };
        runExport({kMarch1, end, false, {}, silenceAfterThird});

        QVERIFY(silenced);
        QCOMPARE(m_sim->requests().size(), 4);  // the fourth went unanswered; no more were asked
        QCOMPARE(m_messages.size(), 1);
        // Eight days less the three read leaves five, 4 to 8 March. The day that went unanswered
        // is counted together with the four never asked for.
        QVERIFY2(m_messages[0].startsWith(QStringLiteral("5 од 8 дена не беа прочитани: %1 – %2.")
                                              .arg(windowDate(kMarch1.addDays(3)), windowDate(end))),
                 qPrintable(m_messages[0]));
        QVERIFY2(m_messages[0].contains(windowDate(end)) && m_messages[0].contains(QStringLiteral("не одговори")),
                 qPrintable(m_messages[0]));
        const QString path = workbookPath(kMarch1, end);
        QCOMPARE(m_opened, QStringList{path});
        // The row count is enough here; the contents of rows are compared in the other tests.
        QCOMPARE(readWorkbook(path).size(), 3);
    }

    // Cancel ends the export after the request in progress and keeps what was read.
    void cancelHalfWay()
    {
        const QDate end = kMarch1.addDays(5);
        for (int d = 0; d < 6; ++d)
            QVERIFY(m_sim->control(record(kMarch1.addDays(d), figuresFrom(100 * (d + 1)))));
        // Serves two purposes: it keeps the progress text for the check below, and once filled it
        // stops later ticks from clicking Cancel again.
        QString labelSeen;
        auto cancelAtSecond = [&](MainWindow& form) {
            auto* progress = form.findChild<QProgressDialog*>();
            // Waits until fpsim has logged the second request, so that Cancel falls while 2 March
            // is being read or has just been read.
            if (!progress || !labelSeen.isEmpty() || m_sim->requests().size() < 2)
                return;
            labelSeen = progress->labelText();
            auto* cancel = progress->findChild<QPushButton*>();
            QVERIFY(cancel);
            cancel->click();
        };
        runExport({kMarch1, end, false, {}, cancelAtSecond});

        // The label names the day in progress and its place in the period: 2 March, 2 of 6.
        QVERIFY2(labelSeen.contains(windowDate(kMarch1.addDays(1))) && labelSeen.contains(QStringLiteral("2 од 6")),
                 qPrintable(labelSeen));
        // The day in progress when Cancel was clicked is finished and kept, and a third request is
        // not sent.
        QCOMPARE(m_sim->requests().size(), 2);
        QCOMPARE(m_messages, QStringList{QStringLiteral("Извозот е откажан по 2 од 6 дена. Работната книга ги содржи деновите %1 – %2.")
                                             .arg(windowDate(kMarch1), windowDate(kMarch1.addDays(1)))});
        // The name still runs to 6 March, the end asked for, although the rows stop at 2 March.
        const QString path = workbookPath(kMarch1, end);
        QCOMPARE(m_opened, QStringList{path});
        QCOMPARE(compact(readWorkbook(path)),
                 compact(sheetRows({sheetRow(hundredths(figuresFrom(100)), kMarch1),
                                    sheetRow(hundredths(figuresFrom(200)), kMarch1.addDays(1))})));
    }

    // Cancelled before any row: nothing to keep, so no workbook, and the message says so.
    void cancelBeforeAnyRow()
    {
        // Cancels as soon as the progress window is visible. No flag is needed, as repeating the
        // cancel does not change what the test expects.
        auto cancelAtOnce = [&](MainWindow& form) {
            if (auto* progress = form.findChild<QProgressDialog*>(); progress && progress->isVisible())
                progress->cancel();
        };
        QVERIFY(m_sim->control(QStringLiteral("work 146 300")));
        runExport({kMarch1, kMarch1.addDays(5), false, {}, cancelAtOnce});

        // Cancel may land before the first request goes out or while it is in progress, so both
        // none and one are right.
        QVERIFY(m_sim->requests().size() <= 1);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(QStringLiteral("работна книга не е зачувана")), qPrintable(m_messages[0]));
        QVERIFY(noWorkbook());
    }

    // A folder that cannot take the workbook stops the export before any request.
    void workbookNotCreated()
    {
        const QString missing = m_work->filePath(QStringLiteral("no/such/folder"));
        // Must be set before runExport, which hands the folder to the window. init() puts the
        // usual folder back for the next test.
        m_documents = missing;
        runExport({kMarch1, kMarch1.addDays(1), false, {}, {}});

        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(missing), qPrintable(m_messages[0]));
        // If the workbook could be found impossible only after reading, the device would have been
        // asked for nothing useful; no request and sequence 32 show that the folder is tried
        // first.
        QVERIFY(m_sim->requests().isEmpty());
        QCOMPARE(seqFile(), QStringLiteral("32"));
        QVERIFY(m_opened.isEmpty());
    }

    // A file already under the expected name is neither overwritten nor opened. The new workbook
    // gets "-2" before the extension, and the old contents must still read "keep" afterwards.
    void existingWorkbookKept()
    {
        const QString taken = workbookPath(kMarch1, kMarch1);
        QFile old(taken);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("keep");
        old.close();

        QVERIFY(m_sim->control(record(kMarch1, figuresFrom(100))));
        runExport({kMarch1, kMarch1, false, {}, {}});

        const QString path = workbookPath(kMarch1, kMarch1, QStringLiteral("-2"));
        QCOMPARE(m_opened, QStringList{path});
        QCOMPARE(compact(readWorkbook(path)),
                 compact(sheetRows({sheetRow(hundredths(figuresFrom(100)), kMarch1)})));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("keep"));
    }

    // Failing to open the workbook does not undo the export: the file stays in the folder with its
    // row, and the one message gives its path so the user can find it.
    void nothingOpensIt()
    {
        m_openSucceeds = false;
        QVERIFY(m_sim->control(record(kMarch1, figuresFrom(100))));
        runExport({kMarch1, kMarch1, false, {}, {}});

        const QString path = workbookPath(kMarch1, kMarch1);
        // The path is recorded once, so the program did not try again after the opener reported
        // failure.
        QCOMPARE(m_opened, QStringList{path});
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(m_messages[0]));
        QCOMPARE(readWorkbook(path).size(), 1);
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ExportTest)
#include "export_test.moc"
