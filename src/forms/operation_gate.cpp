#include "operation_gate.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Input that must not reach a frozen window during an operation.
bool isHeldInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    case QEvent::MouseMove:  // a drag goes with its press; a plain move only hovers
        return static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

}  // namespace

OperationGate& OperationGate::instance()
{
    static OperationGate* gate = new OperationGate;  // lives as long as the process
    return *gate;
}

void OperationGate::run(const std::function<void()>& operation)
{
    if (m_busy) {
        m_held.append({operation, {}, {}});
        return;
    }
    m_busy = true;
    m_frozen.clear();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            m_frozen.append(window);
    }
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct End {
        OperationGate* gate;
        ~End()
        {
            QApplication::restoreOverrideCursor();
            qApp->removeEventFilter(gate);
            gate->m_frozen.clear();
            gate->m_busy = false;
        }
    };
    {
        const End end{this};
        operation();
    }
    drain();
}

void OperationGate::drain()
{
    // Each held item may start an operation of its own, which drains what is left when it ends.
    while (!m_busy && !m_held.isEmpty()) {
        const Held held = m_held.takeFirst();
        if (held.operation)
            held.operation();
        else if (held.target)
            QCoreApplication::sendEvent(held.target, held.event.get());
    }
}

bool OperationGate::isFrozen(QObject* watched) const
{
    QWindow* window = qobject_cast<QWindow*>(watched);
    if (!window && watched->isWidgetType())
        window = static_cast<QWidget*>(watched)->window()->windowHandle();
    return window && m_frozen.contains(window);
}

bool OperationGate::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_busy || !isHeldInput(event) || !isFrozen(watched))
        return false;
    // The close box reaches the window's QWindow; a Close sent to a widget is the widget's own
    // closing in progress, and is let through.
    if (event->type() == QEvent::Close && !qobject_cast<QWindow*>(watched))
        return false;
    m_held.append({{}, watched, std::shared_ptr<QEvent>(event->clone())});
    return true;
}
