/*
 * Keeps two pickers on a clock with one single-shot timer, which tick() aims again while at least
 * one of them follows. A user's edit clears that picker's flag; follow() sets both and restarts
 * the ticking.
 */
#include "clock_pickers.h"

#include <QDateEdit>
#include <QSignalBlocker>
#include <QTimeEdit>

ClockPickers::ClockPickers(QDateEdit* date, QTimeEdit* time, QObject* parent)
    : QObject(parent), m_date(date), m_time(time), m_now([] { return QDateTime::currentDateTime(); })
{
    m_ticks.setSingleShot(true);
    connect(&m_ticks, &QTimer::timeout, this, &ClockPickers::tick);
    // Every change that does not come from following is the user's (the pickers' own changes are
    // made with their signals blocked).
    connect(m_date, &QDateTimeEdit::dateTimeChanged, this, [this] { m_dateFollows = false; });
    connect(m_time, &QDateTimeEdit::dateTimeChanged, this, [this] { m_timeFollows = false; });
    follow();
}

void ClockPickers::setClock(const std::function<QDateTime()>& now)
{
    m_now = now;
    tick();
}

void ClockPickers::follow()
{
    m_dateFollows = true;
    m_timeFollows = true;
    tick();
}

ClockPickers::Chosen ClockPickers::chosen()
{
    const QDateTime now = m_now();
    // A following picker with the focus is not redrawn, so the value returned for it can differ
    // from the one it displays.
    show(now);
    return {m_dateFollows ? now.date() : m_date->date(), m_timeFollows ? now.time() : m_time->time()};
}

void ClockPickers::tick()
{
    if (!m_dateFollows && !m_timeFollows) {
        m_ticks.stop();
        return;
    }
    const QDateTime now = m_now();
    show(now);
    // At 250 ms into a second the wait is 755 ms; aiming anew at each tick keeps timer delays from
    // adding up.
    m_ticks.start(1000 - now.time().msec() + 5);
}

void ClockPickers::show(const QDateTime& now)
{
    if (m_dateFollows && !m_date->hasFocus()) {
        const QSignalBlocker quiet(m_date);
        m_date->setDate(now.date());
    }
    if (m_timeFollows && !m_time->hasFocus()) {
        const QSignalBlocker quiet(m_time);
        m_time->setTime(now.time());
    }
}
