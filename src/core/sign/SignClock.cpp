/*
 * Keeps the sign's clock as an offset in seconds from a caller-supplied now, wrapped to one day,
 * and formats it as 12- or 24-hour text.
 */
#include "SignClock.h"

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

} // namespace

void SignClock::setTimeOfDay(const QTime &time, const QTime &now)
{
    // The command carries no seconds: the sign starts the minute afresh.
    m_offsetSeconds = (now.secsTo(time) + SecondsPerDay) % SecondsPerDay;
    m_lastSet = time.toString(QStringLiteral("HHmm"));
}

QTime SignClock::time(const QTime &now) const
{
    return QTime(0, 0).addSecs((QTime(0, 0).secsTo(now) + m_offsetSeconds) % SecondsPerDay);
}

QString SignClock::text(const QTime &now) const
{
    const QTime shown = time(now);
    if (m_format24)
        return shown.toString(QStringLiteral("HH:mm"));
    // Hours 0 and 12 both show as 12, so 00:30 reads "12:30".
    const int hour = shown.hour() % 12 == 0 ? 12 : shown.hour() % 12;
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(shown.minute(), 2, 10, QLatin1Char('0'));
}
