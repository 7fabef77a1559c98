/*
 * Keeps listeners under integer keys and hands each event to them in turn, next to the monotonic
 * clock that events are timed on.
 */
#include "line_event.h"

#include <chrono>

qint64 LineClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int LineListeners::add(Listener listener)
{
    // The counter only goes up, so a removed listener's key is not given out again.
    const int key = m_nextKey++;
    m_entries.append({key, std::move(listener)});
    return key;
}

void LineListeners::remove(int key)
{
    m_entries.removeIf([key](const Entry& entry) { return entry.key == key; });
}

void LineListeners::tell(const LineEvent& event)
{
    const QList<Entry> entries = m_entries;  // a listener may add or remove listeners meanwhile
    for (const Entry& entry : entries) {
        try {
            entry.listener(event);
        } catch (...) {
            remove(entry.key);  // dropped, never obeyed
        }
    }
}
