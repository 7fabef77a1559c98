#pragma once
// One operation at a time, and no input lost. While an operation runs, the windows keep painting
// and show the wait cursor, but the windows that were open when it began take no input: a click, a
// key, the close box, or an operation asked for any other way (an accessibility action, a timer) is
// held and takes effect after the operation ends, in the order it came. Windows that the operation
// itself opens (the status window, message boxes, the progress dialog) take input as usual, and so do
// the windows and controls exempted (the journal and its button), which start no operation.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <memory>

class QEvent;
class QMouseEvent;
class QWidget;

class OperationGate : public QObject {
public:
    // The application's one gate.
    static OperationGate& instance();

    bool busy() const { return m_busy; }

    // Runs the operation now, or, while another one runs, after it (and after what was held before).
    void run(const std::function<void()>& operation);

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
    bool holdMouse(QWindow* window, QMouseEvent* event);
    void drain();

    struct Held {
        std::function<void()> operation;  // or an input event for a window:
        QPointer<QObject> target;
        std::shared_ptr<QEvent> event;
    };
    bool m_busy = false;
    QList<QPointer<QWindow>> m_frozen;
    QList<Held> m_held;
    QPointer<QWidget> m_pressed;  // the widget a held press went to: the release goes there too
    QList<QPointer<QWidget>> m_exempt;
    bool m_passing = false;  // a press on an exempt control went through: its moves and release do too
};
