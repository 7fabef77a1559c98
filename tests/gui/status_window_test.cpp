// The status window: the six status bytes decoded into its check boxes and error field, shown for a
// refusal or fault (and, for the status query, always); captions that do not fit wrap.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "find_control.h"
#include "forms/status_window.h"
#include "forms/form_font.h"
#include "modal_answerer.h"
#include "test_folder.h"

// Each test hands a status text to ShowDeviceStatus, as DecodeStatusText makes it from six numbers
// separated by semicolons, and checks what the window then shows. Five of the numbers are bit
// fields with a check box for each bit; the fourth, byte 3, carries the error number instead and
// has no check boxes. The window is modal while shown, so a test queues an answer first, reads
// what it needs inside that answer and closes the window from there. The layout tests show the
// window without a status and measure its controls.
class StatusWindowTest : public QObject {
    Q_OBJECT
    TestFolder m_folder;

private slots:
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("shownOnRefusal");  // every command but the status query, which shows it always
        // There is no entry for byte 3, whose bit 7 has no check box and is dropped from the error
        // number.
        const QStringList reserved{"statusByte0Bit7", "statusByte1Bit7", "statusByte2Bit7", "statusByte4Bit7", "statusByte5Bit7"};
        QTest::newRow("idle device") << "128;128;128;128;128;128;" << reserved << "0" << false;
        // 194 is 128 + 66: bit 7 is taken off and error number 66 remains, the same as in the next
        // row, which sends 66 alone.
        QTest::newRow("66 with bit 7") << "128;128;128;194;128;128;" << reserved << "66 - Грешна фискална лозинка!" << true;
        QTest::newRow("66 without bit 7") << "0;0;0;66;0;0;" << QStringList() << "66 - Грешна фискална лозинка!" << true;
        // 133 - 128 = 5, a number without a text of its own, so the general wording stands after
        // it.
        QTest::newRow("unknown number") << "0;0;0;133;0;0;" << QStringList()
                                        << "5 - непознат број на грешка (видете го упатството на уредот)" << true;
        // 237 - 128 = 109.
        QTest::newRow("109") << "0;0;0;237;0;0;" << QStringList()
                             << "109 - 10 дена без праќање кон УЈП. Пуштете РАЧЕН ТРАНСФЕР!" << true;
        QTest::newRow("81") << "0;0;0;81;0;0;" << QStringList() << "81 - Дневниот извештај е преполнет." << true;
        QTest::newRow("82") << "0;0;0;82;0;0;" << QStringList() << "82 - Повеќе од 24 часа без дневен Z извештај." << true;
        QTest::newRow("91") << "0;0;0;91;0;0;" << QStringList() << "91 - Не е пуштен дневен Z извештај." << true;
        QTest::newRow("98") << "0;0;0;98;0;0;" << QStringList() << "98 - Истечена крипто карта." << true;
        // 129 is 128 + 1, so bits 7 and 0 of byte 0 are ticked. The error number is 128 - 128 = 0,
        // yet the window is due because of bit 0.0 alone.
        QTest::newRow("syntax error, number 0") << "129;0;0;128;0;0;" << QStringList{"statusByte0Bit0", "statusByte0Bit7"} << "0" << true;
        // 130 is 128 + 2, which sets bit 1.1, and 136 is 128 + 8, which sets bit 2.3. The window
        // comes up for 1.1, as 2.3 alone does not bring it up in the state-only row below.
        QTest::newRow("not allowed in this mode, number 0") << "128;130;136;128;128;128;" << QStringList{"statusByte0Bit7", "statusByte1Bit1", "statusByte1Bit7", "statusByte2Bit3", "statusByte2Bit7", "statusByte4Bit7", "statusByte5Bit7"}
                                                            << "0" << true;
        QTest::newRow("paper out") << "0;0;1;0;0;0;" << QStringList{"statusByte2Bit0"} << "0" << true;
        // 4 is bit 0.2, 18 is 16 + 2 and so bits 2.4 and 2.1, and 8 is bit 4.3. Warnings alone do
        // not bring the window up under OnRefusal.
        QTest::newRow("warnings only: clock, paper low") << "4;0;18;0;8;0;" << QStringList{"statusByte0Bit2", "statusByte2Bit1", "statusByte2Bit4", "statusByte4Bit3"} << "0"
                                                         << false;
        QTest::newRow("state only: receipt open, rates set") << "8;0;8;0;0;16;" << QStringList{"statusByte0Bit3", "statusByte2Bit3", "statusByte5Bit4"} << "0"
                                                             << false;
        // Bits 2.4 and 4.3 also stand in the warnings row, which shows no window, so it is 0.1,
        // 1.6 or 5.5 that makes this one due.
        QTest::newRow("single bits") << "2;64;16;0;8;32;" << QStringList{"statusByte0Bit1", "statusByte1Bit6", "statusByte2Bit4", "statusByte4Bit3", "statusByte5Bit5"} << "0" << true;
        QStringList firstThree;
        // 255 sets all eight bits, so the three bytes that were sent give 24 ticked boxes, while
        // the boxes of bytes 4 and 5 must end up cleared.
        for (int byte = 0; byte < 3; ++byte)
            for (int bit = 0; bit < 8; ++bit)
                firstThree << QStringLiteral("statusByte%1Bit%2").arg(byte).arg(bit);
        QTest::newRow("three numbers: the rest count as 0") << "255;255;255;" << firstThree << "0" << true;
        QTest::newRow("seven numbers: the seventh ignored") << "0;0;0;0;0;0;255;" << QStringList() << "0" << false;
    }
    // Runs each row under both rules, each time with a new window. The fields must hold the
    // decoded status even where the rule keeps the window hidden, so they are compared after the
    // call in either case.
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, checked);
        QFETCH(QString, error);
        QFETCH(bool, shownOnRefusal);
        for (const StatusWindowRule rule : {StatusWindowRule::OnRefusal, StatusWindowRule::Always}) {
            const bool shown = rule == StatusWindowRule::Always || shownOnRefusal;
            StatusWindow form;
            auto* errorNumber = FindControl<QPlainTextEdit>(form, "errorNumberText");
            for (QCheckBox* box : form.findChildren<QCheckBox*>())
                box->setChecked(true);  // every box is set, whatever it showed before

            bool visibleWhileShown = false;
            QString errorWhileShown;
            ModalAnswerer answers;
            answers.then([&](QDialog* dialog) {
                // Comparing the addresses shows that the modal dialog is the status window itself
                // and not a message box in its place.
                visibleWhileShown = dialog == &form && form.isVisible();
                // The text is copied while the window is up, because ShowDeviceStatus comes back
                // only after the answer has closed it.
                errorWhileShown = errorNumber->toPlainText();
                FindControl<QAbstractButton>(form, "exitButton")->click();
            });
            form.ShowDeviceStatus(DecodeStatusText(text), rule);
            QVERIFY(answers.waitUntilAnswered());

            // The answer is queued whether or not a window is due; the number of titles tells if
            // it was used.
            QCOMPARE(answers.titles.size(), shown ? 1 : 0);
            QCOMPARE(visibleWhileShown, shown);
            if (shown)
                QCOMPARE(errorWhileShown, error);
            QVERIFY(!form.isVisible());
            QCOMPARE(errorNumber->toPlainText(), error);
            for (int byte : {0, 1, 2, 4, 5}) {
                for (int bit = 0; bit < 8; ++bit) {
                    const QString name = QStringLiteral("statusByte%1Bit%2").arg(byte).arg(bit);
                    // Every box was ticked beforehand, so a box the decoding failed to clear shows
                    // up here as well as one it failed to set.
                    QCOMPARE(FindControl<QCheckBox>(form, name)->isChecked(), checked.contains(name));
                }
            }
            // Five bytes of eight bits each.
            QCOMPARE(form.findChildren<QCheckBox*>().size(), 40);  // none for byte 3
        }
    }

    // Closes the window once with close() and once with reject(), without its exit button, and
    // shows the same object again in between. Error numbers 1 and 2 are not 0, which is enough to
    // bring it up under the default rule.
    void closeBoxHidesIt()
    {
        StatusWindow form;
        ModalAnswerer answers;
        answers.then([](QDialog* dialog) { dialog->close(); });
        form.ShowDeviceStatus(DecodeStatusText(QStringLiteral("0;0;0;1;0;0;")));
        QVERIFY(answers.waitUntilAnswered());
        QCOMPARE(answers.titles, QStringList{QStringLiteral("СТАТУС ОД COM ПОРТА")});
        QVERIFY(!form.isVisible());

        // It comes up again at the next error.
        answers.then([](QDialog* dialog) { dialog->reject(); });
        form.ShowDeviceStatus(DecodeStatusText(QStringLiteral("0;0;0;2;0;0;")));
        QVERIFY(answers.waitUntilAnswered());
        QCOMPARE(answers.titles.size(), 2);
    }

    // Each bit's caption carries its byte and bit; the window is laid out by layouts, every control
    // inside its group, within 1024 x 768.
    void layoutAndCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("statusByte0Bit0") << "statusByte0Bit0" << "0.0 Синтаксна грешка";
        QTest::newRow("statusByte1Bit6") << "statusByte1Bit6" << "1.6 Грешна лозинка";
        QTest::newRow("statusByte2Bit0") << "statusByte2Bit0" << "2.0 Нема хартија (клиентска)";
        QTest::newRow("statusByte2Bit6") << "statusByte2Bit6" << "2.6 Дозволено печатење на документ";
        QTest::newRow("statusByte4Bit4") << "statusByte4Bit4" << "4.4 Полна ФМ";
        QTest::newRow("statusByte5Bit5") << "statusByte5Bit5" << "5.5 Прог. се ид. бр. на ФУ и бр. на ФМ";
        QTest::newRow("statusByte5Bit7") << "statusByte5Bit7" << "5.7 Резервиран";
        QTest::newRow("errorNumberTitle") << "errorNumberTitle" << "Број грешка на ФУ";
        QTest::newRow("instructionsNote") << "instructionsNote" << "(види инструкција за експлоатација)";
        QTest::newRow("exitButton") << "exitButton" << "Излез";
    }
    // Each row looks up one control by name and checks its caption and place, along with the size
    // of the whole window. The positions mean something only after show(), when the layouts have
    // run.
    void layoutAndCaptions()
    {
#ifdef Q_OS_WIN
        QSKIP("the sizes follow the fonts, which differ on Windows");
#endif
        QFETCH(QString, name);
        QFETCH(QString, caption);
        StatusWindow form;
        form.show();  // laid out as it is seen
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("СТАТУС ОД COM ПОРТА"));
        QVERIFY(form.width() >= 706 && form.height() >= 385);
        QVERIFY(form.width() <= 1024 && form.height() <= 768);
        QVERIFY(form.layout());
        QWidget* control = FindControl(form, name);
        // The check boxes and the exit button share QAbstractButton; the other names in the table
        // are labels.
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), caption);
        else
            QCOMPARE(qobject_cast<QLabel*>(control)->text(), caption);
        // Bits stand one under the other, bit 7 on top; nothing reaches out of its group.
        if (const QRegularExpressionMatch bitName =
                QRegularExpression(QStringLiteral("^statusByte(\\d)Bit(\\d)$")).match(name);
            bitName.hasMatch()) {
            const int bit = bitName.captured(2).toInt();
            const QWidget* top = FindControl(form, QStringLiteral("statusByte%1Bit7").arg(bitName.captured(1)));
            // Each step down from bit 7 takes at least 16 px: bit 0 stands 7 * 16 = 112 px or more
            // below it, bit 6 at least 16. It is a lower bound because a caption that wraps makes
            // its row taller.
            QVERIFY(control->y() - top->y() >= (7 - bit) * 16);
        }
        QVERIFY(control->parentWidget()->rect().contains(control->geometry()));

        const QList<QGroupBox*> groups = form.findChildren<QGroupBox*>();
        // Five groups of bits and the one around the error number.
        QCOMPARE(groups.size(), 6);
        // Disabling a group disables the controls in it, so the user cannot change the ticks,
        // while the program can still set them.
        for (QGroupBox* group : groups)
            QVERIFY(!group->isEnabled());
        QVERIFY(FindControl(form, "errorNumberText")->width() >= 154 && FindControl(form, "errorNumberText")->height() >= 71);
    }

    // The first line says whose reply it is and when; the summary names what is set, in words, with
    // byte and bit. A refusal or fault that is set is bold and marked "✗", a warning "⚠"; a reserved
    // bit, always set, is neither.
    void summaryAndMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("marked");  // bold, with a mark
        QTest::newRow("idle device: reserved bits only") << "128;128;128;128;128;128;"
                                                         << "Уредот не пријави ниту одбивање или грешка, ниту предупредување."
                                                         << QStringList();
        // 219 - 128 = 91 is the error number, and 130 is 128 + 2, which sets 1.1. Bit 2.3, set by
        // 136, appears neither in the summary nor among the marks.
        QTest::newRow("not allowed, error 91") << "128;130;136;219;128;128;"
                                               << "Одбиено или грешка: 1.1 Недозволена команда во овој режим; грешка 91 - "
                                                  "Не е пуштен дневен Z извештај."
                                               << QStringList{"✗ 1.1 Недозволена команда во овој режим"};
        // 131 is 128 + 2 + 1, so 2.1 and 2.0 are both set: one is a refusal, the other a warning,
        // and each goes on its own line.
        QTest::newRow("paper out and paper low") << "128;128;131;128;128;128;"
                                                 << "Одбиено или грешка: 2.0 Нема хартија (клиентска).\n"
                                                    "Предупредувања: 2.1 Малку хартија (клиентска)."
                                                 << QStringList{"✗ 2.0 Нема хартија (клиентска)", "⚠ 2.1 Малку хартија (клиентска)"};
        // The error number has no check box that could carry a mark, so it appears in the summary
        // only.
        QTest::newRow("unknown error number") << "0;0;0;5;0;0;"
                                              << "Одбиено или грешка: грешка 5 - непознат број на грешка (видете го "
                                                 "упатството на уредот)."
                                              << QStringList();
    }
    // Reads the two lines while the window is up and compares the summary again afterwards through
    // summaryText(), which must still give the same text once the window is closed.
    void summaryAndMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        QFETCH(QStringList, marked);
        StatusWindow form;
        ModalAnswerer answers;
        QString originWhileShown, summaryWhileShown;
        answers.then([&](QDialog*) {
            originWhileShown = FindControl<QLabel>(form, "originLine")->text();
            summaryWhileShown = FindControl<QLabel>(form, "summaryLine")->text();
            FindControl<QAbstractButton>(form, "exitButton")->click();
        });
        // Always is needed for the idle row, which shows no window under OnRefusal. The time is
        // passed in so that the first line can be compared exactly.
        form.ShowDeviceStatus(DecodeStatusText(text), StatusWindowRule::Always, QStringLiteral("Контролен X"), QTime(14, 2, 11));
        QVERIFY(answers.waitUntilAnswered());
        QCOMPARE(originWhileShown, QStringLiteral("Статус по „Контролен X“, 14:02:11"));
        QCOMPARE(summaryWhileShown, summary);
        QCOMPARE(form.summaryText(), summary);
        QStringList bold;
        for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
            const bool mark = box->text().startsWith(QStringLiteral("✗ ")) || box->text().startsWith(QStringLiteral("⚠ "));
            // This holds both ways: a marked caption must be bold, and one without a mark must not
            // be.
            QCOMPARE(box->font().bold(), mark);
            if (mark)
                bold << box->text();
        }
        // Both lists are sorted because only which boxes are marked matters, not the order in
        // which findChildren returns them.
        std::sort(bold.begin(), bold.end());
        std::sort(marked.begin(), marked.end());
        QCOMPARE(bold, marked);
        QCOMPARE(FindControl<QCheckBox>(form, "statusByte5Bit7")->text(), QStringLiteral("5.7 Резервиран"));
    }

    // With a font in which captions are wider than their boxes, a long caption wraps onto further
    // lines instead of being cut; the rows that fit keep their 16 px, and nothing overlaps.
    void longCaptionsWrap()
    {
        StatusWindow form;
        form.setFont(FormFont(13));
        form.show();  // laid out as it is seen
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto bitBox = [&form](int byte, int bit) {
            return FindControl<QCheckBox>(form, QStringLiteral("statusByte%1Bit%2").arg(byte).arg(bit));
        };
        int wrapped = 0;
        QList<QRect> groups;
        for (int byte : {0, 1, 2, 4, 5}) {
            const QWidget* group = bitBox(byte, 0)->parentWidget();
            groups << group->geometry();
            const QCheckBox* above = nullptr;
            for (int bit = 7; bit >= 0; --bit) {
                const QCheckBox* box = bitBox(byte, bit);
                QStyleOptionButton option;
                option.initFrom(box);
                option.rect = QRect(0, 0, box->width(), 16);
                // The style tells how much of the width is left for the caption beside the tick
                // mark; the full width of the box would be too generous.
                const int textWidth = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
                const QFontMetrics metrics(box->font());
                // The height of 10000 leaves the text free to grow downwards, so only the width
                // decides how many lines it takes.
                const int needed = metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, box->text()).height();
                QVERIFY2(box->height() >= needed, qPrintable(box->objectName()));
                // A caption wider than its space on a single line must have wrapped; any other has
                // to keep the plain row height.
                if (metrics.horizontalAdvance(box->text()) > textWidth)
                    ++wrapped;
                else
                    QCOMPARE(box->height(), 16);
                if (above)
                    QCOMPARE(box->y(), above->geometry().bottom() + 1);
                QVERIFY2(group->rect().contains(box->geometry()), qPrintable(box->objectName()));
                above = box;
            }
        }
        // If no caption were too wide with this font, the checks above would pass without having
        // tested any wrapping.
        QVERIFY(wrapped > 0);
        groups << FindControl(form, "errorNumberText")->parentWidget()->geometry();
        const QWidget* exitButton = FindControl(form, "exitButton");
        // j starts after i, so each pair is compared once and no group with itself; six groups
        // make 15 pairs.
        for (int i = 0; i < groups.size(); ++i) {
            for (int j = i + 1; j < groups.size(); ++j)
                QVERIFY(!groups[i].intersects(groups[j]));
        }
        // The groups scroll inside the area above "Излез", which they never cover.
        const auto* scrollArea = FindControl<QScrollArea>(form, "statusScrollArea");
        for (const QRect& group : groups)
            QVERIFY(scrollArea->widget()->rect().contains(group));
        QVERIFY(scrollArea->geometry().bottom() < exitButton->y());
        QVERIFY(form.rect().contains(exitButton->geometry()));
    }
};

QTEST_MAIN(StatusWindowTest)
#include "status_window_test.moc"
