/*
 * Connects the operations run on a link to the places where their lines are written. attach() adds
 * the listeners to the link: one for stderr when the trace is wanted, one for the log and one for
 * the daily journal. All of them get their operation names from CliOperationWords(), so an
 * operation is called the same everywhere.
 */
#include "wire_trace.h"

#include "device/exchange.h"
#include "platform/terminal.h"

#include <cstdio>

OperationWords CliOperationWords()
{
    return {[](OperationKind operation) {
                switch (operation) {
                case OperationKind::XReport: return QStringLiteral("x-report");
                case OperationKind::OperatorsReport: return QStringLiteral("operators-report");
                case OperationKind::ZReport: return QStringLiteral("z-report");
                case OperationKind::ManualTransfer: return QStringLiteral("transfer");
                case OperationKind::StatusQuery: return QStringLiteral("status");
                case OperationKind::PortProbe: return QStringLiteral("ports --probe");
                case OperationKind::PrintReceipt: return QStringLiteral("receipt");
                case OperationKind::CloseReceipt: return QStringLiteral("close-receipt");
                case OperationKind::ReadTaxRates: return QStringLiteral("rates");
                case OperationKind::WriteTaxRates: return QStringLiteral("rates A,B,C,D");
                case OperationKind::SetClock: return QStringLiteral("clock");
                case OperationKind::FiscalMemoryReport: return QStringLiteral("fm-report");
                case OperationKind::ServiceSum: return QStringLiteral("service-sum");
                case OperationKind::ExportFigures: return QStringLiteral("export");
                }
                // Reached only by a value that none of the cases names; it gets an empty name.
                return QString();
            }};
}

WireTrace::WireTrace(bool writeTrace) : m_writeTrace(writeTrace)
{
    // Set before attach() can hand out a journal listener, so a problem in the first operation is
    // already reported.
    m_journal.onProblem([](const QString& problem) {
        std::fputs((problem + u'\n').toUtf8().constData(), stderr);
        std::fflush(stderr);
    });
}

void WireTrace::attach(Link& link) const
{
    // Listeners the link already has are kept, and these are added to them.
    if (!link.listeners)
        link.listeners = std::make_shared<LineListeners>();
    if (m_writeTrace) {
        link.listeners->add(LineWriter(CliOperationWords(), [](const QString& line) {
            WriteText(stderr, line + u'\n');
        }));
    }
    link.listeners->add(WireLog(CliOperationWords()));
    link.listeners->add(m_journal.listener(CliOperationWords()));
}
