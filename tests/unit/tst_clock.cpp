// The program's clock: the system's, or a fixed one a test installs.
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

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
