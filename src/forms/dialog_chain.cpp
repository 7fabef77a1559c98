#include "dialog_chain.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

// Tells the chain when its dialog was hidden without an answer (hide() rather than done()).
class HideWatch : public QObject {
public:
    HideWatch(QDialog* dialog, std::function<void()> hidden) : QObject(dialog), m_hidden(std::move(hidden))
    {
        dialog->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            m_hidden();
        return false;
    }

private:
    std::function<void()> m_hidden;
};

}  // namespace

DialogChain::DialogChain(QObject* parent) : QObject(parent) {}

DialogChain::~DialogChain()
{
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
    if (m_open) {
        // The dialog may outlive the chain (the status window): it tells nobody any more.
        m_open->disconnect(this);
        delete m_watch;
    }
}

void DialogChain::dialog(std::function<QDialog*()> open, std::function<void(int)> answered)
{
    add(Step{std::move(open), std::move(answered), {}});
}

void DialogChain::then(std::function<void()> step)
{
    add(Step{{}, {}, std::move(step)});
}

void DialogChain::add(Step step)
{
    if (m_inStep) {
        // Asked for by the step that runs now: before the steps that were waiting, after its own
        // earlier ones; it runs once that step has returned.
        m_steps.insert(m_steps.begin() + std::ptrdiff_t(m_insertAt++), std::move(step));
        return;
    }
    m_steps.push_back(std::move(step));
    run();
}

void DialogChain::run()
{
    if (m_running || m_inStep)
        return;
    m_running = true;
    while (!m_open && !m_steps.empty()) {
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        m_inStep = true;
        m_insertAt = 0;
        if (!step.open) {
            step.plain();
        } else if (QDialog* dialog = step.open(); dialog && dialog->isVisible()) {
            m_open = dialog;
            m_answered = std::move(step.answered);
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            m_cursorSet = true;
            connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
                if (m_open == dialog)
                    answer(result);
            });
            // Hidden without finishing: the answer is the dialog's result, once the hiding is over.
            m_watch = new HideWatch(dialog, [this, guarded = QPointer<QDialog>(dialog)] {
                QTimer::singleShot(0, this, [this, guarded] {
                    if (guarded && m_open == guarded && !guarded->isVisible())
                        answer(guarded->result());
                });
            });
            // Deleted unanswered: its owner is going, and what was to follow it goes too.
            connect(dialog, &QObject::destroyed, this, [this](QObject* gone) {
                if (gone != m_open)
                    return;
                m_open = nullptr;
                m_answered = {};
                m_steps.clear();
                if (std::exchange(m_cursorSet, false))
                    QApplication::restoreOverrideCursor();
                if (!busy())
                    emit idle();
            });
        }
        m_inStep = false;
    }
    m_running = false;
    if (!busy())
        emit idle();
}

void DialogChain::answer(int result)
{
    QDialog* dialog = m_open;
    m_open = nullptr;
    dialog->disconnect(this);
    delete m_watch;
    if (std::exchange(m_cursorSet, false))
        QApplication::restoreOverrideCursor();
    if (auto answered = std::exchange(m_answered, {})) {
        const bool wasInStep = std::exchange(m_inStep, true);
        const size_t insertAt = std::exchange(m_insertAt, 0);
        answered(result);
        m_inStep = wasInStep;
        m_insertAt = insertAt;
    }
    run();
}
