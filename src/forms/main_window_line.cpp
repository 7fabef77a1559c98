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

const LanguageText kJournalCaption{"Дневник", "Journal"};
const LanguageText kJournalHint{"Дневник на комуникацијата: секоја рамка кон уредот и од него, и како заврши секоја "
                         "операција. Се отвора и додека трае операција.",
                         "Journal of the line: every frame to and from the device, and how each operation "
                         "ended. It opens while an operation runs too."};

// The operations whose buttons keep Macedonian words in English (the hints of the glyph buttons, the
// tax-rate group), named in English when the captions are.
const LanguageText kReadTaxRatesName{"ДДВ стапки – Од", "Read tax rates"};
const LanguageText kWriteTaxRatesName{"ДДВ стапки – Во", "Write tax rates"};
const LanguageText kSetClockName{"", "Set date and time"};
const LanguageText kFiscalMemoryReportName{"", "Fiscal memory report"};
const LanguageText kServiceSumName{"", "Service sum"};
const LanguageText kExportName{"", "Export to a spreadsheet"};
const LanguageText kPortProbeName{"Барај уред", "Find the device"};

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
    return {[this](OperationKind operation) { return operationName(operation); }, [this] { return m_language; }};
}

QString MainWindow::operationName(OperationKind operation) const
{
    const auto hint = [this](const QToolButton* button, const LanguageText& english) {
        return m_language == TextLanguage::English ? english.in(m_language) : button->toolTip();
    };
    switch (operation) {
    case OperationKind::XReport: return m_xReportButton->text();
    case OperationKind::OperatorsReport: return m_operatorsReportButton->text();
    case OperationKind::ZReport: return m_zReportButton->text();
    case OperationKind::ManualTransfer: return m_manualTransferButton->text();
    case OperationKind::StatusQuery: return m_statusQueryButton->text();
    case OperationKind::PortProbe: return kPortProbeName.in(m_language);
    case OperationKind::PrintReceipt: return m_printReceiptButton->text();
    case OperationKind::CloseReceipt: return m_closeReceiptButton->text();
    case OperationKind::ReadTaxRates: return kReadTaxRatesName.in(m_language);
    case OperationKind::WriteTaxRates: return kWriteTaxRatesName.in(m_language);
    case OperationKind::SetClock: return hint(m_setClockButton, kSetClockName);
    case OperationKind::FiscalMemoryReport: return hint(m_fiscalMemoryReportButton, kFiscalMemoryReportName);
    case OperationKind::ServiceSum: return hint(m_serviceSumButton, kServiceSumName);
    case OperationKind::ExportFigures: return hint(m_exportButton, kExportName);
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
    m_journalButton->setText(kJournalCaption.in(m_language));
    m_journalButton->setToolTip(kJournalHint.in(m_language));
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
