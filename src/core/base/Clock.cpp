/*
 * Routes every time read through one swappable clock. s_instance starts at the system clock.
 * runFrom switches to a clock shifted by a fixed offset, and setInstance installs any other;
 * nullptr puts the system clock back.
 */
#include "Clock.h"

#include <QtGlobal>

namespace {

class SystemClock final : public Clock
{
protected:
    QDateTime currentDateTimeUtcImpl() const override { return QDateTime::currentDateTimeUtc(); }
    QDateTime currentDateTimeImpl() const override { return QDateTime::currentDateTime(); }
};

// The system's clock moved by a fixed amount: it keeps running, so what waits for a time still sees it come.
class ShiftedClock final : public Clock
{
public:
    void setShift(qint64 shiftMs) { m_shiftMs.store(shiftMs); }

protected:
    // Only UTC is overridden; local time comes from the base class converting this value.
    QDateTime currentDateTimeUtcImpl() const override
    {
        return QDateTime::currentDateTimeUtc().addMSecs(m_shiftMs.load());
    }

private:
    std::atomic<qint64> m_shiftMs{0};
};

const SystemClock systemClock;
ShiftedClock shiftedClock;

} // namespace

std::atomic<const Clock *> Clock::s_instance{&systemClock};

QDateTime Clock::currentDateTimeUtc()
{
    return instance().currentDateTimeUtcImpl();
}

QDateTime Clock::currentDateTime()
{
    return instance().currentDateTimeImpl();
}

QTime Clock::currentTime()
{
    return currentDateTime().time();
}

QDate Clock::currentDate()
{
    return currentDateTime().date();
}

void Clock::runFrom(const QDateTime &start)
{
    // The shift is fixed once: with start an hour ahead it is 3600000 ms, added to every later
    // read.
    shiftedClock.setShift(QDateTime::currentDateTimeUtc().msecsTo(start.toUTC()));
    setInstance(&shiftedClock);
}

void Clock::startFromEnvironment()
{
    const QString text = qEnvironmentVariable("LUMENBOARD_CLOCK");
    if (text.isEmpty())
        return;
    // Text that is not ISO gives an invalid time, and the system clock stays.
    const QDateTime start = QDateTime::fromString(text, Qt::ISODate);
    if (start.isValid())
        runFrom(start);
}

QDateTime Clock::currentDateTimeImpl() const
{
    return currentDateTimeUtcImpl().toLocalTime();
}

void Clock::setInstance(const Clock *clock)
{
    s_instance.store(clock ? clock : &systemClock);
}

const Clock &Clock::instance()
{
    return *s_instance.load();
}
