#include "busy_controls.h"

#include <QApplication>

#include <algorithm>
#include <utility>

void BusyControls::show(const QList<QWidget*>& controls)
{
    if (m_shown)
        return;
    m_shown = true;
    m_focused.clear();
    m_disabled.clear();
    // Each window's focus, also in a window that is hidden or not active: a control disabled meanwhile
    // passes it on, and a window that comes back to the front gives it to its first enabled control.
    for (QWidget* control : controls) {
        QWidget* top = control ? control->window() : nullptr;
        const bool known = std::any_of(m_focused.begin(), m_focused.end(), [top](const Focus& f) { return f.window == top; });
        if (top && !known)
            m_focused.append(Focus{top, top->focusWidget()});
    }
    for (QWidget* control : controls) {
        if (control && control->isEnabled()) {
            control->setEnabled(false);
            m_disabled << control;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void BusyControls::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    for (const QPointer<QWidget>& control : std::as_const(m_disabled)) {
        if (control)
            control->setEnabled(true);
    }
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
}
