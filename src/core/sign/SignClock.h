#pragma once

#include <QString>
#include <QTime>

// The sign's own clock: once set, it runs on from the set time, kept as an offset to the local clock.
class SignClock
{
public:
    void setTimeOfDay(const QTime &time, const QTime &now);
    void setFormat24(bool on) { m_format24 = on; }

    bool format24() const { return m_format24; }
    QString lastSet() const { return m_lastSet; } // "hhmm" as last set, empty before
    QTime time(const QTime &now) const;
    QString text(const QTime &now) const; // "HH:MM"; 12-hour "hh:MM" until the 24-hour format is set

private:
    int m_offsetSeconds = 0;
    bool m_format24 = false;
    QString m_lastSet;
};
