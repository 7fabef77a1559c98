// Where the windows open: inside the available area of their screen, also when a scale factor makes
// them larger than that area (then at its top-left corner, so that the title bar and the first
// controls can be reached; the main and status windows take the area's size and scroll inside).
// The size rules of a window that scrolls: room for the scroll bars it needs, never past the screen's
// own pixels at a fractional scale. Runs on a 1280 x 800 offscreen screen at QT_SCALE_FACTOR=2, a
// screen of 640 x 400 for the windows.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "find_control.h"
#include "app_start.h"
#include "forms/login_window.h"
#include "forms/status_window.h"
#include "forms/main_window.h"
#include "forms/window_placement.h"
#include "modal_answerer.h"
#include "settings/installation_settings.h"
#include "test_folder.h"

namespace {

// Starts inside the area; an axis on which the window fits lies wholly inside, an axis on which it
// does not starts at the area's start.
QString placementFault(const QRect& frame, const QRect& area)
{
    const auto axis = [](int start, int length, int areaStart, int areaLength) {
        if (length > areaLength)
            return start == areaStart;
        return start >= areaStart && start + length <= areaStart + areaLength;
    };
    if (axis(frame.x(), frame.width(), area.x(), area.width()) &&
        axis(frame.y(), frame.height(), area.y(), area.height()))
        return {};
    return QStringLiteral("frame %1,%2 %3x%4 in the area %5,%6 %7x%8")
        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
        .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
    TestFolder m_folder;

    QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void initTestCase()
    {
        // The screen given to the offscreen platform, seen through the scale factor.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(640, 400));
        TestFolder::writeSetup("");
    }

    void placeInArea_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("fits: centred") << QSize(200, 100) << QRect(0, 0, 640, 400) << QPoint(220, 150);
        QTest::newRow("fits exactly") << QSize(640, 400) << QRect(0, 0, 640, 400) << QPoint(0, 0);
        QTest::newRow("too wide: at the left edge") << QSize(1043, 100) << QRect(0, 0, 640, 400) << QPoint(0, 150);
        QTest::newRow("too high: at the top") << QSize(200, 499) << QRect(0, 0, 640, 400) << QPoint(220, 0);
        QTest::newRow("too large: top-left") << QSize(1043, 499) << QRect(0, 0, 640, 400) << QPoint(0, 0);
        QTest::newRow("panel above, second screen")
            << QSize(1043, 499) << QRect(1280, 32, 640, 368) << QPoint(1280, 32);
        QTest::newRow("area off the origin, fits") << QSize(100, 50) << QRect(-500, 20, 300, 200) << QPoint(-400, 95);
    }
    void placeInArea()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(PlaceInArea(frame, area), expected);
    }

    void keepInArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect area(0, 0, 640, 400);
        QTest::newRow("inside: stays") << QRect(10, 20, 200, 100) << area << QPoint(10, 20);
        QTest::newRow("over the right edge by a pixel") << QRect(365, 122, 276, 256) << area << QPoint(364, 122);
        QTest::newRow("left of the area") << QRect(-404, 50, 200, 100) << area << QPoint(0, 50);
        QTest::newRow("below the area") << QRect(10, 380, 200, 100) << area << QPoint(10, 300);
        QTest::newRow("too wide, centred off the left") << QRect(-201, 0, 1043, 100) << area << QPoint(0, 0);
        QTest::newRow("too large, anywhere") << QRect(300, 300, 1043, 499) << area << QPoint(0, 0);
        QTest::newRow("second screen") << QRect(1200, -10, 200, 100) << QRect(1280, 0, 640, 400) << QPoint(1280, 0);
    }
    void keepInArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(KeepInArea(frame, area), expected);
    }

    // A window whose content scrolls: natural where it fits; too wide, one scroll bar taller; too
    // tall, one wider; never larger than the room.
    void fittedWindowSize_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("expected");
        const QSize room(853, 600);
        QTest::newRow("fits") << QSize(800, 460) << room << QSize(800, 460);
        QTest::newRow("fits exactly") << room << room << room;
        QTest::newRow("too wide: a bar across, taller") << QSize(960, 464) << room << QSize(853, 481);
        QTest::newRow("too wide, the bar takes the last height") << QSize(960, 590) << room << QSize(853, 600);
        QTest::newRow("too tall: a bar down, wider") << QSize(700, 800) << room << QSize(717, 600);
        QTest::newRow("too tall, the bar down makes it too wide") << QSize(845, 800) << room << QSize(853, 600);
        QTest::newRow("too large both ways") << QSize(1440, 896) << QSize(512, 384) << QSize(512, 384);
        QTest::newRow("no room") << QSize(100, 100) << QSize(0, 0) << QSize(0, 0);
    }
    void fittedWindowSize()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, room);
        QFETCH(QSize, expected);
        QCOMPARE(FittedWindowSize(natural, room, 17), expected);
    }

    // The longest window within a screen's length once scaled to the screen's pixels.
    void lengthWithinScreen_data()
    {
        QTest::addColumn<int>("length");  // the screen's, in the program's pixels
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("expected");
        QTest::newRow("no scale") << 1024 << 1.0 << 1024;
        QTest::newRow("1024 pixels at 1.5: 683, a window of 682") << 683 << 1.5 << 682;
        QTest::newRow("900 pixels at 1.5: exactly 600") << 600 << 1.5 << 600;
        QTest::newRow("1280 pixels at 1.5: 853, as 1279 are; a window of 852") << 853 << 1.5 << 852;
        QTest::newRow("768 pixels at 1.25: 614, as 767 are; a window of 613") << 614 << 1.25 << 613;
        QTest::newRow("1366 pixels at 1.75: 781") << 781 << 1.75 << 780;
        QTest::newRow("scale 2: the screen may have an odd length") << 640 << 2.0 << 639;
        QTest::newRow("empty") << 0 << 1.5 << 0;
    }
    void lengthWithinScreen()
    {
        QFETCH(int, length);
        QFETCH(double, scale);
        QFETCH(int, expected);
        const int within = LengthWithinScreen(length, scale);
        QCOMPARE(within, expected);
        // Every screen that has this length in the program's pixels takes the window.
        for (int pixels = int((length - 1) * scale); pixels <= int((length + 1) * scale); ++pixels) {
            if (qRound(pixels / scale) == length)
                QVERIFY2(qRound(within * scale) <= pixels, qPrintable(QString::number(pixels)));
        }
    }

    // Every window of the program, shown by the program's own start: the login window, the main
    // window with the port dialog that its showing brings up, and the status window.
    void windowsStartInsideTheScreen()
    {
        TestFolder::writeSetup("L:DA\n");
        const Seen login = runUntilShown<LoginWindow>();
        QVERIFY(login.size.width() >= 2 * 89 && login.size.height() >= 57);
        QVERIFY2(placementFault(login.frame, area()).isEmpty(), qPrintable(placementFault(login.frame, area())));

        TestFolder::writeSetup("");
        QRect portDialog;
        ModalAnswerer answers;
        answers.then([&](QDialog* dialog) {
            portDialog = dialog->frameGeometry();
            dialog->reject();
        });
        const Seen main = runUntilShown<MainWindow>();
        // Larger than this screen: as large as the area lets it be (its content scrolls).
        QCOMPARE(main.frame.topLeft(), area().topLeft());
        QVERIFY2(placementFault(main.frame, area()).isEmpty(), qPrintable(placementFault(main.frame, area())));
        QVERIFY(!portDialog.isNull());
        QVERIFY2(placementFault(portDialog, area()).isEmpty(), qPrintable(placementFault(portDialog, area())));

        StatusWindow status;
        QRect statusFrame;
        answers.then([&](QDialog* dialog) {
            statusFrame = dialog->frameGeometry();
            FindControl<QPushButton>(status, "exitButton")->click();
        });
        status.ShowDeviceStatus(DecodeStatusText(QStringLiteral("0;0;0;66;0;0;")));
        QVERIFY(answers.waitUntilAnswered());
        QVERIFY(!statusFrame.isNull());
        // Larger than this screen too: as large as the area lets it be (a pixel less where the
        // screen's own pixels would be passed), its content scrolling.
        QVERIFY2(statusFrame.width() >= area().width() - 1 && statusFrame.height() >= area().height() - 1,
                 qPrintable(QStringLiteral("%1x%2").arg(statusFrame.width()).arg(statusFrame.height())));
        QVERIFY2(placementFault(statusFrame, area()).isEmpty(), qPrintable(placementFault(statusFrame, area())));
    }

private:
    struct Seen {
        QRect frame;
        QSize size;
    };

    // Runs the program's start until its window of this class is on the screen with no dialog over it, notes
    // where it is, and closes it.
    template <typename Window>
    Seen runUntilShown()
    {
        Seen seen;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QApplication::activeModalWidget() && !qobject_cast<Window*>(QApplication::activeModalWidget()))
                return;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* shown = qobject_cast<Window*>(window);
                // Exposed: its show steps (the port dialog of the main window) are behind it.
                if (shown && shown->windowHandle() && shown->windowHandle()->isExposed()) {
                    seen = {shown->frameGeometry(), shown->size()};
                    poll.stop();
                    shown->close();
                    return;
                }
            }
        });
        poll.start();
        const int code = RunFptool(*qApp);
        if (code != 0)
            qWarning("fptool ended with %d", code);
        return seen;
    }
};

// The screen and the scale factor are fixed before the application starts.
int main(int argc, char** argv)
{
    QTemporaryDir configFolder;
    if (!configFolder.isValid())
        qFatal("no temporary folder");
    const QString config = configFolder.filePath(QStringLiteral("screens.json"));
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("wide")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), 1280},
                             {QStringLiteral("height"), 800},
                             {QStringLiteral("logicalDpi"), 96},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), 1}};
    TestFolder::writeFile(config,
                          QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}}}).toJson());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_placement_test.moc"
