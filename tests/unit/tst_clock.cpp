// The program's clock: the system's, a fixed one a test installs, or one started at an hour the environment
// names, running on from there.
#include "FixedClock.h"

#include <QTest>

namespace {

// Within a few seconds: the test and the clock read the system's clock at slightly different moments.
bool near(const QDateTime &a, const QDateTime &b)
{
    return qAbs(a.msecsTo(b)) < 5000;
}

} // namespace

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void fixedClockStandsUntilMovedThenTheSystemsIsBack();
    void environmentStartsTheClock_data();
    void environmentStartsTheClock();
};

void TestClock::fixedClockStandsUntilMovedThenTheSystemsIsBack()
{
    const QDateTime lateEvening(QDate(2024, 5, 1), QTime(23, 59, 30));
    {
        FixedClock clock(lateEvening);
        QCOMPARE(Clock::currentDateTime(), lateEvening);
        QCOMPARE(Clock::currentDateTimeUtc(), lateEvening.toUTC());
        QCOMPARE(Clock::currentDateTimeUtc().timeSpec(), Qt::UTC);
        QCOMPARE(Clock::currentTime(), QTime(23, 59, 30));
        clock.advance(60 * 1000);
        QCOMPARE(Clock::currentDate(), QDate(2024, 5, 2));
        QCOMPARE(Clock::currentTime(), QTime(0, 0, 30));
        clock.set(lateEvening);
        QCOMPARE(Clock::currentDateTime(), lateEvening);
    }
    QVERIFY(near(Clock::currentDateTime(), QDateTime::currentDateTime()));
    QVERIFY(near(Clock::currentDateTimeUtc(), QDateTime::currentDateTimeUtc()));
}

void TestClock::environmentStartsTheClock_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QDateTime>("start"); // invalid: the system's clock

    QTest::newRow("date and time") << QByteArray("2024-05-01T14:05:00") << QDateTime(QDate(2024, 5, 1), QTime(14, 5));
    QTest::newRow("unset") << QByteArray() << QDateTime();
    QTest::newRow("a time alone") << QByteArray("14:05") << QDateTime();
    QTest::newRow("garbage") << QByteArray("tomorrow") << QDateTime();
}

void TestClock::environmentStartsTheClock()
{
    QFETCH(QByteArray, value);
    QFETCH(QDateTime, start);

    if (value.isEmpty())
        qunsetenv("LUMENBOARD_CLOCK");
    else
        qputenv("LUMENBOARD_CLOCK", value);
    Clock::startFromEnvironment();
    const QDateTime now = Clock::currentDateTime();
    {
        // Whatever the row did, a fixed clock's end puts the system's back for the next.
        const FixedClock restore(QDateTime::currentDateTime());
    }
    qunsetenv("LUMENBOARD_CLOCK");

    if (start.isValid())
        QVERIFY2(now >= start && near(now, start), qPrintable(now.toString(Qt::ISODate)));
    else
        QVERIFY2(near(now, QDateTime::currentDateTime()), qPrintable(now.toString(Qt::ISODate)));
}

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
