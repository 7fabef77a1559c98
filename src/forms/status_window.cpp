/*
 * Shows a device's six status bytes as check boxes under a summary, in a window fitted to its
 * screen. The constructor builds the widgets once; ShowDeviceStatus() then sends each bit through
 * showBit(), fills in the error number, the origin line and the summary, and last asks
 * StatusWindowOpens() whether to come up. Byte 3 has no boxes, as its group holds the error
 * number, so the loops over the bits leave it out. Showing the window, a font change and a new
 * status in a visible window all lead to fitToScreen().
 */
#include "status_window.h"

#include "device/status_bits.h"
#include "text/status_text.h"
#include "form_font.h"
#include "glyphs.h"
#include "window_placement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int kBitRow = 16;  // the least height of a bit's row
const QSize kDesignedSize(706, 385);  // the least size of the window where its screen has room

// The colours of a bit's caption; each goes with a mark or a weight, so none is told by colour alone.
const QColor kRefusalColour(0xb0, 0x00, 0x20);
const QColor kWarningColour(0x8a, 0x53, 0x00);
const QColor kQuietColour(0x80, 0x80, 0x80);  // reserved and unused bits: they say nothing

// A check box whose caption wraps onto further lines when it does not fit the box's width; the
// indicator stays beside the first line. A narrow window (a small screen) may make it narrower than
// its caption, down to its least width.
class WrappingCheckBox : public QCheckBox {
public:
    WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
    {
        // As tall as its caption needs at the width it gets (heightForWidth), not one row at most.
        QSizePolicy policy = sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        policy.setVerticalPolicy(QSizePolicy::Preferred);
        setSizePolicy(policy);
    }

    // Makes the layouts ask heightForWidth(), so that a caption that wraps gets the rows it needs.
    bool hasHeightForWidth() const override { return true; }
    // The same gap is left above and below the text, and one row is the least. With a font 13 high
    // the gap is (16 - 13) / 2 = 1: one line needs 1 + 13 + 1 = 15 and gets 16, two lines get 1 +
    // 26 + 1 = 28.
    int heightForWidth(int width) const override
    {
        const QRect area = textArea(width);
        // The height of 100000 is only a bound that no caption reaches; the width is what makes
        // the text wrap.
        const int lines = fontMetrics().boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, text()).height();
        return qMax(kBitRow, area.top() + lines + textTop());
    }
    QSize sizeHint() const override
    {
        const QSize hint = QCheckBox::sizeHint();
        // A long caption asks for 230 at most and wraps there, so it does not widen its whole
        // column: a hint of 300 becomes 230 with the height for 230, a hint of 180 stays.
        return {qMin(hint.width(), 230), heightForWidth(qMin(hint.width(), 230))};
    }
    // The width adds up to the least width of the content, below which fitToScreen() does not
    // squeeze it. The height is one row; the real need comes from heightForWidth().
    QSize minimumSizeHint() const override { return {120, kBitRow}; }

protected:
    // Draws the indicator and the caption separately, because the caption has to wrap while the
    // indicator stays on the first row.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        QStyleOptionButton indicator = option;
        // The style places the indicator within the rectangle it is given, so it gets the first
        // row only; with the full height the mark could land between the lines.
        indicator.rect = QRect(0, 0, width(), kBitRow);
        indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &indicator, this);
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
        // textArea() returns a rectangle of no height, so the bottom is moved down here to make
        // room for all the lines.
        const QRect area = textArea(width()).adjusted(0, 0, 0, height());
        // Drawn as enabled, though the box sits in a disabled group, so that the style does not
        // grey the text; its colour is the one setCaptionColour() put in the palette.
        painter.drawItemText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette(), true, text(),
                             QPalette::WindowText);
    }

private:
    int textTop() const { return qMax(0, (kBitRow - fontMetrics().height()) / 2); }
    // Where the caption starts, in a box of this width: right of the indicator, on the first row.
    QRect textArea(int width) const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, width, kBitRow);
        const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        return QRect(contents.left(), textTop(), contents.width(), 0);
    }
};

// All three colour groups are set, because the boxes stay disabled and the Disabled colour is the
// one in effect for them.
void setCaptionColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// "2.0 Нема хартија (клиентска)"
QString numberedCaption(int byte, int bit)
{
    // The caption goes in last, so a percent sign in it cannot be taken for a place marker.
    return QStringLiteral("%1.%2 %3").arg(byte).arg(bit).arg(StatusBitCaption(byte, bit));
}

// A list as a sentence: its own end (the device's messages end in "." or "!"), else a point.
QString ended(const QString& text)
{
    return text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?') ? text : text + u'.';
}

QStringList numberedCaptions(const QList<StatusBitRef>& bits)
{
    QStringList captions;
    for (const StatusBitRef& b : bits)
        captions << numberedCaption(b.byte, b.bit);
    return captions;
}

}  // namespace

StatusWindow::StatusWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("statusForm"));
    setWindowTitle(tr("СТАТУС ОД COM ПОРТА"));
    setWindowIcon(DrawAppIcon());
    UseFormFont(this);
    setModal(true);

    // The first line, the summary and the bytes scroll inside the window where its screen is too small
    // for them (a large scale factor); the exit button stays below them, always in view.
    auto* layout = new QVBoxLayout(this);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("statusScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("statusContent"));
    auto* contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_origin = new QLabel(m_content);
    m_origin->setObjectName(QStringLiteral("originLine"));
    m_origin->setFont(FormFont(13, true));
    // The operation's name is put into this line, and plain text keeps any markup characters in it
    // as they are.
    m_origin->setTextFormat(Qt::PlainText);
    contentLayout->addWidget(m_origin);
    m_summary = new QLabel(m_content);
    m_summary->setObjectName(QStringLiteral("summaryLine"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    contentLayout->addWidget(m_summary);

    // Disabled groups: the bits cannot be changed, but they stay as readable as enabled ones.
    QPalette readable = palette();
    // Gives the disabled state the colours of the active one. The groups hand this palette to
    // their children, and showBit() then sets the caption colour of each box over it.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Base,
                                     QPalette::Button, QPalette::Window})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));

    auto* grid = new QGridLayout;
    for (int byte = 0; byte < 6; ++byte) {
        auto* group = new QGroupBox(tr("Бајт %1").arg(byte), m_content);
        group->setObjectName(QStringLiteral("statusByte%1Group").arg(byte));
        group->setPalette(readable);
        auto* bits = new QVBoxLayout(group);
        bits->setSpacing(0);
        m_groups[byte] = group;
        // Three groups to a row: byte 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
        grid->addWidget(group, byte / 3, byte % 3);
        // The group and its empty layout are already in the grid; the error number's widgets are
        // added to them after the loop.
        if (byte == 3)
            continue;
        for (int bit = 7; bit >= 0; --bit) {
            auto* box = new WrappingCheckBox(numberedCaption(byte, bit), group);
            box->setObjectName(QStringLiteral("statusByte%1Bit%2").arg(byte).arg(bit));
            bits->addWidget(box);
            m_bits[byte][bit] = box;
            // Needs the pointer stored just before. It gives every box its caption, colour and
            // tool tip before any status has come.
            showBit(byte, bit, false);
        }
        bits->addStretch();
    }
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    QGroupBox* errorGroup = m_groups[3];
    // The cast holds because the loop above gave every group a QVBoxLayout; another layout type
    // there has to be changed here too.
    auto* errorLayout = static_cast<QVBoxLayout*>(errorGroup->layout());
    auto* errorNumberTitle = new QLabel(StatusErrorNumberCaption(), errorGroup);
    errorNumberTitle->setObjectName(QStringLiteral("errorNumberTitle"));
    errorLayout->addWidget(errorNumberTitle);
    m_errorNumberText = new QPlainTextEdit(errorGroup);
    m_errorNumberText->setObjectName(QStringLiteral("errorNumberText"));
    m_errorNumberText->setFont(FormFont(13, true));
    m_errorNumberText->setReadOnly(true);
    m_errorNumberText->setMinimumSize(154, 71);
    m_errorNumberText->setMaximumHeight(90);
    m_errorNumberText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_errorNumberText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_errorNumberText->document()->setDocumentMargin(2);
    errorLayout->addWidget(m_errorNumberText);
    auto* instructionsNote = new QLabel(tr("(види инструкција за експлоатација)"), errorGroup);
    instructionsNote->setObjectName(QStringLiteral("instructionsNote"));
    instructionsNote->setWordWrap(true);
    errorLayout->addWidget(instructionsNote);
    errorLayout->addStretch();
    contentLayout->addLayout(grid);
    // Comes after the content has its layout, which QScrollArea requires for the content to be
    // visible.
    m_scrollArea->setWidget(m_content);
    // setWidget() turns the content's background filling on, so both are switched off after it,
    // and the window's own background shows through.
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    layout->addWidget(m_scrollArea);

    // Disabling a group disables all its children, so the bits cannot be clicked; the palette
    // above keeps them readable.
    for (QGroupBox* group : m_groups)
        group->setEnabled(false);

    m_exitButton = new QPushButton(tr("Излез"), this);
    m_exitButton->setObjectName(QStringLiteral("exitButton"));
    m_exitButton->setIcon(DrawGlyph(Glyph::Exit, 16));
    m_exitButton->setDefault(true);
    m_exitButton->setMinimumSize(89, 25);
    connect(m_exitButton, &QPushButton::clicked, this, &StatusWindow::onExitClicked);
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch();
    m_buttons->addWidget(m_exitButton);
    m_buttons->addStretch();
    layout->addLayout(m_buttons);
    setMaximumSize(1024, 768);
    resize(kDesignedSize);
}

void StatusWindow::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored; the size and place the user gave it are then kept.
    if (!event->spontaneous()) {
        // Fitted before it is centred, because the centre depends on the final size.
        fitToScreen();
        CenterOnScreen(this);
    }
    QDialog::showEvent(event);
}

void StatusWindow::fitToScreen()
{
    QLayout* outer = layout();
    // The inner layout is brought up to date before the outer one, so the size hints read below
    // belong to the captions just set.
    m_content->layout()->activate();
    outer->activate();
    const QMargins margins = outer->contentsMargins();
    // What the window needs around the scroll area: the margins, and the row of buttons with the
    // spacing above it.
    const QSize chrome(margins.left() + margins.right(),
                       margins.top() + margins.bottom() + outer->spacing() + m_buttons->sizeHint().height());
    const int scrollBar = m_scrollArea->verticalScrollBar()->sizeHint().width();
    // The frame the window system draws around the window; the room for the window itself is
    // smaller by that much.
    const QSize frame = frameGeometry().size() - size();
    const QSize room = WindowRoom(this, frame).boundedTo(maximumSize());
    // With no usable room known, the window keeps the size it has.
    if (room.isEmpty())
        return;
    // The content's natural width where the room allows it; in a narrower window the captions wrap,
    // and the content is as tall as it then needs (down to its least width, past which it scrolls
    // across).
    const QSize content = m_content->sizeHint();
    // With a content 900 wide, a room of 800 and chrome of 22, the width is 778 and captions wrap.
    // If the content cannot go below 420 and the room is 400, the width stays 420 and the content
    // scrolls across.
    const int width = qMax(qMin(content.width(), room.width() - chrome.width()), m_content->minimumSizeHint().width());
    // Not less than the height hint, even where the wrapped captions would need less.
    const int height = m_content->hasHeightForWidth() ? qMax(m_content->heightForWidth(width), content.height())
                                                      : content.height();
    // Still asks for the content's full width; FittedWindowSize() is given the room to bring it
    // down to. The designed size is a floor for each side: 600 by 420 becomes 706 by 420.
    const QSize natural = QSize(qMax(content.width(), m_buttons->sizeHint().width()), height) + chrome;
    resize(FittedWindowSize(natural.expandedTo(kDesignedSize), room, scrollBar));
}

// Sets every property of the box anew, so nothing of the previous status is left: a warning bit
// loses its mark, weight and colour when the next status has it clear.
void StatusWindow::showBit(int byte, int bit, bool set)
{
    QCheckBox* box = m_bits[byte][bit];
    box->setChecked(set);
    const StatusBitMeaning meaning = StatusBitMeaningOf(byte, bit);
    const bool quiet = !StatusBitSaysSomething(byte, bit);
    const bool refusal = set && meaning == StatusBitMeaning::Refusal;
    const bool warning = set && meaning == StatusBitMeaning::Warning;
    QString caption = numberedCaption(byte, bit);
    if (refusal)
        caption = QStringLiteral("✗ ") + caption;
    else if (warning)
        caption = QStringLiteral("⚠ ") + caption;
    box->setText(caption);
    // Starts from the window's font and not the box's own, which may still be bold from the status
    // before.
    QFont font = this->font();
    font.setBold(refusal || warning);
    box->setFont(font);
    // Refusal and warning count only when the bit is set, and they come before the grey: a clear
    // bit that says something has the normal text colour.
    setCaptionColour(box, refusal ? kRefusalColour : warning ? kWarningColour : quiet ? kQuietColour
                                                                                     : palette().color(QPalette::WindowText));
    QString hint;
    // The hint tells what the bit means, whether or not it is set now.
    if (quiet)
        hint = tr("Овој бит не кажува ништо: уредот го поставува секогаш или не го користи.");
    else if (meaning == StatusBitMeaning::Refusal)
        hint = tr("Одбивање или грешка: поставен, уредот не ја изврши наредбата или не може да печати.");
    else if (meaning == StatusBitMeaning::Warning)
        hint = tr("Предупредување: поставен, наредбата е извршена, но уредот бара внимание.");
    else
        hint = tr("Состојба на уредот.");
    box->setToolTip(caption + u'\n' + hint);
}

bool StatusWindowOpens(const DecodedStatus& status, StatusWindowRule rule)
{
    return rule == StatusWindowRule::Always || status.refused();
}

// The widgets are filled in before the rule is asked, so originText() and summaryText() give the
// latest status even when this returns false and the window stays hidden.
bool StatusWindow::ShowDeviceStatus(const DecodedStatus& status, StatusWindowRule rule, const QString& operation,
                                    const QTime& at)
{
    for (int byte : {0, 1, 2, 4, 5}) {
        for (int bit = 0; bit < 8; ++bit)
            showBit(byte, bit, status.bit(byte, bit));
    }
    m_errorNumberText->setPlainText(StatusErrorText(status));

    const QString time = at.toString(QStringLiteral("HH:mm:ss"));
    m_origin->setText(operation.isEmpty() ? tr("Статус, %1").arg(time) : tr("Статус по „%1“, %2").arg(operation, time));
    QStringList summary;
    QStringList refusals = numberedCaptions(status.setBits(StatusBitMeaning::Refusal));
    // The error number joins the refusal bits in one line, parted by "; ". Its text may bring its
    // own full stop, and ended() then adds no second one.
    if (status.errorNumber() != 0)
        refusals << tr("грешка %1").arg(StatusErrorText(status));
    if (!refusals.isEmpty())
        summary << ended(tr("Одбиено или грешка: %1").arg(refusals.join(QStringLiteral("; "))));
    if (const QStringList warnings = numberedCaptions(status.setBits(StatusBitMeaning::Warning)); !warnings.isEmpty())
        summary << ended(tr("Предупредувања: %1").arg(warnings.join(QStringLiteral("; "))));
    // Reached with no refusal, no error number and no warning: the summary says so rather than
    // stay blank.
    if (summary.isEmpty())
        summary << tr("Уредот не пријави ниту одбивање или грешка, ниту предупредување.");
    m_summary->setText(summary.join(u'\n'));

    if (!StatusWindowOpens(status, rule))
        return false;
    if (isVisible()) {
        fitToScreen();  // shown already: the new content fitted (a hidden window is fitted as it shows)
        raise();
        activateWindow();
    } else {
        // Set while the window is hidden, since Qt applies a changed modality only at the next
        // show. show() returns at once, so the caller goes on while the window is open.
        setWindowModality(Qt::ApplicationModal);
        show();
    }
    return true;
}

QString StatusWindow::originText() const { return m_origin->text(); }

QString StatusWindow::summaryText() const { return m_summary->text(); }

void StatusWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A font change can arrive while the constructor is still at work; the exit button is the last
    // widget it makes, so once that is set the boxes exist.
    if (event->type() == QEvent::FontChange && m_exitButton) {
        // The bits' captions wrap anew in the new font.
        for (int byte : {0, 1, 2, 4, 5}) {
            for (QCheckBox* box : m_bits[byte]) {
                // showBit() gave each box a font of its own, so the window's new font does not
                // simply pass down to it. It is set here again, and only the weight that marks a
                // refusal or a warning is carried over.
                QFont font = this->font();
                font.setBold(box->font().bold());
                box->setFont(font);
            }
        }
        // A hidden window needs no fitting now, as showEvent() does it when the window comes up.
        if (isVisible())
            fitToScreen();
    }
}

void StatusWindow::onExitClicked() { reject(); }  // hides the window: finished()
