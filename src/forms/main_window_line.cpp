// What the device did, in the main window: the outcome line across the bottom, and the journal of the
// line with its button. Both listen to every operation the window starts.
#include "main_window.h"

#include "journal_window.h"
#include "about_box.h"
#include "operation_gate.h"
#include "ui_main_window.h"

#include "report_window.h"
#include "device/operation_runner.h"
#include "settings/daily_journal.h"
#include "settings/report_facts.h"

#include <QApplication>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdio>

namespace {

// A button's caption as the user reads it: without the mark of its mnemonic.
QString captionOf(const QAbstractButton* button)
{
    QString caption = button->text();
    caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return caption;
}

}  // namespace

void MainWindow::buildLineViews()
{
    m_journalWindow = new JournalWindow(operationWords(), this);
    m_outcome = std::make_unique<OutcomeLine>(operationWords());
    m_lineListeners->add([this](const LineEvent& event) {
        QString text = m_outcome->textAfter(event);
        if (event.kind == LineEvent::Kind::OperationStarted)
            m_lineBusy = true;
        if (event.kind == LineEvent::Kind::OperationEnded) {
            m_lineBusy = false;
            if (!m_outcomeNote.isEmpty() && !text.isEmpty())
                text += QStringLiteral("  ") + m_outcomeNote;
            m_outcomeNote.clear();
        }
        if (!text.isEmpty())
            showOutcomeLine(text);
    });
    m_lineListeners->add(m_journalWindow->listener());
    // The day's journal in the per-user state folder: one that cannot be written is said once, in
    // the outcome line and on stderr, and the operations go on.
    m_dailyJournal = std::make_unique<DailyJournal>();
    m_dailyJournal->onProblem([window = QPointer<MainWindow>(this)](const QString& problem) {
        std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
        QMetaObject::invokeMethod(qApp, [window, problem] {
            if (window)
                window->noteInOutcomeLine(problem);
        });
    });
    m_lineListeners->add(m_dailyJournal->listener(operationWords()));

    // The journal takes input while an operation runs, and its button opens it then.
    OperationGate::instance().exempt(m_journalWindow);
    OperationGate::instance().exempt(m_ui->journalButton);
    connect(m_ui->journalButton, &QPushButton::clicked, this, &MainWindow::onJournalClicked);
    connect(m_journalWindow, &JournalWindow::reportRequested, this, &MainWindow::onDeviceReportRequested);
}

OperationWords MainWindow::operationWords() const
{
    return {[this](OperationKind operation) { return operationName(operation); }};
}

QString MainWindow::operationName(OperationKind operation) const
{
    switch (operation) {
    case OperationKind::XReport: return captionOf(m_ui->xReportButton);
    case OperationKind::OperatorsReport: return captionOf(m_ui->operatorsReportButton);
    case OperationKind::ZReport: return captionOf(m_ui->zReportButton);
    case OperationKind::ManualTransfer: return captionOf(m_ui->manualTransferButton);
    case OperationKind::StatusQuery: return captionOf(m_ui->statusQueryButton);
    case OperationKind::PortProbe: return tr("Барај уред");
    case OperationKind::PrintReceipt: return captionOf(m_ui->printReceiptButton);
    case OperationKind::CloseReceipt: return captionOf(m_ui->closeReceiptButton);
    case OperationKind::ReadTaxRates: return tr("ДДВ стапки – Од");
    case OperationKind::WriteTaxRates: return tr("ДДВ стапки – Во");
    case OperationKind::SetClock: return m_ui->setClockButton->toolTip();
    case OperationKind::FiscalMemoryReport: return m_ui->fiscalMemoryReportButton->toolTip();
    case OperationKind::ServiceSum: return m_ui->serviceSumButton->toolTip();
    case OperationKind::ExportFigures: return m_ui->exportButton->toolTip();
    }
    return {};
}

void MainWindow::showOutcomeLine(const QString& text)
{
    m_ui->outcomeLine->setText(text);
    m_ui->outcomeLine->setToolTip(text);
    m_ui->outcomeLine->setAccessibleName(text);
}

void MainWindow::noteInOutcomeLine(const QString& note)
{
    if (m_lineBusy) {
        m_outcomeNote = note;
        return;
    }
    const QString now = m_ui->outcomeLine->text();
    showOutcomeLine(now.isEmpty() ? note : now + QStringLiteral("  ") + note);
}

void MainWindow::onJournalClicked()
{
    m_journalWindow->show();
    m_journalWindow->raise();
    m_journalWindow->activateWindow();
}

void MainWindow::onDeviceReportRequested()
{
    operate([this] {
        // The two queries run on the runner's worker; their lines reach the journals on this thread
        // before the end, so the journal is read then, with them in it.
        m_runner->run<DeviceReport>(
            link(),
            [this](const OperationJob& job) {
                ReportSources sources;
                sources.port = job.link().address;
                sources.listeners = job.link().listeners;
                return GatherDeviceReport(sources, m_settings);
            },
            [this](const DeviceReport& gathered) {
                DeviceReport report = gathered;
                AddJournalLines(&report, reportJournalLines(DeviceReport::kJournalLines), m_settings);
                if (!m_reportWindow)
                    m_reportWindow = new ReportWindow(this);
                m_reportWindow->setReport(report);
                m_reportWindow->show();
                m_reportWindow->raise();
                m_reportWindow->activateWindow();
            });
    });
}

QStringList MainWindow::reportJournalLines(int count) const
{
    // The day's journal, with the runs before this one; this run's journal when that cannot be written.
    if (m_dailyJournal->problem().isEmpty())
        return LastJournalLines(m_dailyJournal->folder(), count);
    const LineJournal& journal = m_journalWindow->journal();
    QStringList lines;
    for (qint64 n = qMax(journal.firstLine(), journal.endLine() - count); n < journal.endLine(); ++n)
        lines << journal.line(n);
    return lines;
}

void MainWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {  // closed, not minimised: the journal and the report go with it
        m_journalWindow->hide();
        if (m_reportWindow)
            m_reportWindow->hide();
    }
}

void MainWindow::onAboutClicked()
{
    ShowAboutBox(this, m_settings);
}
