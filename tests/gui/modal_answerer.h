#pragma once
// Answers the modal dialogs and message boxes that the windows bring up during a test, one answer
// per dialog, in order. A dialog that comes up with no answer left is cancelled and counted. A
// progress dialog is no question: it is passed over (the program closes it; a test that cancels one
// finds it itself), however long the work behind it takes on a busy machine.
// The windows wait for no dialog: a click that brings one up returns at once. waitUntilAnswered()
// waits until the dialogs a step brought up have been answered and closed.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

class ModalAnswerer : public QObject {
public:
    using Answer = std::function<void(QDialog*)>;

    ModalAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start();
    }

    // The next dialog gets this answer.
    ModalAnswerer& then(Answer answer)
    {
        m_answers.append(std::move(answer));
        return *this;
    }
    // Closes the next dialog with its cancel path (a message box with its only button).
    ModalAnswerer& thenCancel()
    {
        return then([](QDialog* dialog) { dialog->reject(); });
    }

    // Whether the dialogs up now, and those their answers bring up, were answered and closed within
    // `timeoutMs`. A dialog that a step brings up only later (after an operation's end on the worker)
    // is waited for with WaitForOperation.
    static bool waitUntilAnswered(int timeoutMs = 90000)
    {
        return QTest::qWaitFor([] { return !QuestionUp(); }, timeoutMs);
    }

    // A modal dialog that is no progress dialog is up.
    static bool QuestionUp()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible() && !qobject_cast<QProgressDialog*>(dialog);
    }

    // Every dialog seen: its window title and, for a message box, its text.
    QStringList titles;
    QStringList messages;
    int unanswered = 0;  // dialogs that came up with no answer left (cancelled)

    static QString messageOf(QDialog* dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            return box->text();
        return {};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched == m_current) {
            watched->removeEventFilter(this);
            m_current = nullptr;
        }
        return false;
    }

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (qobject_cast<QProgressDialog*>(dialog))
            return;
        if (!dialog || !dialog->isVisible()) {
            m_current = nullptr;
            return;
        }
        if (dialog == m_current)
            return;
        m_current = dialog;
        dialog->installEventFilter(this);  // its hiding lets the same dialog be answered again
        titles << dialog->windowTitle();
        messages << messageOf(dialog);
        if (m_answers.isEmpty()) {
            ++unanswered;
            dialog->reject();
            return;
        }
        m_answers.takeFirst()(dialog);
    }

    QTimer m_timer;
    QList<Answer> m_answers;
    QPointer<QDialog> m_current;
};
