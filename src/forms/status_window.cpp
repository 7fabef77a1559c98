#include "status_window.h"

#include "device/status_bits.h"
#include "text/status_text.h"
#include "widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kGroupLeft[3] = {16, 216, 472};
constexpr int kGroupWidth[3] = {185, 241, 225};
constexpr int kGroupTop[2] = {16, 184};
constexpr int kGroupHeight = 153;
constexpr int kBitPitch = 16;
constexpr int kFirstBitTop = 20;
constexpr int kGroupBottomMargin = 5;
constexpr int kGroupGap = 15;  // between the two rows of groups, and above the button

// A check box whose caption wraps onto further lines when it does not fit the box's width; the
// indicator stays beside the first line.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const QRect area = textArea(width);
        const int lines = fontMetrics().boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, text()).height();
        return qMax(kBitPitch, area.top() + lines + textTop());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        QStyleOptionButton indicator = option;
        indicator.rect = QRect(0, 0, width(), kBitPitch);
        indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &indicator, this);
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
        const QRect area = textArea(width()).adjusted(0, 0, 0, height());
        painter.drawItemText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette(), isEnabled(), text(),
                             QPalette::WindowText);
    }

private:
    int textTop() const { return qMax(0, (kBitPitch - fontMetrics().height()) / 2); }
    // Where the caption starts, in a box of this width: right of the indicator, on the first row.
    QRect textArea(int width) const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, width, kBitPitch);
        const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        return QRect(contents.left(), textTop(), contents.width(), 0);
    }
};

}  // namespace

StatusWindow::StatusWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("statusForm"));
    setWindowTitle(tr("СТАТУС ОД COM ПОРТА"));
    setWindowIcon(DrawAppIcon());
    UseFormFont(this);
    setModal(true);
    setFixedSize(706, 385);

    // Disabled groups: the bits cannot be changed, but they stay as readable as enabled ones.
    QPalette readable = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Base,
                                     QPalette::Button, QPalette::Window})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));

    for (int byte = 0; byte < 6; ++byte) {
        auto* group = new QGroupBox(tr("Бајт %1").arg(byte), this);
        group->setObjectName(QStringLiteral("GroupBox%1").arg(byte + 1));
        group->setGeometry(kGroupLeft[byte % 3], kGroupTop[byte / 3], kGroupWidth[byte % 3], kGroupHeight);
        group->setPalette(readable);
        m_groups[byte] = group;
        if (byte == 3)
            continue;
        for (int bit = 7; bit >= 0; --bit) {
            auto* box = new WrappingCheckBox(StatusBitCaption(byte, bit), group);
            box->setObjectName(QStringLiteral("b%1%2").arg(byte).arg(bit));
            box->setToolTip(box->text());
            m_bits[byte][bit] = box;
        }
    }

    QGroupBox* errorGroup = m_groups[3];
    auto* errorNumberTitle = new QLabel(StatusErrorNumberCaption(), errorGroup);
    errorNumberTitle->setObjectName(QStringLiteral("Label1"));
    errorNumberTitle->setGeometry(12, 20, 165, 16);
    m_errorNumberText = new QPlainTextEdit(errorGroup);
    m_errorNumberText->setObjectName(QStringLiteral("b3"));
    m_errorNumberText->setGeometry(15, 38, 154, 71);
    m_errorNumberText->setFont(FormFont(13, true));
    m_errorNumberText->setReadOnly(true);
    m_errorNumberText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_errorNumberText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_errorNumberText->document()->setDocumentMargin(2);
    auto* instructionsNote = new QLabel(tr("(види инструкција за експлоатација)"), errorGroup);
    instructionsNote->setObjectName(QStringLiteral("Label2"));
    instructionsNote->setGeometry(12, 112, 165, 34);
    instructionsNote->setWordWrap(true);

    for (QGroupBox* group : m_groups)
        group->setEnabled(false);

    m_exitButton = new QPushButton(tr("Излез"), this);
    m_exitButton->setObjectName(QStringLiteral("BitBtn1"));
    m_exitButton->setGeometry(296, 352, 89, 25);
    m_exitButton->setIcon(DrawGlyph(Glyph::Exit, 16));
    m_exitButton->setDefault(true);
    connect(m_exitButton, &QPushButton::clicked, this, &StatusWindow::onExitClicked);
    layoutBits();
}

void StatusWindow::layoutBits()
{
    int contentBottom[2] = {kFirstBitTop + 8 * kBitPitch, kFirstBitTop + 8 * kBitPitch};
    for (int byte : {0, 1, 2, 4, 5}) {
        const int width = kGroupWidth[byte % 3] - 12;
        int y = kFirstBitTop;
        for (int bit = 7; bit >= 0; --bit) {
            QCheckBox* box = m_bits[byte][bit];
            const int height = qMax(kBitPitch, box->heightForWidth(width));
            box->setGeometry(8, y, width, height);
            y += height;
        }
        contentBottom[byte / 3] = qMax(contentBottom[byte / 3], y);
    }
    const int heights[2] = {qMax(kGroupHeight, contentBottom[0] + kGroupBottomMargin),
                            qMax(kGroupHeight, contentBottom[1] + kGroupBottomMargin)};
    const int tops[2] = {kGroupTop[0], qMax(kGroupTop[1], kGroupTop[0] + heights[0] + kGroupGap)};
    for (int byte = 0; byte < 6; ++byte)
        m_groups[byte]->setGeometry(kGroupLeft[byte % 3], tops[byte / 3], kGroupWidth[byte % 3], heights[byte / 3]);
    const int buttonTop = qMax(352, tops[1] + heights[1] + kGroupGap);
    m_exitButton->move(296, buttonTop);
    setFixedSize(706, qMax(385, buttonTop + 33));
}

void StatusWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_exitButton)
        layoutBits();  // the captions' widths changed with the font
}

void StatusWindow::ShowDeviceStatus(const DecodedStatus& status, StatusWindowRule rule)
{
    for (int byte : {0, 1, 2, 4, 5}) {
        for (int bit = 0; bit < 8; ++bit)
            m_bits[byte][bit]->setChecked(status.bit(byte, bit));
    }
    m_errorNumberText->setPlainText(StatusErrorText(status));
    if (StatusWindowOpens(status, rule)) {
        CenterOnScreen(this);
        exec();
    }
}

void StatusWindow::onExitClicked() { reject(); }  // hides the window and ends its modal loop
