// What the device did, in the main window: the outcome line across the bottom, and the journal of the
// line with its button. Both listen to every operation the window starts.
#include "main_window.h"

#include "journal_window.h"
#include "operation_gate.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

const char* const kJournalCaption = QT_TRANSLATE_NOOP("MainWindow", "Дневник");
const char* const kJournalHint = QT_TRANSLATE_NOOP("MainWindow",
                                                   "Дневник на комуникацијата: секоја рамка кон уредот и од него, и "
                                                   "како заврши секоја операција. Се отвора и додека трае операција.");

// The operations without a button caption of their own (the tax-rate group's, the port dialog's probe).
const char* const kReadTaxRatesName = QT_TRANSLATE_NOOP("MainWindow", "ДДВ стапки – Од");
const char* const kWriteTaxRatesName = QT_TRANSLATE_NOOP("MainWindow", "ДДВ стапки – Во");
const char* const kPortProbeName = QT_TRANSLATE_NOOP("MainWindow", "Барај уред");

}  // namespace

void MainWindow::buildLineViews()
{
    // The strip under the banner, across the window: one line, light on the dark frame.
    m_outcomeLine = new QLabel(this);
    m_outcomeLine->setObjectName(QStringLiteral("outcomeLine"));
    m_outcomeLine->setGeometry(8, 483, 1027, 16);
    m_outcomeLine->setTextFormat(Qt::PlainText);
    m_outcomeLine->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_journalButton = new QPushButton(this);
    m_journalButton->setObjectName(QStringLiteral("journalButton"));
    m_journalButton->setGeometry(835, 444, 161, 38);
    captionLineViews();

    m_journalWindow = new JournalWindow(operationWords(), this);
    m_outcome = std::make_unique<OutcomeLine>(operationWords());
    m_lineListeners->add([this](const LineEvent& event) {
        if (const QString text = m_outcome->textAfter(event); !text.isEmpty())
            showOutcomeLine(text);
    });
    m_lineListeners->add(m_journalWindow->listener());

    // The journal takes input while an operation runs, and its button opens it then.
    OperationGate::instance().exempt(m_journalWindow);
    OperationGate::instance().exempt(m_journalButton);
    connect(m_journalButton, &QPushButton::clicked, this, &MainWindow::onJournalClicked);
}

OperationWords MainWindow::operationWords() const
{
    return {[this](OperationKind operation) { return operationName(operation); }};
}

QString MainWindow::operationName(OperationKind operation) const
{
    // A glyph button is named by its hint.
    const auto hint = [](const QToolButton* button) { return button->toolTip(); };
    switch (operation) {
    case OperationKind::XReport: return m_xReportButton->text();
    case OperationKind::OperatorsReport: return m_operatorsReportButton->text();
    case OperationKind::ZReport: return m_zReportButton->text();
    case OperationKind::ManualTransfer: return m_manualTransferButton->text();
    case OperationKind::StatusQuery: return m_statusQueryButton->text();
    case OperationKind::PortProbe: return tr(kPortProbeName);
    case OperationKind::PrintReceipt: return m_printReceiptButton->text();
    case OperationKind::CloseReceipt: return m_closeReceiptButton->text();
    case OperationKind::ReadTaxRates: return tr(kReadTaxRatesName);
    case OperationKind::WriteTaxRates: return tr(kWriteTaxRatesName);
    case OperationKind::SetClock: return hint(m_setClockButton);
    case OperationKind::FiscalMemoryReport: return hint(m_fiscalMemoryReportButton);
    case OperationKind::ServiceSum: return hint(m_serviceSumButton);
    case OperationKind::ExportFigures: return hint(m_exportButton);
    }
    return {};
}

void MainWindow::showOutcomeLine(const QString& text)
{
    m_outcomeLine->setText(text);
    m_outcomeLine->setToolTip(text);
    m_outcomeLine->setAccessibleName(text);
}

void MainWindow::captionLineViews()
{
    m_journalButton->setText(tr(kJournalCaption));
    m_journalButton->setToolTip(tr(kJournalHint));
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
