#include "controls.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QVBoxLayout>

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

int RadioGroup::itemIndex() const { return m_group->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    if (QRadioButton* button = m_items.value(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QRadioButton* button : std::as_const(m_items)) {
        m_group->removeButton(button);
        delete button;
    }
    m_items.clear();
    for (const QString& caption : items) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(m_items.size()));
        m_group->addButton(button, static_cast<int>(m_items.size()));
        layout()->addWidget(button);
        m_items.append(button);
    }
}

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
    option.text.clear();
    option.icon = QIcon();
    option.toolButtonStyle = Qt::ToolButtonTextOnly;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    QRect area = rect().adjusted(kGlyphButtonMargin, kGlyphButtonMargin, -kGlyphButtonMargin, -kGlyphButtonMargin);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const int textHeight = fontMetrics().height();
    const QSize glyphSize = iconSize();
    const int top = area.top() + (area.height() - textHeight - kGlyphButtonGap - glyphSize.height()) / 2;
    const QRect textRect(area.left(), top, area.width(), textHeight);
    painter.drawItemText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), caption,
                         QPalette::ButtonText);
    const QPixmap picture = glyph.pixmap(glyphSize, devicePixelRatioF(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QRect glyphRect(area.center().x() - glyphSize.width() / 2 + 1, textRect.bottom() + 1 + kGlyphButtonGap,
                          glyphSize.width(), glyphSize.height());
    painter.drawItemPixmap(glyphRect, Qt::AlignCenter, picture);
}

void GlyphButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QToolButton::keyPressEvent(event);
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
