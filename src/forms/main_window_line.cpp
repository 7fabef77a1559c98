// What the device did, in the main window: the outcome line across the bottom, and the journal of the
// line with its button. Both listen to every operation the window starts.
#include "main_window.h"

#include "journal_window.h"
#include "about_box.h"
#include "operation_gate.h"
#include "ui_main_window.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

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
        if (const QString text = m_outcome->textAfter(event); !text.isEmpty())
            showOutcomeLine(text);
    });
    m_lineListeners->add(m_journalWindow->listener());

    // The journal takes input while an operation runs, and its button opens it then.
    OperationGate::instance().exempt(m_journalWindow);
    OperationGate::instance().exempt(m_ui->journalButton);
    connect(m_ui->journalButton, &QPushButton::clicked, this, &MainWindow::onJournalClicked);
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

void MainWindow::onJournalClicked()
{
    m_journalWindow->show();
    m_journalWindow->raise();
    m_journalWindow->activateWindow();
}

void MainWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())  // closed, not minimised: the journal goes with it
        m_journalWindow->hide();
}

void MainWindow::onAboutClicked()
{
    ShowAboutBox(this, m_settings);
}
