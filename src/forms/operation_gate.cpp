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

// The widget of a top-level window.
QWidget* widgetOf(QWindow* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

// A click gives the focus to the first widget from the one clicked upwards that takes the focus by
// click, as the toolkit does for a press that comes from the window system.
void focusAsAClickWould(QWidget* clicked)
{
    for (QWidget* w = clicked; w && !w->isWindow(); w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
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
    m_passing = false;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !isExempt(widgetOf(window)))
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
        if (held.operation) {
            held.operation();
        } else if (held.target) {
            if (held.event->type() == QEvent::MouseButtonPress && held.target->isWidgetType())
                focusAsAClickWould(static_cast<QWidget*>(held.target.data()));
            QCoreApplication::sendEvent(held.target, held.event.get());
        }
    }
}

void OperationGate::exempt(QWidget* widget)
{
    m_exempt.removeAll(nullptr);
    if (widget && !m_exempt.contains(widget))
        m_exempt.append(widget);
}

bool OperationGate::isExempt(const QWidget* widget) const
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (m_exempt.contains(w))
            return true;
    }
    return false;
}

bool OperationGate::passesMouse(QWindow* window, QMouseEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        QWidget* top = widgetOf(window);
        m_passing = top && !m_pressed && isExempt(top->childAt(event->position().toPoint()));
    }
    const bool passes = m_passing;
    if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
        m_passing = false;
    return passes;
}

bool OperationGate::isFrozen(QObject* watched) const
{
    QWindow* window = qobject_cast<QWindow*>(watched);
    if (!window && watched->isWidgetType())
        window = static_cast<QWidget*>(watched)->window()->windowHandle();
    return window && m_frozen.contains(window);
}

// A mouse event for a window, as the widget under it (or the one that took the press) gets it.
// Replayed later straight to that widget: the window's own press and grab bookkeeping has moved on
// by then, so the event is aimed now, while the window looks as the user saw it.
bool OperationGate::holdMouse(QWindow* window, QMouseEvent* event)
{
    QWidget* top = widgetOf(window);
    if (!top)
        return false;
    const QPoint inTop = event->position().toPoint();
    QWidget* under = top->childAt(inTop);
    if (!under)
        under = top;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        m_pressed = under;
    QWidget* target = event->type() != QEvent::MouseButtonPress && m_pressed ? m_pressed.data() : under;
    if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
        m_pressed = nullptr;
    const QPointF local = target->mapFrom(top, event->position());
    auto* aimed = new QMouseEvent(event->type(), local, event->scenePosition(), event->globalPosition(),
                                  event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    aimed->setTimestamp(event->timestamp());
    m_held.append({{}, target, std::shared_ptr<QEvent>(aimed)});
    return true;
}

bool OperationGate::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_busy || !isHeldInput(event) || !isFrozen(watched))
        return false;
    // The close box reaches the window's QWindow; a Close sent to a widget is the widget's own
    // closing in progress, and is let through.
    if (event->type() == QEvent::Close && !qobject_cast<QWindow*>(watched))
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (window && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                   event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove)) {
        if (passesMouse(window, static_cast<QMouseEvent*>(event)))
            return false;
        if (holdMouse(window, static_cast<QMouseEvent*>(event)))
            return true;
    }
    m_held.append({{}, watched, std::shared_ptr<QEvent>(event->clone())});
    return true;
}
