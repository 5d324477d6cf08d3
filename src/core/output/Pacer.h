#pragma once

#include <chrono>

// When the next output tick may run. The sign needs the whole interval after each packet, so the
// interval counts from the moment the previous item was done with: a pause or an unsent pair when it
// was taken, a packet when its send ended. A late tick therefore moves the next one back instead of
// being followed by a short gap, and a slow send still gets its interval after it.
class Pacer
{
public:
    using Time = std::chrono::nanoseconds; // a monotonic clock's reading
    using Ms = std::chrono::milliseconds;

    // The clock Qt's timers run on, so a timer armed for the wait ends where the pacer counts.
    static Time now() { return std::chrono::steady_clock::now().time_since_epoch(); }

    explicit Pacer(Ms interval)
        : m_interval(interval)
    {
    }

    Ms interval() const { return m_interval; }
    // Also moves the tick that is waiting: the new pace starts with the next tick.
    void setInterval(Ms interval) { m_interval = interval; }

    void doneAt(Time moment) { m_done = moment; }
    Time due() const { return m_done + m_interval; }
    bool isDue(Time now) const { return now >= due(); }
    // What a timer started now waits: whole milliseconds rounded down, so it fires within the last
    // millisecond before the due moment (not a whole one late); the tick then waits out the rest, not yet
    // due, by arming again at zero.
    Ms waitFrom(Time now) const;

private:
    Ms m_interval;
    Time m_done{};
};
