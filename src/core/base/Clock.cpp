#include "Clock.h"

#include <QtGlobal>

namespace {

class SystemClock final : public Clock
{
protected:
    QDateTime currentDateTimeUtcImpl() const override { return QDateTime::currentDateTimeUtc(); }
    QDateTime currentDateTimeImpl() const override { return QDateTime::currentDateTime(); }
};

const SystemClock systemClock;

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
