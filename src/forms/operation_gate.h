#pragma once
// One operation at a time, and nothing done twice. While an operation runs, the windows keep painting
// and show the wait cursor, but the windows that were open when it began take no input: a click, a
// key, or an operation asked for any other way (an accessibility action, a timer) is dropped, never
// kept for later, so a double click runs one operation. The controls that start operations are
// disabled meanwhile, so they look busy. The close box of such a window does not cut the operation:
// the window closes when the operation has ended. Windows that the operation itself opens (the status
// window, message boxes, the progress dialog) take input as usual, and so do the windows and controls
// exempted (the journal and its button), which start no operation.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

class QEvent;
class QMouseEvent;

class OperationGate : public QObject {
public:
    // The application's one gate.
    static OperationGate& instance();

    bool busy() const { return m_busy; }

    // An operation begins: `busyControls` (the controls that start operations) are disabled until
    // end(). While another operation runs, does nothing and returns false.
    bool begin(const QList<QWidget*>& busyControls = {});
    // The operation has ended: the controls come back, the focus goes back where it was, and the
    // windows whose close box was used meanwhile close now.
    void end();

    // A window that takes input during an operation as at any other time, with the windows it opens
    // (the journal, its file dialog); or a control whose clicks do (the journal's button). What they
    // do must start no operation.
    void exempt(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OperationGate() = default;
    bool isFrozen(QObject* watched) const;
    bool isExempt(const QWidget* widget) const;
    // A mouse event for a frozen window that goes through: a press on an exempt control, and what
    // follows it up to the release.
    bool passesMouse(QWindow* window, QMouseEvent* event);
    // After the operation: the windows whose close box was used meanwhile close now.
    void closeWhatWasClosed();

    bool m_busy = false;
    QList<QPointer<QWindow>> m_frozen;
    QList<QPointer<QWidget>> m_exempt;
    QList<QPointer<QWindow>> m_closeAsked;
    bool m_passing = false;  // a press on an exempt control went through: its moves and release do too
    struct Focus {
        QPointer<QWidget> window;
        QPointer<QWidget> widget;  // none: no control had it
    };
    QList<Focus> m_focused;             // each frozen window's focus when the operation began
    QList<QPointer<QWidget>> m_disabled; // the controls begin() disabled
};
