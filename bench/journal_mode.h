#pragma once
// The benchmarks' second mode: fptool's journal window open (offscreen unless a platform is asked
// for) and listening to every operation, as a technician keeps it open while the device works.
#include <QByteArray>
#include <QtGlobal>

#include <memory>

#include "device/exchange.h"
#include "forms/journal_window.h"

// Before the QApplication: the windows of the benchmark need no display.
inline void UseOffscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

class JournalMode {
public:
    JournalMode() : m_window(OperationWords{[](OperationKind operation) { return QStringLiteral("operation %1").arg(int(operation)); }})
    {
        m_window.show();
    }

    // The link with the journal listening to it.
    Link listening(Link link)
    {
        link.listeners = std::make_shared<LineListeners>();
        link.listeners->add(m_window.listener());
        return link;
    }

    const LineJournal& journal() const { return m_window.journal(); }

private:
    JournalWindow m_window;
};
