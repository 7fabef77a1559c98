#include "wire_trace.h"

#include "device/exchange.h"

#include <cstdio>

OperationWords CliOperationWords(CliCommand command)
{
    return {[command](OperationKind operation) {
                switch (operation) {
                case OperationKind::XReport: return QStringLiteral("x-report");
                case OperationKind::OperatorsReport: return QStringLiteral("operators-report");
                case OperationKind::ZReport: return QStringLiteral("z-report");
                case OperationKind::ManualTransfer: return QStringLiteral("transfer");
                case OperationKind::StatusQuery:
                    return command == CliCommand::Ports ? QStringLiteral("ports --probe") : QStringLiteral("status");
                case OperationKind::PrintReceipt: return QStringLiteral("receipt");
                case OperationKind::CloseReceipt: return QStringLiteral("close-receipt");
                case OperationKind::ReadTaxRates: return QStringLiteral("rates");
                case OperationKind::WriteTaxRates: return QStringLiteral("rates A,B,C,D");
                case OperationKind::SetClock: return QStringLiteral("clock");
                case OperationKind::FiscalMemoryReport: return QStringLiteral("fm-report");
                case OperationKind::ServiceSum: return QStringLiteral("service-sum");
                case OperationKind::ExportFigures: return QStringLiteral("export");
                }
                return QString();
            },
            {}};
}

WireTrace::WireTrace(bool writeTrace, CliCommand command) : m_writeTrace(writeTrace), m_command(command) {}

void WireTrace::attach(Link& link) const
{
    if (!link.listeners)
        link.listeners = std::make_shared<LineListeners>();
    if (m_writeTrace) {
        link.listeners->add(LineWriter(CliOperationWords(m_command), [](const QString& line) {
            std::fputs((line + u'\n').toUtf8().constData(), stderr);
            std::fflush(stderr);
        }));
    }
    link.listeners->add(WireLog(CliOperationWords(m_command)));
}
