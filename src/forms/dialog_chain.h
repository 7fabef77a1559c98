#pragma once
// The dialogs a window brings up one after the other, none of them running a loop of its own: each
// is shown and the chain goes on when it has been answered. Its steps run in the order they were
// asked for, as code after a blocking dialog would: a step asked for while a dialog of the chain is
// up waits for its answer, and the steps that an answer or a plain step asks for come before those
// that were waiting already. With no dialog of the chain up, a step runs at once.
// While a dialog of the chain is up the cursor is the ordinary one (also over the wait cursor of an
// operation under way).
// The chain belongs to a window (its parent): when the window goes, the steps still waiting and the
// answer of the dialog still up go with it, unrun.
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class QDialog;

class DialogChain : public QObject {
    Q_OBJECT
public:
    explicit DialogChain(QObject* parent = nullptr);
    ~DialogChain() override;

    // A dialog: `open` shows it (without waiting) and returns it, or returns nullptr when there is
    // nothing to show (then `answered` is not called and the chain goes on at once). `answered` gets
    // the dialog's result once it has closed (finished, or hidden); the dialog is not deleted here.
    void dialog(std::function<QDialog*()> open, std::function<void(int result)> answered = {});
    // A plain step, in its place among the dialogs.
    void then(std::function<void()> step);

    // A dialog of the chain is up, or steps are waiting for one.
    bool busy() const { return m_open || !m_steps.empty() || m_running || m_inStep; }

signals:
    // The last step has run and no dialog of the chain is up.
    void idle();

private:
    struct Step {
        std::function<QDialog*()> open;  // empty: a plain step
        std::function<void(int)> answered;
        std::function<void()> plain;
    };
    void add(Step step);
    void run();
    // The dialog up has closed with `result`.
    void answer(int result);

    std::deque<Step> m_steps;
    size_t m_insertAt = 0;   // where a step asked for by the running one goes
    bool m_inStep = false;   // a step or an answer runs now
    bool m_running = false;  // run() is under way
    QDialog* m_open = nullptr;  // the dialog up (cleared when it is deleted)
    QPointer<QObject> m_watch;  // tells when m_open is hidden
    std::function<void(int)> m_answered;  // of the dialog up
    bool m_cursorSet = false;
};
