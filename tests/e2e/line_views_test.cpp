// What the device did, as the main window shows it against fpsim: the outcome line after each kind of
// ending, the status window after a clean status query, the journal filling and usable while the
// device works, and the journal saved and appended to a file (owner-only, no secret in either).
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLocale>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "find_control.h"
#include "operation_wait.h"
#include "forms/journal_window.h"
#include "forms/main_window.h"
#include "forms/operation_gate.h"
#include "forms/report_window.h"
#include "forms/status_window.h"
#include "fpsim_fixture.h"
#include "journal_file.h"
#include "modal_answerer.h"
#include "port_choice.h"
#include "settings/installation_settings.h"

#include <sys/stat.h>

namespace {

const QString kStatusTitle = QStringLiteral("СТАТУС ОД COM ПОРТА");

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// The device codes of the installation, as text and in hex: neither may show.
const QList<QByteArray> kSecrets{"8047", "9582", QByteArray("8047").toHex(' ').toUpper(), QByteArray("9582").toHex(' ').toUpper()};

}  // namespace

class LineViewsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    FpsimProcess m_sim;
    std::unique_ptr<InstallationSettings> m_settings;
    std::unique_ptr<StatusWindow> m_status;
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<ModalAnswerer> m_boxes;

    QString outcomeLineText() const { return FindControl<QLabel>(*m_form, "outcomeLine")->text(); }
    QPlainTextEdit* journalText() const { return FindControl<QPlainTextEdit>(*m_form->journalWindow(), "journalText"); }
    // Clicks the button and waits for the end of the operation it started, if any.
    void click(const char* name)
    {
        FindControl<QAbstractButton>(*m_form, name)->click();
        QVERIFY(WaitForOperation());
    }
    // A receipt of one line, with the operator password in its first frame.
    void fillReceipt(const QString& operatorPassword = QStringLiteral("9582"))
    {
        FindControl<QLineEdit>(*m_form, "receiptLine1Name")->setText(QStringLiteral("Hleb"));
        FindControl<QLineEdit>(*m_form, "receiptLine1Price")->setText(QStringLiteral("12.50"));
        FindControl<QLineEdit>(*m_form, "operatorPasswordEdit")->setText(operatorPassword);
    }
    // Every text a window shows: its labels, buttons, group titles and text boxes.
    static QString allTextOf(const QWidget* window)
    {
        QStringList texts{window->windowTitle()};
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            texts << button->text();
        for (const QGroupBox* group : window->findChildren<QGroupBox*>())
            texts << group->title();
        for (const QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>())
            texts << edit->toPlainText();
        return texts.join(u'\n');
    }
    static void verifyNoSecret(const QByteArray& text)
    {
        QVERIFY(!text.isEmpty());
        for (const QByteArray& secret : kSecrets)
            QVERIFY2(!text.contains(secret), text.constData());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(m_work.path()));
        qputenv("XDG_CONFIG_HOME", m_work.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", m_work.path().toLocal8Bit());
        QFile seq(QStringLiteral("seq.ini"));
        QVERIFY(seq.open(QIODevice::WriteOnly) && seq.write("32") == 2);
        seq.close();
        QVERIFY(m_sim.start());
        m_settings = std::make_unique<InstallationSettings>();
        m_status = std::make_unique<StatusWindow>();
        m_form = std::make_unique<MainWindow>(m_status.get(), *m_settings);
        QVERIFY(ChoosePort(*m_form, m_sim.portName()));
    }
    void init()
    {
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        QVERIFY(m_sim.control(QStringLiteral("work 69 50")));
        m_boxes = std::make_unique<ModalAnswerer>();
    }
    void cleanup()
    {
        m_boxes.reset();
        QString error;
        QVERIFY2(m_settings->setTransferCode(QStringLiteral("8047"), &error), qPrintable(error));  // the device's
    }

    // After every operation the outcome line says which one ended how, at what time, and screen
    // readers read the same.
    void outcomeLine_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("injection");
        QTest::addColumn<QString>("answer");  // to the question before it: "yes", "no" or none
        QTest::addColumn<QString>("says");
        QTest::newRow("done") << "xReportButton" << "reset" << "" << "✓ Контролен X: извршено";
        QTest::newRow("refused") << "zReportButton" << "bit 1 1 on" << "yes" << "⊘ Дневен Z: одбиено – Недозволена команда во овој режим; уредот врати „1“";
        QTest::newRow("failed: silent") << "statusQueryButton" << "silent on" << "" << "✗ Статус на ФА: неуспешно – нема одговор";
        QTest::newRow("the rates read") << "readTaxRatesButton" << "rates 18.00,5.00,0.00,0.00" << ""
                                        << "✓ ДДВ стапки – Од: извршено – А 18.00, Б 5.00, В 0.00, Г 0.00";
        // A "Не" sends nothing, and the line says so.
        QTest::newRow("the Z report declined") << "zReportButton" << "reset" << "no" << "⊘ Дневен Z: не е испратено";
        QTest::newRow("the rates' writing declined") << "writeTaxRatesButton" << "reset" << "no" << "⊘ ДДВ стапки – Во: не е испратено";
    }
    void outcomeLine()
    {
        QFETCH(QString, button);
        QFETCH(QString, injection);
        QFETCH(QString, answer);
        QFETCH(QString, says);
        QVERIFY(m_sim.control(injection));
        m_sim.clearTrace();
        if (!answer.isEmpty()) {
            m_boxes->then([answer](QDialog* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                box->button(answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No)->click();
            });
        }
        if (button == QLatin1String("writeTaxRatesButton")) {  // rates that may be sent: the question comes
            for (const char* edit : {"taxRateAEdit", "taxRateBEdit", "taxRateCEdit", "taxRateDEdit"})
                FindControl<QLineEdit>(*m_form, edit)->setText(QStringLiteral("5.00"));
        }
        click(qPrintable(button));
        const QString line = outcomeLineText();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  ")).match(line).hasMatch(), qPrintable(line));
        QVERIFY2(line.mid(10) == says, qPrintable(line));
        QCOMPARE(FindControl<QLabel>(*m_form, "outcomeLine")->accessibleName(), line);
        if (answer == QLatin1String("no"))
            QVERIFY(m_sim.requests().isEmpty());
    }

    // The clock says the date and time it sent, and the windows write dates in the program's
    // language whatever the system's locale (the tests run under LC_ALL=C.UTF-8): Macedonian month
    // names, the pickers in the Macedonian short form.
    void clockSaysWhatItSent()
    {
        QCOMPARE(QLocale::system().language(), QLocale::C);
        m_form->setClock([] { return QDateTime(QDate(2027, 1, 4), QTime(14, 2, 0)); });
        QCOMPARE(FindControl<QDateEdit>(*m_form, "clockDatePicker")->text(), QStringLiteral("4.1.27"));
        click("setClockButton");
        m_form->setClock([] { return QDateTime::currentDateTime(); });
        QVERIFY2(outcomeLineText().endsWith(QStringLiteral("✓ Промена на датум и/или час: извршено – испратено 4 јануари 2027 14:02:00")),
                 qPrintable(outcomeLineText()));
    }

    // The status query shows the device's status whatever it says: paper low is ticked.
    void statusQueryShowsTheStatus()
    {
        QVERIFY(m_sim.control(QStringLiteral("bit 2 1 on")));
        bool paperLowTicked = false;
        m_boxes->then([&](QDialog* dialog) {
            paperLowTicked = FindControl<QCheckBox>(*m_status, "statusByte2Bit1")->isChecked();
            dialog->reject();
        });
        click("statusQueryButton");
        QCOMPARE(m_boxes->titles, QStringList{kStatusTitle});
        QVERIFY(paperLowTicked);
        QVERIFY2(outcomeLineText().endsWith(QStringLiteral("Статус на ФА: извршено – Малку хартија (клиентска)")),
                 qPrintable(outcomeLineText()));
    }

    // While the device works on a transfer: the journal, open before, shows the frame with the code
    // masked, selects and copies, and saves owner-only, without a secret; closed, it opens again at
    // a click on its button. The operation goes on meanwhile and ends as it would.
    void journalWhileTheDeviceWorks()
    {
        QVERIFY(m_sim.control(QStringLiteral("work 173 2000")));
        click("journalButton");
        QVERIFY(QTest::qWaitForWindowExposed(m_form->journalWindow()));
        const QString saved = m_work.filePath(QStringLiteral("saved-journal.txt"));
        m_boxes->then([&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            files->selectFile(saved);
            dialog->accept();  // the file dialog's own accept: the name chosen
        });
        bool busy = false, shown = false;
        QString seenMeanwhile, copied, outcomeMeanwhile;
        QByteArray savedMeanwhile;
        QTimer::singleShot(700, m_form.get(), [&] {
            busy = OperationGate::instance().busy();
            QTest::qWait(3 * 100);  // the view's next update
            seenMeanwhile = journalText()->toPlainText();
            outcomeMeanwhile = outcomeLineText();
            journalText()->setFocus();
            QTest::keyClick(journalText(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(journalText(), Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
            QTest::mouseClick(FindControl<QPushButton>(*m_form->journalWindow(), "journalSaveButton"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 2000);
            savedMeanwhile = contentOf(saved);
            m_form->journalWindow()->close();
            QTest::mouseClick(FindControl<QPushButton>(*m_form, "journalButton"), Qt::LeftButton);
            shown = m_form->journalWindow()->isVisible();
            busy = busy && OperationGate::instance().busy();
        });
        click("manualTransferButton");
        QVERIFY(busy);
        QVERIFY(shown);
        QVERIFY2(seenMeanwhile.contains(QStringLiteral("-> SEQ")) && seenMeanwhile.contains(QStringLiteral("CMD 173")) &&
                     seenMeanwhile.contains(QStringLiteral("„****“")),
                 qPrintable(seenMeanwhile));
        QVERIFY2(!seenMeanwhile.contains(QStringLiteral("Рачен трансфер: извршено")), qPrintable(seenMeanwhile));
        QVERIFY2(outcomeMeanwhile.startsWith(QStringLiteral("Рачен трансфер: уредот печати")), qPrintable(outcomeMeanwhile));
        QVERIFY2(copied.contains(QStringLiteral("CMD 173")), qPrintable(copied));
        verifyNoSecret(savedMeanwhile);
        QCOMPARE(modeOf(saved), 0600);
        QVERIFY(outcomeLineText().endsWith(QStringLiteral("Рачен трансфер: извршено")));
        QTRY_VERIFY(journalText()->toPlainText().contains(QStringLiteral("Рачен трансфер: извршено")));
        QVERIFY(journalText()->toPlainText().contains(QStringLiteral("<- SYN x")));

        // A receipt afterwards: the operator password is masked too, in a journal saved again.
        fillReceipt();
        click("printReceiptButton");
        QVERIFY(m_form->journalWindow()->saveTo(saved).isEmpty());
        const QByteArray all = contentOf(saved);
        verifyNoSecret(all);
        QVERIFY(all.contains("CMD 48 (отворање сметка) „01,****,1“"));
        m_form->journalWindow()->hide();
    }

    // "Извештај за уредот" in the journal: the device asked with the status query and the rates'
    // reading only, the report shown with its facts and no secret, copied whole, and saved under the
    // name offered (fptool-report-YYYYMMDD-HHMM.txt in the documents folder) as the user's own file.
    void deviceReport()
    {
        QVERIFY(m_sim.control(QStringLiteral("rates 10.00,5.00,0.00,0.00")));
        QVERIFY(m_sim.control(QStringLiteral("bit 2 1 on")));
        click("journalButton");
        QVERIFY(QTest::qWaitForWindowExposed(m_form->journalWindow()));
        m_sim.clearTrace();
        FindControl<QPushButton>(*m_form->journalWindow(), "journalReportButton")->click();
        QVERIFY(WaitForOperation());
        QList<int> sent;
        for (const QByteArray& frame : m_sim.requests())
            sent << FpsimProcess::requestCmd(frame);
        QCOMPARE(sent, (QList<int>{74, 97}));

        auto* window = m_form->findChild<ReportWindow*>();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString text = FindControl<QPlainTextEdit>(*window, "reportText")->toPlainText();
        for (const QString& piece : {QStringLiteral("Порт [port]: ") + m_sim.portName(),
                                     QStringLiteral("  Малку хартија (клиентска) (бајт 2, бит 1) [receiptPaperLow]"),
                                     QStringLiteral("ДДВ стапки [taxRates]: А 10.00, Б 5.00, В 0.00, Г 0.00"),
                                     QStringLiteral("Дневник: последните ")})
            QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral("\n") + text));
        verifyNoSecret(text.toUtf8());

        FindControl<QPushButton>(*window, "reportCopyButton")->click();
        QCOMPARE(QApplication::clipboard()->text(), window->text());

        const QString saved = m_work.filePath(QStringLiteral("saved-report.txt"));
        QString offered;
        m_boxes->then([&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            offered = files->selectedFiles().value(0);
            files->selectFile(saved);
            dialog->accept();
        });
        FindControl<QPushButton>(*window, "reportSaveButton")->click();
        QTRY_VERIFY(QFile::exists(saved));
        // The documents folder when there is one (the dialog offers its own folder otherwise).
        if (const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); QDir(documents).exists())
            QCOMPARE(QFileInfo(offered).absolutePath(), documents);
        QVERIFY2(QRegularExpression(QStringLiteral("^fptool-report-\\d{8}-\\d{4}\\.txt$")).match(QFileInfo(offered).fileName()).hasMatch(),
                 qPrintable(offered));
        QCOMPARE(QString::fromUtf8(contentOf(saved)), window->text());
        QCOMPARE(modeOf(saved), 0600);
        window->close();
        m_form->journalWindow()->hide();
    }

    // The day's journal in the state folder gets the same lines as they happen, the user's own, and
    // no secret also where the device answers it back.
    void dayJournal()
    {
        const QString folder = m_work.filePath(QStringLiteral("fptool/journal"));
        const QString path = folder + QDate::currentDate().toString(QStringLiteral("/yyyy-MM-dd")) + QStringLiteral(".log");
        QVERIFY(m_sim.control(QStringLiteral("reply 173 ") + QString::fromLatin1(QByteArray("8047").toHex())));
        click("manualTransferButton");
        const QByteArray afterTransfer = contentOf(path);
        QVERIFY2(afterTransfer.endsWith("Рачен трансфер: извршено – уредот врати „****“\n"), afterTransfer.constData());
        verifyNoSecret(afterTransfer);
        QVERIFY(!outcomeLineText().contains(QStringLiteral("8047")));
        QCOMPARE(modeOf(path), 0600);
        QCOMPARE(modeOf(folder), 0700);
    }

    // A day's journal that cannot be written (a file where its folder goes) is said once in the
    // outcome line, after the outcome of the operation that met it; the operations go on.
    void dayJournalCannotBeWritten()
    {
        const QString blocked = m_work.filePath(QStringLiteral("blocked-state"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        file.close();
        qputenv("XDG_STATE_HOME", QFile::encodeName(blocked));
        m_boxes.reset();
        MainWindow form(m_status.get(), *m_settings);
        qputenv("XDG_STATE_HOME", m_work.path().toLocal8Bit());
        QVERIFY(ChoosePort(form, m_sim.portName()));
        m_boxes = std::make_unique<ModalAnswerer>();
        m_sim.clearTrace();
        auto outcome = [&form] { return FindControl<QLabel>(form, "outcomeLine")->text(); };
        FindControl<QAbstractButton>(form, "xReportButton")->click();
        QVERIFY(WaitForOperation());
        QVERIFY2(outcome().contains(QStringLiteral("✓ Контролен X: извршено  Дневникот не се запишува во „%1").arg(blocked)),
                 qPrintable(outcome()));
        QVERIFY(outcome().endsWith(QStringLiteral("Операциите работат и без него.")));
        FindControl<QAbstractButton>(form, "xReportButton")->click();
        QVERIFY(WaitForOperation());
        QVERIFY2(outcome().endsWith(QStringLiteral("✓ Контролен X: извршено")), qPrintable(outcome()));
        QCOMPARE(m_sim.requests().size(), 2);
    }

    // A device that answers a secret back: every teller of a reply's data in the windows (the outcome
    // line, the journal window, the journal file, the status window and the boxes) shows it masked,
    // for each secret, a code of one digit repeated too (a reply holding it more than once over).
    void replyRepeatingASecret_data()
    {
        QTest::addColumn<bool>("receipt");          // else the manual transfer
        QTest::addColumn<QString>("code");          // the transfer code set, or the operator password typed
        QTest::addColumn<QString>("injection");     // the reply that repeats it
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<QString>("shown");         // that reply's data as told
        QTest::addColumn<QString>("teller");
        struct Secret {
            const char* name;
            bool receipt;
            QString code;
            QByteArray reply, shown;
        };
        // The device knows its own codes only: it refuses the others, which opens the status window.
        const QList<Secret> secrets{
            {"transfer code", false, QStringLiteral("8047"), "8047", "****"},
            {"transfer code of one digit", false, QStringLiteral("1111"), "x11111", "x*****"},
            {"operator password", true, QStringLiteral("9582"), "1,9582", "1,****"},
            {"operator password of one digit", true, QStringLiteral("1111"), "11111,1111", "*****,****"},
        };
        for (const Secret& s : secrets) {
            for (const char* teller : {"outcome line", "journal window", "journal file", "status window"}) {
                // An accepted receipt's status is shown only on a refusal, which would leave it open.
                if (QLatin1String(teller) == QLatin1String("status window") && s.code == QLatin1String("9582"))
                    continue;
                QTest::addRow("%s, %s", s.name, teller)
                    << s.receipt << s.code
                    << QStringLiteral("reply %1 %2").arg(s.receipt ? 48 : 173).arg(QString::fromLatin1(s.reply.toHex()))
                    << s.code.toLatin1() << QStringLiteral("„%1“").arg(QString::fromLatin1(s.shown))
                    << QString::fromLatin1(teller);
            }
        }
    }
    void replyRepeatingASecret()
    {
        QFETCH(bool, receipt);
        QFETCH(QString, code);
        QFETCH(QString, injection);
        QFETCH(QByteArray, secret);
        QFETCH(QString, shown);
        QFETCH(QString, teller);
        QVERIFY(m_sim.control(injection));
        QVERIFY(m_sim.control(QStringLiteral("work 173 50")));
        const bool statusWindow = teller == QLatin1String("status window");
        if (statusWindow && code == QLatin1String("8047"))
            QVERIFY(m_sim.control(QStringLiteral("bit 1 1 on")));  // a refusal: the status window opens
        QString error;
        if (!receipt)
            QVERIFY2(m_settings->setTransferCode(code, &error), qPrintable(error));
        const QString path = m_work.filePath(QStringLiteral("journal-%1.txt").arg(QTest::currentDataTag()).replace(u' ', u'-'));
        const JournalFile journal(path);
        const int key = m_form->lineListeners().add(journal.listener(m_form->operationWords()));
        m_form->journalWindow()->show();
        const QString before = journalText()->toPlainText();
        QStringList windowsShown;  // every dialog's text
        for (int i = 0; i < 4; ++i) {
            m_boxes->then([&](QDialog* dialog) {
                windowsShown << allTextOf(dialog);
                dialog->reject();
            });
        }
        if (receipt) {
            fillReceipt(code);
            click("printReceiptButton");
        } else {
            click("manualTransferButton");
        }
        m_form->lineListeners().remove(key);
        const QString outcome = outcomeLineText().mid(10);
        QVERIFY2(outcome.contains(shown), qPrintable(outcome));

        QString told;
        if (teller == QLatin1String("outcome line")) {
            told = outcomeLineText();
        } else if (teller == QLatin1String("journal window")) {
            QTRY_VERIFY(journalText()->toPlainText().mid(before.size()).contains(outcome));  // its next update
            told = journalText()->toPlainText().mid(before.size());
        } else if (teller == QLatin1String("journal file")) {
            told = QString::fromUtf8(contentOf(path));
            QVERIFY2(told.contains(outcome), qPrintable(told));
        } else {
            QVERIFY(m_boxes->titles.contains(kStatusTitle));
            told = windowsShown.join(u'\n');
        }
        QVERIFY2(!told.contains(QString::fromLatin1(secret)), qPrintable(told));
        QVERIFY2(!told.contains(QString::fromLatin1(secret.toHex(' ').toUpper())), qPrintable(told));
        for (const QString& message : m_boxes->messages)
            QVERIFY2(!message.contains(QString::fromLatin1(secret)), qPrintable(message));
        m_form->journalWindow()->hide();
    }

    // fptool --journal FILE: the same lines appended to the file as they happen; made 0600, and what
    // was in a file already stays.
    void journalFile_data()
    {
        QTest::addColumn<QByteArray>("before");  // null: no file
        QTest::newRow("a new file") << QByteArray();
        QTest::newRow("the user's own file, appended to") << QByteArray("an earlier run\n");
    }
    void journalFile()
    {
        QFETCH(QByteArray, before);
        const QString path = m_work.filePath(QStringLiteral("journal-%1.txt").arg(QString::fromLatin1(QTest::currentDataTag())).replace(u' ', u'-'));
        if (!before.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
            file.close();
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        const JournalFile journal(path);
        QCOMPARE(journal.problem(), QString());
        const int key = m_form->lineListeners().add(journal.listener(m_form->operationWords()));
        click("manualTransferButton");
        const QByteArray afterTransfer = contentOf(path);
        fillReceipt();
        click("printReceiptButton");
        m_form->lineListeners().remove(key);

        QVERIFY2(afterTransfer.endsWith("Рачен трансфер: извршено\n"), afterTransfer.constData());  // as it happened
        const QByteArray all = contentOf(path);
        QVERIFY(all.startsWith(before + "20"));
        QVERIFY(all.contains("✓ Печати сметка: извршено – уредот врати „"));
        verifyNoSecret(all.mid(before.size()));
        QCOMPARE(modeOf(path), before.isNull() ? 0600 : 0640);
    }
};

QTEST_MAIN(LineViewsTest)
#include "line_views_test.moc"
