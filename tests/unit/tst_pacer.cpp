#include "output/Pacer.h"

#include <QList>
#include <QTest>

using namespace std::chrono_literals;
using Time = Pacer::Time;

Q_DECLARE_METATYPE(Pacer::Time)
Q_DECLARE_METATYPE(Pacer::Ms)

class TestPacer : public QObject
{
    Q_OBJECT

private slots:
    void waitEndsInTheLastMillisecond_data();
    void waitEndsInTheLastMillisecond();
    void lateTickMovesTheNextOneBack();
    void newIntervalMovesTheWaitingTick();
};

void TestPacer::waitEndsInTheLastMillisecond_data()
{
    QTest::addColumn<Time>("done");
    QTest::addColumn<Pacer::Ms>("interval");
    QTest::addColumn<Time>("now");
    QTest::addColumn<Pacer::Ms>("wait");

    QTest::newRow("armed as the item ends") << Time(0ms) << 200ms << Time(0ms) << 200ms;
    QTest::newRow("part of a millisecond is left to the tick") << Time(400us) << 200ms << Time(0ms) << 200ms;
    QTest::newRow("armed a little after the end") << Time(0ms) << 200ms << Time(30us) << 199ms;
    QTest::newRow("due to the nanosecond") << Time(0ms) << 200ms << Time(200ms) << 0ms;
    QTest::newRow("one nanosecond early: armed at zero") << Time(0ms) << 200ms << Time(200ms - 1ns) << 0ms;
    QTest::newRow("overdue") << Time(0ms) << 200ms << Time(900ms) << 0ms;
}

// The timer never waits past the due moment, and stops short of it by less than a millisecond: the
// tick, not yet due, arms again at zero until it is.
void TestPacer::waitEndsInTheLastMillisecond()
{
    QFETCH(Time, done);
    QFETCH(Pacer::Ms, interval);
    QFETCH(Time, now);
    QFETCH(Pacer::Ms, wait);

    Pacer pacer(interval);
    pacer.doneAt(done);
    QCOMPARE(pacer.waitFrom(now).count(), wait.count());
    if (!pacer.isDue(now)) {
        QVERIFY(now + pacer.waitFrom(now) <= pacer.due());
        QVERIFY(pacer.due() - (now + pacer.waitFrom(now)) < 1ms);
    }
}

// Ticks that fire late, as a loaded machine makes them, and sends of varying length: each item ends
// one interval or more after the previous one, and the lateness is not carried further.
void TestPacer::lateTickMovesTheNextOneBack()
{
    const QList<Time> lateness{0ms, 30ms, 0ms, 1ms, 120ms, 0ms, 0ms, 5ms};
    const QList<Time> sending{1ms, 1ms, 250ms, 0ms, 2ms, 1ms, 1ms, 1ms};
    Pacer pacer(200ms);
    pacer.doneAt(0ms);
    QList<Time> ends;
    for (qsizetype i = 0; i < lateness.size(); ++i) {
        const Time fired = pacer.due() + lateness.at(i);
        const Time end = fired + sending.at(i);
        if (!ends.isEmpty())
            QVERIFY2(end - ends.last() >= 200ms, qPrintable(QString::number(i)));
        ends.append(end);
        pacer.doneAt(end);
    }
    Time late{};
    Time sent{};
    for (qsizetype i = 0; i < lateness.size(); ++i) {
        late += lateness.at(i);
        sent += sending.at(i);
    }
    // Nothing beyond the intervals, the lateness and the sends themselves.
    QCOMPARE(ends.last(), Time(200ms) * lateness.size() + late + sent);
}

void TestPacer::newIntervalMovesTheWaitingTick()
{
    Pacer pacer(200ms);
    pacer.doneAt(1000ms);
    pacer.setInterval(500ms);
    QCOMPARE(pacer.due(), Time(1500ms));
    QCOMPARE(pacer.waitFrom(1100ms).count(), 400);
    pacer.setInterval(100ms);
    QVERIFY(pacer.isDue(1100ms));
}

QTEST_GUILESS_MAIN(TestPacer)
#include "tst_pacer.moc"
