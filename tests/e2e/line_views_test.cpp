// What the device did, as the main window shows it against fpsim: the outcome line after each kind of
// ending, the status window after a clean status query, the journal filling and usable while the
// device works, and the journal saved and appended to a file (owner-only, no secret in either).
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "find_control.h"
#include "operation_wait.h"
#include "forms/journal_window.h"
#include "forms/main_window.h"
#include "forms/operation_gate.h"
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
    void fillReceipt()
    {
        FindControl<QLineEdit>(*m_form, "Edit1")->setText(QStringLiteral("Hleb"));
        FindControl<QLineEdit>(*m_form, "Edit7")->setText(QStringLiteral("12.50"));
        FindControl<QLineEdit>(*m_form, "Edit13")->setText(QStringLiteral("9582"));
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
    void cleanup() { m_boxes.reset(); }

    // After every operation the outcome line says which one ended how, at what time, and screen
    // readers read the same.
    void outcomeLine_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("injection");
        QTest::addColumn<QString>("says");
        QTest::newRow("done") << "AdvGlowButton1" << "reset" << "✓ Контролен X: извршено";
        QTest::newRow("refused") << "AdvGlowButton3" << "bit 1 1 on" << "⊘ Дневен Z: одбиено – Недозволена команда во овој режим; уредот врати „1“";
        QTest::newRow("failed: silent") << "AdvGlowButton6" << "silent on" << "✗ Статус на ФА: неуспешно – нема одговор";
        QTest::newRow("the rates read") << "BitBtn5" << "rates 18.00,5.00,0.00,0.00"
                                        << "✓ ДДВ стапки – Од: извршено – А 18.00, Б 5.00, В 0.00, Г 0.00";
    }
    void outcomeLine()
    {
        QFETCH(QString, button);
        QFETCH(QString, injection);
        QFETCH(QString, says);
        QVERIFY(m_sim.control(injection));
        if (button == QLatin1String("AdvGlowButton3")) {  // the Z report asks first
            m_boxes->then([](QDialog* dialog) {
                qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click();
            });
        }
        click(qPrintable(button));
        const QString line = outcomeLineText();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  ")).match(line).hasMatch(), qPrintable(line));
        QVERIFY2(line.mid(10) == says, qPrintable(line));
        QCOMPARE(FindControl<QLabel>(*m_form, "outcomeLine")->accessibleName(), line);
    }

    // The status query shows the device's status whatever it says: paper low is ticked.
    void statusQueryShowsTheStatus()
    {
        QVERIFY(m_sim.control(QStringLiteral("bit 2 1 on")));
        bool paperLowTicked = false;
        m_boxes->then([&](QDialog* dialog) {
            paperLowTicked = FindControl<QCheckBox>(*m_status, "b21")->isChecked();
            dialog->reject();
        });
        click("AdvGlowButton6");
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
        click("AdvGlowButton4");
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
        click("BitBtn1");
        QVERIFY(m_form->journalWindow()->saveTo(saved).isEmpty());
        const QByteArray all = contentOf(saved);
        verifyNoSecret(all);
        QVERIFY(all.contains("CMD 48 (отворање сметка) „01,****,1“"));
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
        click("AdvGlowButton4");
        const QByteArray afterTransfer = contentOf(path);
        fillReceipt();
        click("BitBtn1");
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
