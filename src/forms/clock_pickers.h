#pragma once
// The date and time pickers of the device clock. Each one follows the clock (the date across
// midnight too), showing the current date or time as it ticks, until the user changes it; from then
// it holds what the user chose, until follow() makes both follow again (each showing of the main
// window). While a following picker has the keyboard focus it is not redrawn, so that typing into it
// is never overwritten; the first change the user makes stops its following.
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

class QDateEdit;
class QTimeEdit;

class ClockPickers : public QObject {
public:
    ClockPickers(QDateEdit* date, QTimeEdit* time, QObject* parent);

    // The clock the pickers follow: the system's, unless a test gives its own.
    void setClock(const std::function<QDateTime()>& now);

    // Both pickers follow the clock again, showing it now.
    void follow();

    // What the clock button sends: for a picker that follows, the clock at this moment (which it then
    // shows); for one the user changed, its own value. A date and a time apart, as the device takes
    // them (a local time that a clock change skips is still the time chosen).
    struct Chosen {
        QDate date;
        QTime time;
    };
    Chosen chosen();

private:
    // Shows the clock in each picker that follows; aims the next tick just after the next second.
    void tick();
    void show(const QDateTime& now);

    QDateEdit* m_date;
    QTimeEdit* m_time;
    bool m_dateFollows = true;
    bool m_timeFollows = true;
    std::function<QDateTime()> m_now;
    QTimer m_ticks;
};
