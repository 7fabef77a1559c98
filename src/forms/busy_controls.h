#pragma once
// How the windows look while an operation runs: the controls that start operations are disabled (a
// click on them does nothing, and they are greyed), the wait cursor shows, and afterwards every
// control comes back as it was, with the focus where it was. The windows keep painting and taking
// input otherwise: the fields stay editable and the journal works as at any other time. Whether an
// operation may start is not decided here but by the one start that checks the runner's busy.
#include <QList>
#include <QPointer>
#include <QWidget>

class BusyControls {
public:
    BusyControls() = default;
    BusyControls(const BusyControls&) = delete;
    BusyControls& operator=(const BusyControls&) = delete;
    // Puts back what show() changed.
    ~BusyControls() { hide(); }

    // `controls` are disabled until hide(); the focus of their windows is remembered. Nothing when
    // already shown.
    void show(const QList<QWidget*>& controls);
    // The controls come back, the focus goes back where it was, the cursor is the usual one.
    void hide();

private:
    struct Focus {
        QPointer<QWidget> window;
        QPointer<QWidget> widget;  // none: no control had it
    };
    bool m_shown = false;
    QList<Focus> m_focused;              // each control's window's focus when show() came
    QList<QPointer<QWidget>> m_disabled; // the controls show() disabled
};
