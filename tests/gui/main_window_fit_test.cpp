// The main window and the status window on the screen they run on: at its natural size nothing is
// clipped or overlaps and each control lies inside its group; on a 1024 x 768 screen the whole main
// window, with a usual frame, fits without scrolling; on a screen too small for a window (a scale
// factor) it stays inside the screen's available area, also in the screen's own pixels, scrolls only
// where the area leaves no room, and every control can be scrolled into view (the status window's
// "Излез" is always in view). The screen is FPTOOL_TEST_SCREEN (WIDTHxHEIGHT, 1024x768 unless
// given), seen through QT_SCALE_FACTOR when that is set.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "find_control.h"
#include "forms/main_window.h"
#include "forms/status_window.h"
#include "device/status.h"
#include "modal_answerer.h"
#include "settings/installation_settings.h"
#include "test_folder.h"

namespace {

QSize givenScreen()
{
    const QList<QByteArray> size = qgetenv("FPTOOL_TEST_SCREEN").split('x');
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0)
        return QSize(size[0].toInt(), size[1].toInt());
    return QSize(1024, 768);
}

// What a window manager usually adds around a window: borders and a title bar.
const QSize kUsualFrame(16, 48);

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What is wrong with where a window's frame lies on the screen: outside the available area, or past
// the screen's edge once scaled to the screen's own pixels (the screen is givenScreen() of them).
QString offScreen(const QWidget& window)
{
    const QScreen* screen = window.screen();
    const QRect frame = window.frameGeometry();
    const QRect area = screen->availableGeometry();
    const qreal scale = screen->devicePixelRatio();
    const QSize pixels = givenScreen();
    if (!area.contains(frame))
        return rectText(frame) + QStringLiteral(" not in ") + rectText(area);
    if (qRound((frame.x() + frame.width()) * scale) > pixels.width() ||
        qRound((frame.y() + frame.height()) * scale) > pixels.height())
        return rectText(frame) + QStringLiteral(" at the scale %1 is past the screen of %2x%3 pixels")
                                     .arg(scale).arg(pixels.width()).arg(pixels.height());
    return {};
}

// The controls of the window's design: named, visible, not Qt's own parts.
QList<QWidget*> designControls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !widget->isVisibleTo(window))
            continue;
        if (qobject_cast<QScrollArea*>(widget) || name == QLatin1String("content"))
            continue;
        controls << widget;
    }
    return controls;
}

// Scrolls `scroll` to `control` and says what is not in view then: on an axis where the control is
// no longer than the visible part, all of it lies inside; on one where it is longer, it fills it.
QString unreachable(QScrollArea* scroll, QWidget* control)
{
    QWidget* viewport = scroll->viewport();
    const QPoint centre = control->mapTo(scroll->widget(), control->rect().center());
    scroll->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1, control->height() / 2 + 1);
    const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
    const QRect view = viewport->rect();
    const auto axis = [](int start, int length, int viewLength) {
        return length <= viewLength ? start >= 0 && start + length <= viewLength : start <= 0 && start + length >= viewLength;
    };
    if (axis(shown.x(), shown.width(), view.width()) && axis(shown.y(), shown.height(), view.height()))
        return {};
    return control->objectName() + QStringLiteral(": ") + rectText(shown) + QStringLiteral(" in ") + rectText(view) +
           QStringLiteral(", content ") + rectText(scroll->widget()->geometry());
}

bool isAncestor(const QWidget* ancestor, const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

}  // namespace

class MainWindowFitTest : public QObject {
    Q_OBJECT
    TestFolder m_folder;
    InstallationSettings m_settings;
    StatusWindow m_status;
    std::unique_ptr<MainWindow> m_form;

    QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QScrollArea* scrollArea() const { return FindControl<QScrollArea>(*m_form, QStringLiteral("scrollArea")); }
    QWidget* content() const { return FindControl(*m_form, QStringLiteral("content")); }
    bool scaled() const { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR"); }

private slots:
    void initTestCase()
    {
        const QSize screen = givenScreen();
        const qreal scale = scaled() ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), (QSizeF(screen) / scale).toSize());
        TestFolder::writeSetup("");
        m_form = std::make_unique<MainWindow>(&m_status, m_settings);
        ModalAnswerer answers;
        answers.thenCancel();  // the port dialog
        m_form->show();
        QCOMPARE(answers.unanswered, 0);
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanupTestCase() { m_form.reset(); }

    // The window lies inside the available area; where the area leaves room, it is whole: with a
    // usual frame, it fits the 1024 x 768 screen without scrolling.
    void windowInsideTheScreen()
    {
        QVERIFY2(offScreen(*m_form).isEmpty(), qPrintable(offScreen(*m_form)));
        const QSize natural = content()->sizeHint();
        if (!scaled()) {
            QVERIFY2(natural.width() + kUsualFrame.width() <= 1024 && natural.height() + kUsualFrame.height() <= 768,
                     qPrintable(QStringLiteral("natural size %1x%2").arg(natural.width()).arg(natural.height())));
            QCOMPARE(scrollArea()->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(scrollArea()->verticalScrollBar()->maximum(), 0);
        }
        // It scrolls down only where the area has no more height for it: a window too wide for the
        // screen is made taller by the scroll bar across (the outcome line is not cut off).
        const QScrollBar* down = scrollArea()->verticalScrollBar();
        const QScrollBar* across = scrollArea()->horizontalScrollBar();
        const int needed = natural.height() + (across->maximum() > 0 ? across->height() : 0);
        if (down->maximum() > 0)
            QVERIFY2(needed > m_form->height() && m_form->frameGeometry().height() >= area().height() - 1,
                     qPrintable(QStringLiteral("scrolls down in %1x%2, needing %3")
                                    .arg(m_form->width()).arg(m_form->height()).arg(needed)));
        // Resizable, larger and smaller.
        QVERIFY(m_form->minimumWidth() < m_form->maximumWidth());
        QVERIFY(m_form->minimumHeight() < m_form->maximumHeight());
    }

    // Every control of the design can be brought into view: scrolled to it, it lies wholly inside
    // the visible part of the window (or fills it, where it is larger: the outcome line on a small
    // screen).
    void everyControlReachable()
    {
        QScrollArea* scroll = scrollArea();
        for (QWidget* control : designControls(m_form.get())) {
            if (qobject_cast<QGroupBox*>(control) || control->objectName() == QLatin1String("outcomePanel"))
                continue;  // a group is reached through its controls
            const QString fault = unreachable(scroll, control);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        scroll->ensureVisible(0, 0);
    }

    // At the content's own size (what the window shows, scrolled or not): no caption cut off, no two
    // controls over each other.
    void nothingClippedOrOverlapping()
    {
        QWidget* root = content();
        QVERIFY(root->width() >= root->minimumSizeHint().width() && root->height() >= root->minimumSizeHint().height());
        const QList<QWidget*> controls = designControls(m_form.get());
        for (QWidget* control : controls) {
            const bool wraps = qobject_cast<QLabel*>(control) && qobject_cast<QLabel*>(control)->wordWrap();
            if ((qobject_cast<QLabel*>(control) && !wraps) || qobject_cast<QAbstractButton*>(control))
                QVERIFY2(control->width() >= control->sizeHint().width() &&
                             control->height() >= control->minimumSizeHint().height(),
                         qPrintable(control->objectName() + QStringLiteral(" clipped: ") + rectText(control->geometry())));
        }
        for (int i = 0; i < controls.size(); ++i) {
            const QRect a(controls[i]->mapTo(root, QPoint(0, 0)), controls[i]->size());
            for (int j = i + 1; j < controls.size(); ++j) {
                if (isAncestor(controls[i], controls[j]) || isAncestor(controls[j], controls[i]))
                    continue;
                const QRect b(controls[j]->mapTo(root, QPoint(0, 0)), controls[j]->size());
                QVERIFY2(!a.intersects(b), qPrintable(controls[i]->objectName() + QStringLiteral(" over ") +
                                                      controls[j]->objectName()));
            }
        }
    }

    // Each control inside its group, below the group's title; the groups in the reading order of
    // the window (left: port, clock, fiscal memory, service sums, status; middle: reports, receipt;
    // right: the rates).
    void controlsInTheirGroups_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("date and time") << "clockGroup"
                                       << QStringList{"clockDateLabel", "clockDatePicker", "clockTimeLabel", "clockTimePicker", "setClockButton"};
        QTest::newRow("fiscal memory") << "fiscalMemoryGroup"
                                       << QStringList{"periodStartLabel", "periodStartPicker", "periodEndLabel", "periodEndPicker",
                                                      "shortReportCheck", "exportButton", "fiscalMemoryReportButton"};
        QTest::newRow("service sums") << "serviceSumGroup" << QStringList{"serviceSumLabel", "serviceSumEdit", "serviceSumButton"};
        QTest::newRow("receipt") << "receiptGroup"
                                 << QStringList{"vatItemsTitle", "quantityTitle", "priceTitle", "nonVatItemsTitle", "receiptLine1Rate", "receiptLine1Name", "receiptLine1Quantity", "receiptLine1Price",
                                                "receiptLine1Cyrillic", "receiptLine4Rate", "receiptLine4Name", "receiptLine4Quantity", "receiptLine4Price", "receiptLine4Cyrillic",
                                                "paymentGroup", "stornoCheck", "operatorPasswordLabel", "operatorPasswordEdit", "printReceiptButton", "closeReceiptButton"};
        QTest::newRow("payment") << "paymentGroup" << QStringList{"paymentGroup_0", "paymentGroup_1", "paymentGroup_2"};
        QTest::newRow("tax rates") << "taxRatesGroup"
                                   << QStringList{"readTaxRatesButton", "taxRateALabel", "taxRateAEdit", "taxRateDLabel", "taxRateDEdit", "writeTaxRatesButton"};
        QTest::newRow("outcome panel") << "outcomePanel" << QStringList{"outcomeLine"};
    }
    void controlsInTheirGroups()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, controls);
        QWidget* box = FindControl(*m_form, group);
        const QRect inside = box->contentsRect();
        for (const QString& name : controls) {
            QWidget* control = FindControl(*m_form, name);
            QVERIFY2(isAncestor(box, control), qPrintable(name));
            const QRect at(control->mapTo(box, QPoint(0, 0)), control->size());
            QVERIFY2(inside.contains(at), qPrintable(name + QStringLiteral(": ") + rectText(at) + QStringLiteral(" in ") +
                                                    rectText(inside)));
        }
    }
    void readingOrder()
    {
        const auto at = [this](const char* name) { return FindControl(*m_form, QLatin1String(name))->mapTo(content(), QPoint(0, 0)); };
        const auto right = [this](const char* name) {
            QWidget* w = FindControl(*m_form, QLatin1String(name));
            return w->mapTo(content(), QPoint(w->width(), 0)).x();
        };
        // Columns: left, then middle, then right.
        QVERIFY(right("clockGroup") <= at("receiptGroup").x());
        QVERIFY(right("receiptGroup") <= at("taxRatesGroup").x());
        QVERIFY(right("portChoiceButton") <= at("xReportButton").x());
        // Down the left column.
        const char* left[] = {"portChoiceButton", "clockGroup", "fiscalMemoryGroup", "serviceSumGroup", "statusQueryButton"};
        for (size_t i = 1; i < std::size(left); ++i)
            QVERIFY2(at(left[i - 1]).y() < at(left[i]).y(), left[i]);
        // Reports above the receipt, the outcome panel below it.
        QVERIFY(at("operatorsReportButton").y() < at("receiptGroup").y());
        QVERIFY(at("receiptGroup").y() < at("outcomePanel").y());
    }

    // The status window, opened by a reply with refusals and warnings (a long summary): inside the
    // screen, "Излез" in view below the scrolled part, every bit and the error number reachable by
    // scrolling and none of their captions cut; on the 1024 x 768 screen without a scale factor it
    // does not scroll.
    void statusWindowFitsTheScreen()
    {
        StatusWindow status;
        QString fault;
        ModalAnswerer answers;
        answers.then([&](QDialog* dialog) {
            const auto failed = [&](const QString& what) {
                if (fault.isEmpty())
                    fault = what;
            };
            if (const QString where = offScreen(*dialog); !where.isEmpty())
                failed(QStringLiteral("the window: ") + where);
            auto* exitButton = FindControl<QAbstractButton>(status, QStringLiteral("exitButton"));
            const QRect exitAt(exitButton->mapTo(dialog, QPoint(0, 0)), exitButton->size());
            if (!exitButton->isVisible() || !dialog->rect().contains(exitAt) ||
                exitButton->width() < exitButton->sizeHint().width())
                failed(QStringLiteral("Излез at ") + rectText(exitAt) + QStringLiteral(" in ") + rectText(dialog->rect()));
            auto* scroll = FindControl<QScrollArea>(status, QStringLiteral("statusScrollArea"));
            if (!scaled() && (scroll->horizontalScrollBar()->maximum() > 0 || scroll->verticalScrollBar()->maximum() > 0))
                failed(QStringLiteral("scrolls on a 1024 x 768 screen: %1x%2").arg(dialog->width()).arg(dialog->height()));
            QList<QWidget*> shown;
            for (int byte : {0, 1, 2, 4, 5})
                for (int bit = 0; bit < 8; ++bit)
                    shown << FindControl(status, QStringLiteral("statusByte%1Bit%2").arg(byte).arg(bit));
            for (const char* name : {"errorNumberTitle", "errorNumberText", "instructionsNote", "originLine", "summaryLine"})
                shown << FindControl(status, QLatin1String(name));
            for (QWidget* control : shown) {
                const QString name = control->objectName();
                if (control->hasHeightForWidth() ? control->height() < control->heightForWidth(control->width())
                                                 : control->height() < control->minimumSizeHint().height())
                    failed(name + QStringLiteral(" cut in height: ") + rectText(control->geometry()));
                if (control->width() < control->minimumSizeHint().width())
                    failed(name + QStringLiteral(" cut in width: ") + rectText(control->geometry()));
                if (!control->parentWidget()->rect().contains(control->geometry()))
                    failed(name + QStringLiteral(" out of its group"));
                if (const QString away = unreachable(scroll, control); !away.isEmpty())
                    failed(QStringLiteral("not reachable: ") + away);
            }
            exitButton->click();
        });
        status.ShowDeviceStatus(DecodeStatusText(QStringLiteral("255;255;255;219;255;255;")), StatusWindowRule::Always,
                                QStringLiteral("Контролен X"));
        QVERIFY(answers.waitUntilAnswered());
        QCOMPARE(answers.titles.size(), 1);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(!status.isVisible());
    }
};

// The screen and the scale factor are fixed before the application starts.
int main(int argc, char** argv)
{
    QTemporaryDir configFolder;
    if (!configFolder.isValid())
        qFatal("no temporary folder");
    const QSize size = givenScreen();
    const QString config = configFolder.filePath(QStringLiteral("screens.json"));
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("screen")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()},
                             {QStringLiteral("logicalDpi"), 96},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), 1}};
    TestFolder::writeFile(config, QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}}}).toJson());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    MainWindowFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_fit_test.moc"
