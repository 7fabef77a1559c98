#include "widgets.h"

#include <QScreen>

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressDialog>
#include <QRadioButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kFocusFrame = 3;  // room around the exit picture for its focus frame

}  // namespace

ClickableImage::ClickableImage(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ClickableImage::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    updateGeometry();
    update();
}

QSize ClickableImage::sizeHint() const
{
    const QSize picture = m_pixmap.isNull() ? QSize(16, 16) : m_pixmap.deviceIndependentSize().toSize();
    return picture + QSize(2 * kFocusFrame, 2 * kFocusFrame);
}

void ClickableImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize picture = m_pixmap.deviceIndependentSize().toSize();
    const QPoint topLeft((width() - picture.width()) / 2 + (isDown() ? 1 : 0),
                         (height() - picture.height()) / 2 + (isDown() ? 1 : 0));
    if (!isEnabled())
        painter.setOpacity(0.35);  // busy while an operation runs
    painter.drawPixmap(topLeft, m_pixmap);
    painter.setOpacity(1.0);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

void ClickableImage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

RadioGroup::RadioGroup(QWidget* parent) : RadioGroup(QString(), parent) {}

RadioGroup::RadioGroup(const QString& title, QWidget* parent) : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 4, 6, 4);
    layout->setSpacing(0);
}

// Ids are the zero-based positions given out in setItems(), so the checked id is the index; with
// nothing checked it is -1.
int RadioGroup::itemIndex() const { return m_group->checkedId(); }

// An index outside the list, such as -1, yields a null button from value() and clears the
// selection instead.
void RadioGroup::setItemIndex(int index)
{
    if (QRadioButton* button = m_items.value(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = m_group->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that one call and then restored.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

// Replaces the whole list. The old selection goes with the old buttons, so itemIndex() is -1 until
// a new item is chosen.
void RadioGroup::setItems(const QStringList& items)
{
    for (QRadioButton* button : std::as_const(m_items)) {
        m_group->removeButton(button);
        // Deleted at once rather than through deleteLater(), so setItems() must not run from a
        // signal sent by one of these buttons.
        delete button;
    }
    m_items.clear();
    for (const QString& caption : items) {
        auto* button = new QRadioButton(caption, this);
        // Read before the append, the list size is the new button's index: the first item of a
        // group named "RadioGroup2" becomes "RadioGroup2_0". The group's own objectName has to be
        // set before this call.
        button->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(m_items.size()));
        m_group->addButton(button, static_cast<int>(m_items.size()));
        layout()->addWidget(button);
        m_items.append(button);
    }
}

// Changes only the text, so the selection survives; an index outside the list is ignored.
void RadioGroup::setItemCaption(int index, const QString& caption)
{
    if (QRadioButton* button = m_items.value(index))
        button->setText(caption);
}

GlyphButton::GlyphButton(QWidget* parent) : QToolButton(parent)
{
    setIconSize(QSize(24, 24));
    setFocusPolicy(Qt::StrongFocus);
}

GlyphButton::GlyphButton(const QString& caption, const QIcon& glyph, QWidget* parent) : GlyphButton(parent)
{
    setText(caption);
    setIcon(glyph);
}

namespace {

constexpr int kGlyphButtonMargin = 4;
constexpr int kGlyphButtonGap = 4;  // between the caption and the glyph

}  // namespace

// Room for the caption above the icon, with four margins in each direction: two are the inset used
// in paintEvent(), two are slack. With a 15 px font and a 24 px icon the height is 15 + 4 + 24 +
// 16 = 59.
QSize GlyphButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int width = qMax(metrics.horizontalAdvance(text()), iconSize().width()) + 4 * kGlyphButtonMargin;
    const int height = metrics.height() + kGlyphButtonGap + iconSize().height() + 4 * kGlyphButtonMargin;
    return QSize(width, height);
}

void GlyphButton::paintEvent(QPaintEvent*)
{
    // The style draws the button itself; the caption goes on top and the glyph under it.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    const QIcon glyph = option.icon;
    // Caption and glyph were copied above; emptying them here makes the style paint just the
    // button's background and frame, otherwise both would appear twice.
    option.text.clear();
    option.icon = QIcon();
    option.toolButtonStyle = Qt::ToolButtonTextOnly;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    QRect area = rect().adjusted(kGlyphButtonMargin, kGlyphButtonMargin, -kGlyphButtonMargin, -kGlyphButtonMargin);
    // While the button is down, the content moves by the style's own press offset, so it follows
    // the frame.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const int textHeight = fontMetrics().height();
    const QSize glyphSize = iconSize();
    // Centres caption, gap and glyph as one block. At height 59 the area is 51 high and the block
    // 15 + 4 + 24 = 43, so it starts 4 px below the area's top.
    const int top = area.top() + (area.height() - textHeight - kGlyphButtonGap - glyphSize.height()) / 2;
    const QRect textRect(area.left(), top, area.width(), textHeight);
    painter.drawItemText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), caption,
                         QPalette::ButtonText);
    const QPixmap picture = glyph.pixmap(glyphSize, devicePixelRatioF(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // The integer centre of an even width falls left of the true middle, hence the + 1: an area
    // from 4 to 43 has centre 23, and a 24 px glyph starts at 12, leaving 8 px on both sides.
    // bottom() is the last row inside the text, so the next free row is one more.
    const QRect glyphRect(area.center().x() - glyphSize.width() / 2 + 1, textRect.bottom() + 1 + kGlyphButtonGap,
                          glyphSize.width(), glyphSize.height());
    painter.drawItemPixmap(glyphRect, Qt::AlignCenter, picture);
}

void GlyphButton::keyPressEvent(QKeyEvent* event)
{
    // Handled here without the base class, so the key presses this button and does not travel on
    // to a dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QToolButton::keyPressEvent(event);
}

namespace {

QPen pen(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its scale, pen and brush set on the painter, so a caller that goes on drawing must save
// and restore around it. At s = 48 one grid unit is 2 px, and pen widths grow with it.
void paintGlyph(QPainter& p, Glyph glyph, qreal s)
{
    const qreal u = s / 24.0;  // drawn on a 24-unit grid
    p.scale(u, u);
    switch (glyph) {
    case Glyph::Enter:  // a green tick
        p.setPen(pen(QColor(0x1e, 0x8e, 0x3e), 3.5));
        p.drawPolyline(QPolygonF({QPointF(4, 13), QPointF(10, 19), QPointF(20, 5)}));
        break;
    case Glyph::Exit:  // a door with an arrow leaving it
        p.setPen(pen(QColor(0x60, 0x60, 0x60), 2));
        p.drawRect(QRectF(3, 3, 11, 18));
        p.setPen(pen(QColor(0xc6, 0x28, 0x28), 2.5));
        p.drawLine(QPointF(9, 12), QPointF(21, 12));
        p.drawPolyline(QPolygonF({QPointF(17, 8), QPointF(21, 12), QPointF(17, 16)}));
        break;
    case Glyph::Print:  // a printer with a sheet
        p.setPen(pen(QColor(0x33, 0x33, 0x33), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(QColor(0x5b, 0x6b, 0x7d));
        p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 15, 10, 7));
        p.drawLine(QPointF(9, 18), QPointF(15, 18));
        break;
    case Glyph::Clock:
        p.setPen(pen(QColor(0x1f, 0x4e, 0x8c), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawLine(QPointF(12, 12), QPointF(12, 6.5));
        p.drawLine(QPointF(12, 12), QPointF(16, 14));
        break;
    case Glyph::Sheet:  // a green grid
        p.setPen(pen(QColor(0x1d, 0x6f, 0x42), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 4, 18, 16));
        p.fillRect(QRectF(3, 4, 18, 4), QColor(0x1d, 0x6f, 0x42));
        for (qreal y : {12.0, 16.0})
            p.drawLine(QPointF(3, y), QPointF(21, y));
        for (qreal x : {9.0, 15.0})
            p.drawLine(QPointF(x, 8), QPointF(x, 20));
        break;
    case Glyph::Money:  // two coins
        p.setPen(pen(QColor(0x8a, 0x6d, 0x00), 1.5));
        p.setBrush(QColor(0xf2, 0xc2, 0x2e));
        p.drawEllipse(QRectF(2, 8, 13, 13));
        // The second coin is filled over the first, which puts it in front.
        p.drawEllipse(QRectF(9, 3, 13, 13));
        p.drawLine(QPointF(15.5, 6.5), QPointF(15.5, 12.5));
        break;
    case Glyph::Receipt:  // a slip with lines and a torn bottom
        p.setPen(pen(QColor(0x33, 0x33, 0x33), 1.5));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(19, 2), QPointF(19, 21), QPointF(16.5, 19), QPointF(14, 21),
                                 QPointF(11.5, 19), QPointF(9, 21), QPointF(7, 19), QPointF(5, 21)}));
        for (qreal y : {6.0, 10.0, 14.0})
            p.drawLine(QPointF(8, y), QPointF(16, y));
        break;
    }
}

}  // namespace

// Holds two renderings for one logical size: for size 24, pixmaps of 24 and 48 px, the larger one
// for high-density screens.
QIcon DrawGlyph(Glyph glyph, int size)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(size * scale, size * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        paintGlyph(p, glyph, size * scale);
        p.end();
        // Set after painting, because a painter on a pixmap with ratio 2 would already scale its
        // coordinates, and the glyph would come out twice too large.
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap DrawExitPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, size - 4, size - 4);
    QRadialGradient fill(r.center() - QPointF(size / 6.0, size / 6.0), size * 0.7);
    fill.setColorAt(0, QColor(0xf2, 0x6b, 0x5b));
    fill.setColorAt(1, QColor(0xa3, 0x1d, 0x1d));
    p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), 2));
    p.setBrush(fill);
    p.drawEllipse(r);
    // the power sign
    const qreal c = size / 2.0, rad = size * 0.22;
    p.setPen(pen(Qt::white, size / 12.0));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: from 120° over
    // 300° to 60°, leaving a 60° gap at the top for the vertical stroke.
    p.drawArc(QRectF(c - rad, c - rad + 2, 2 * rad, 2 * rad), 120 * 16, 300 * 16);
    p.drawLine(QPointF(c, c - rad - 2), QPointF(c, c));
    return pixmap;
}

QIcon DrawAppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        paintGlyph(p, Glyph::Receipt, size);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QFont FormFont(int pixelSize, bool bold)
{
    // Where "MS Sans Serif" is missing, a narrow sans face keeps the captions within the designed sizes.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                                    QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void UseFormFont(QWidget* window)
{
    // Also the application's font: widgets under a style sheet take the application font, not
    // their window's.
    const QFont font = FormFont();
    // Setting the application font notifies its widgets, so it is skipped when nothing would
    // change, as for a second window.
    if (QApplication::font() != font)
        QApplication::setFont(font);
    window->setFont(font);
}

// Centres a frame in the area: 400 x 300 in 1920 x 1040 at the origin gives (760, 370). A frame
// larger than the area starts at its left or top edge, so the title bar stays reachable.
QPoint PlaceInArea(const QSize& frameSize, const QRect& area)
{
    return QPoint(area.left() + qMax(0, (area.width() - frameSize.width()) / 2),
                  area.top() + qMax(0, (area.height() - frameSize.height()) / 2));
}

QPoint KeepInArea(const QRect& frame, const QRect& area)
{
    const auto axis = [](int start, int length, int areaStart, int areaLength) {
        // Must come first: qBound() needs a lower limit no greater than the upper one. Otherwise
        // the start is clamped, so a length of 400 at 1700 in an area of 1920 moves to 1520.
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
        // Installed on the application, the filter sees events of all its objects, so type and
        // widget checks come before the cast. It returns false on every path: the event is
        // watched, not consumed.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        // Child widgets get show events too, and popups, tooltips and the like are placed by their
        // owners; just ordinary windows and dialogs are moved.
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
    // The pointer turns null when the application object deletes its keeper, so repeated calls
    // install one filter, while a later application object would get a new one.
    if (!keeper) {
        keeper = new WindowKeeper(&app);
        app.installEventFilter(keeper);
    }
}

// Uses the size the window has at the time of the call, so it belongs after the window has been
// sized.
void CenterOnScreen(QWidget* window)
{
    // move() places a top-level window by its frame; before its first showing the frame is not
    // known yet and the frame geometry is the window's own.
    if (const QScreen* screen = window->screen())
        window->move(PlaceInArea(window->frameGeometry().size(), screen->availableGeometry()));
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setWholeText(const QString& text)
{
    setText(text);
    setToolTip(text);
    setAccessibleDescription(text);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QSize ElidedLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize ElidedLabel::minimumSizeHint() const
{
    // The height of one line; the width of the ellipsis alone (a minimum width set on it counts).
    const QSize line = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right(), line.height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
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

void ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    // Blocks in a nested event loop until the box is closed, which is why the box can live on the
    // stack.
    box.exec();
}

void ShowError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

void PrepareProgressDialog(QProgressDialog& dialog, const QString& title)
{
    dialog.setWindowTitle(title);
    dialog.setCancelButtonText(QCoreApplication::translate("ProgressDialog", "Откажи"));
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.setWindowModality(Qt::ApplicationModal);
}
