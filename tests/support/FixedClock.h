#pragma once

#include "base/Clock.h"

#include <atomic>

// The program's clock while it lives: it stands at the time it was given until set or moved on, and the
// system's clock is back once it goes.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(const QDateTime &local)
        : m_msecs(local.toMSecsSinceEpoch())
    {
        setInstance(this);
    }
    // Today, at this time of day.
    explicit FixedClock(const QTime &time)
        : FixedClock(QDateTime(QDate::currentDate(), time))
    {
    }
    ~FixedClock() override { setInstance(nullptr); }

    void set(const QDateTime &local) { m_msecs.store(local.toMSecsSinceEpoch()); }
    void advance(qint64 ms) { m_msecs.fetch_add(ms); }

protected:
    QDateTime currentDateTimeUtcImpl() const override
    {
        return QDateTime::fromMSecsSinceEpoch(m_msecs.load(), Qt::UTC);
    }

private:
    std::atomic<qint64> m_msecs;
};
