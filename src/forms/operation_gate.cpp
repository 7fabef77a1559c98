#include "operation_gate.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Input that must not reach a frozen window during an operation.
bool isInput(const QEvent* event)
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

}  // namespace

OperationGate& OperationGate::instance()
{
    static OperationGate* gate = new OperationGate;  // lives as long as the process
    return *gate;
}

bool OperationGate::begin(const QList<QWidget*>& busyControls)
{
    if (m_busy)
        return false;  // a second click, key or action while one runs: dropped
    m_busy = true;
    m_frozen.clear();
    m_closeAsked.clear();
    m_passing = false;
    m_disabled.clear();
    m_focused.clear();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !isExempt(widgetOf(window)))
            m_frozen.append(window);
    }
    // Each frozen window's focus, also in a window that is not active: a control disabled meanwhile
    // passes it on, and a window that comes back to the front gives it to its first enabled control.
    QList<QWidget*> windows;
    for (QWindow* window : std::as_const(m_frozen))
        windows << widgetOf(window);
    for (QWidget* control : busyControls)
        windows << (control ? control->window() : nullptr);  // a hidden window's focus moves too
    for (QWidget* top : std::as_const(windows)) {
        const bool known = std::any_of(m_focused.begin(), m_focused.end(), [top](const Focus& f) { return f.window == top; });
        if (top && !known)
            m_focused.append(Focus{top, top->focusWidget()});
    }
    for (QWidget* control : busyControls) {
        if (control && control->isEnabled()) {
            control->setEnabled(false);
            m_disabled << control;
        }
    }
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return true;
}

void OperationGate::end()
{
    if (!m_busy)
        return;
    for (const QPointer<QWidget>& control : std::as_const(m_disabled)) {
        if (control)
            control->setEnabled(true);
    }
    // The focus comes back where it was.
    for (const Focus& before : std::as_const(m_focused)) {
        if (!before.window)
            continue;
        if (before.widget && before.widget->isEnabled())
            before.widget->setFocus(Qt::OtherFocusReason);
        else if (!before.widget && before.window->focusWidget())
            before.window->focusWidget()->clearFocus();
    }
    m_disabled.clear();
    m_focused.clear();
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    m_frozen.clear();
    m_busy = false;
    closeWhatWasClosed();
}

void OperationGate::closeWhatWasClosed()
{
    const QList<QPointer<QWindow>> asked = std::exchange(m_closeAsked, {});
    for (const QPointer<QWindow>& window : asked) {
        if (!window || !window->isVisible())
            continue;
        if (QWidget* widget = widgetOf(window))
            widget->close();
        else
            window->close();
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
        m_passing = top && isExempt(top->childAt(event->position().toPoint()));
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

bool OperationGate::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_busy || !isInput(event) || !isFrozen(watched))
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Close) {
        // The close box reaches the window's QWindow: it closes once the operation has ended. A
        // Close sent to a widget is the widget's own closing in progress, and is let through.
        if (!window)
            return false;
        if (!m_closeAsked.contains(window))
            m_closeAsked.append(window);
        event->ignore();
        return true;
    }
    if (window && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                   event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove)) {
        if (passesMouse(window, static_cast<QMouseEvent*>(event)))
            return false;
    }
    return true;  // dropped
}
