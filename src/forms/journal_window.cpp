#include "journal_window.h"

#include "platform/files.h"
#include "text_view.h"
#include "form_font.h"
#include "glyphs.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

JournalWindow::JournalWindow(OperationWords words, QWidget* parent)
    : QWidget(parent, Qt::Window), m_journal(std::move(words))
{
    setObjectName(QStringLiteral("journalForm"));
    setWindowTitle(tr("Дневник на комуникацијата"));
    setWindowIcon(DrawAppIcon());
    UseFormFont(this);
    resize(900, 520);

    m_droppedLabel = new QLabel(this);
    m_droppedLabel->setObjectName(QStringLiteral("journalDropped"));
    m_droppedLabel->setWordWrap(true);
    m_droppedLabel->hide();

    m_text = NewTextView(this, QStringLiteral("journalText"));

    m_noteLabel = new QLabel(this);
    m_noteLabel->setObjectName(QStringLiteral("journalNote"));
    m_reportButton = new QPushButton(tr("Извештај за уредот"), this);
    m_reportButton->setObjectName(QStringLiteral("journalReportButton"));
    m_reportButton->setToolTip(tr("Прашај го уредот за статус и стапки и покажи извештај за зачувување или праќање"));
    m_saveButton = new QPushButton(tr("Зачувај…"), this);
    m_saveButton->setObjectName(QStringLiteral("journalSaveButton"));
    m_saveButton->setToolTip(tr("Зачувај го дневникот како текстуална датотека (само за вас)"));
    m_closeButton = new QPushButton(tr("Затвори"), this);
    m_closeButton->setObjectName(QStringLiteral("journalCloseButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_noteLabel, 1);
    buttons->addWidget(m_reportButton);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_droppedLabel);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    // Enter presses the focused button, as Space does.
    for (QPushButton* button : {m_reportButton, m_saveButton, m_closeButton})
        button->setAutoDefault(true);
    connect(m_reportButton, &QPushButton::clicked, this, &JournalWindow::reportRequested);
    connect(m_saveButton, &QPushButton::clicked, this, &JournalWindow::onSaveClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    m_viewUpdate.setSingleShot(true);
    m_viewUpdate.setInterval(kViewUpdateMs);
    connect(&m_viewUpdate, &QTimer::timeout, this, [this] {
        if (isVisible())
            updateView();
    });
}

LineListeners::Listener JournalWindow::listener()
{
    // The listener may outlive the window. The QPointer turns null when the window is destroyed,
    // and later events are then ignored.
    return [window = QPointer<JournalWindow>(this)](const LineEvent& event) {
        if (!window)
            return;
        window->m_journal.take(event);
        // A timer already running is not restarted. Otherwise a steady flow of events less than
        // 100 ms apart would put off the redraw for as long as it lasted.
        if (!window->m_viewUpdate.isActive())
            window->m_viewUpdate.start();
    };
}

void JournalWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateView();
}

void JournalWindow::updateView()
{
    QScrollBar* bar = m_text->verticalScrollBar();
    // Read before the edits, because they change the bar's maximum.
    const bool atEnd = bar->value() == bar->maximum();
    QTextCursor cursor(m_text->document());
    cursor.beginEditBlock();
    // Counts the lines in the view from the members, since an empty document still has one block.
    // It is evaluated afresh at each call, so the order in which the members change below matters.
    const auto shown = [this] { return m_viewEnd - m_viewFirst + (m_viewPending ? 1 : 0); };

    if (m_viewPending) {  // the run of SYN goes on, or is over: its line is written anew
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // The line break before the removed line goes too, if a line stands before it. shown()
        // must still count the pending line here, so the flag is cleared afterwards.
        if (shown() > 1)
            cursor.deletePreviousChar();
        m_viewPending = false;
    }
    // Limited to lines the view really holds: with 0 to 99 shown and the journal starting at 250,
    // gone is 100, not 250.
    if (const qint64 gone = qMin(m_journal.firstLine(), m_viewEnd) - m_viewFirst; gone > 0) {
        cursor.movePosition(QTextCursor::Start);
        // After the last line there is no next block to move to, so removing everything selects up
        // to the end instead.
        if (gone >= shown())
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        else
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, int(gone));
        cursor.removeSelectedText();
    }
    m_viewFirst = qMax(m_viewFirst, m_journal.firstLine());
    // Skips lines that came and went between two updates; the loop below would otherwise ask the
    // journal for lines it has dropped.
    m_viewEnd = qMax(m_viewEnd, m_viewFirst);

    QStringList added;
    for (qint64 n = m_viewEnd; n < m_journal.endLine(); ++n)
        added << m_journal.line(n);
    const QString pending = m_journal.pendingLine();
    if (!pending.isEmpty())
        added << pending;
    if (!added.isEmpty()) {
        cursor.movePosition(QTextCursor::End);
        // The leading break is left out for an empty view, which would otherwise begin with a
        // blank line. m_viewEnd must still have its old value here.
        cursor.insertText((shown() > 0 ? QStringLiteral("\n") : QString()) + added.join(u'\n'));
    }
    m_viewEnd = m_journal.endLine();
    m_viewPending = !pending.isEmpty();
    cursor.endEditBlock();

    if (atEnd)
        bar->setValue(bar->maximum());
    const QString dropped =
        JournalDroppedText(m_journal.droppedOperations(), m_journal.droppedLines(), m_journal.lineLimit());
    m_droppedLabel->setText(dropped);
    m_droppedLabel->setVisible(!dropped.isEmpty());
}

QString JournalWindow::saveTo(const QString& path)
{
    // The text comes from the journal and not from the view, so lines still waiting for the timer
    // are saved as well.
    const Replacement saved = ReplaceWithOwnerOnlyFile(path, m_journal.text().toUtf8());
    return saved.ok() ? QString() : JournalSaveFailedText(path, saved.error);
}

void JournalWindow::onSaveClicked()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QStringLiteral("fptool-dnevnik-%1.txt")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    OpenSaveTextDialog(
        this, tr("Зачувај го дневникот"), QDir(folder).filePath(name), QStringLiteral("journalSaveDialog"),
        [this](const QString& path) {
            m_noteLabel->clear();
            return saveTo(path);
        },
        [this](const QString& path) { m_noteLabel->setText(JournalSavedText(path)); });
}
