#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <atomic>

// Where the program reads the time of day and the date. Tests install a clock of their own (a fixed one, in
// tests/support/FixedClock.h) so that what depends on the hour gives the same result at any hour. Elapsed time
// is measured with QElapsedTimer and timers, never here: a clock set back must not stretch a time-out.
class Clock
{
public:
    virtual ~Clock() = default;
    Clock(const Clock &) = delete;
    Clock &operator=(const Clock &) = delete;

    static QDateTime currentDateTimeUtc();
    static QDateTime currentDateTime(); // local time
    static QTime currentTime(); // local time
    static QDate currentDate(); // local date

    // The program's clock reads `start` now and runs on from there, as the system's does (see
    // startFromEnvironment).
    static void runFrom(const QDateTime &start);
    // LUMENBOARD_CLOCK="2024-05-01T14:05:00" (local time) starts the clock there: the end-to-end tests run
    // the programs at an hour they choose. Unset or unreadable, the system's clock is used.
    static void startFromEnvironment();

protected:
    Clock() = default;

    virtual QDateTime currentDateTimeUtcImpl() const = 0;
    virtual QDateTime currentDateTimeImpl() const;

    // The clock stays the caller's and must outlive every read; nullptr puts the system's clock back.
    // The pointer is atomic: a thread other than the main one, such as the UDP listener's, may read the clock.
    static void setInstance(const Clock *clock);

private:
    static const Clock &instance();

    static std::atomic<const Clock *> s_instance;
};
