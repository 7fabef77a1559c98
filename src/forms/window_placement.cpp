#include "window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cmath>

QPoint PlaceInArea(const QSize& frameSize, const QRect& area)
{
    return QPoint(area.left() + qMax(0, (area.width() - frameSize.width()) / 2),
                  area.top() + qMax(0, (area.height() - frameSize.height()) / 2));
}

QPoint KeepInArea(const QRect& frame, const QRect& area)
{
    const auto axis = [](int start, int length, int areaStart, int areaLength) {
        if (length > areaLength)
            return areaStart;
        return qBound(areaStart, start, areaStart + areaLength - length);
    };
    return QPoint(axis(frame.x(), frame.width(), area.x(), area.width()),
                  axis(frame.y(), frame.height(), area.y(), area.height()));
}

namespace {

// Moves each window that is being shown inside its screen's available area.
class WindowKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog))
            return false;
        if (const QScreen* screen = window->screen()) {
            const QRect frame = window->frameGeometry();
            const QPoint inside = KeepInArea(frame, screen->availableGeometry());
            if (inside != frame.topLeft())
                window->move(inside);
        }
        return false;
    }
};

}  // namespace

void KeepWindowsOnScreen(QApplication& app)
{
    static QPointer<WindowKeeper> keeper;
    if (!keeper) {
        keeper = new WindowKeeper(&app);
        app.installEventFilter(keeper);
    }
}

void CenterOnScreen(QWidget* window)
{
    // move() places a top-level window by its frame; before its first showing the frame is not
    // known yet and the frame geometry is the window's own.
    if (const QScreen* screen = window->screen())
        window->move(PlaceInArea(window->frameGeometry().size(), screen->availableGeometry()));
}

QSize FittedWindowSize(const QSize& natural, const QSize& room, int scrollBarExtent)
{
    QSize size = natural;
    const bool across = size.width() > room.width();
    if (across)
        size.rheight() += scrollBarExtent;
    if (size.height() > room.height()) {
        size.rwidth() += scrollBarExtent;
        if (!across && size.width() > room.width())
            size.rheight() += scrollBarExtent;  // the width taken by the bar down makes it scroll across too
    }
    return size.boundedTo(room);
}

int LengthWithinScreen(int screenLength, qreal scale)
{
    if (scale <= 0 || screenLength <= 0)
        return qMax(0, screenLength);
    // The fewest device pixels that the screen may have for this length (the length is their number
    // divided by the scale, rounded), then the longest window that is drawn within them.
    int pixels = qMax(0, int(std::ceil((screenLength - 0.5) * scale)));
    while (qRound(pixels / scale) < screenLength)
        ++pixels;
    int length = screenLength;
    while (length > 0 && qRound(length * scale) > pixels)
        --length;
    return length;
}

QSize WindowRoom(const QWidget* window, const QSize& frame)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return {};
    const QSize area = screen->availableGeometry().size();
    const qreal scale = screen->devicePixelRatio();
    return QSize(qMax(0, LengthWithinScreen(area.width(), scale) - frame.width()),
                 qMax(0, LengthWithinScreen(area.height(), scale) - frame.height()));
}
