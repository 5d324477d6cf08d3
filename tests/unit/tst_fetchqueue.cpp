/*
 * Checks FetchQueue, which keeps at most one waiting update per host and hands fetches out through
 * two lanes. takeAnswering serves hosts whose last fetch ended Answered. takeOthers(nowMs) serves
 * hosts never fetched or ended Slow, Failed or TimedOut, and holds timed-out ones until their
 * delay passes. A taken host is withheld until ended reports its outcome, which picks the lane for
 * its next update. Drain runs that take-then-end cycle at once and records the order of what came
 * out.
 */
#include "net/FetchQueue.h"

#include <QTest>

namespace {

QString update(const QString &id, const QString &host)
{
    return QStringLiteral("UPDATE|%1|REC|0|%2").arg(id, host);
}

// Every fetch the queue hands out, as "id@host", in order; each ends at once with outcomes[host].
struct Drain
{
    explicit Drain(FetchQueue &fetches, const QHash<QString, FetchOutcome> &outcomeOf = {})
        : queue(fetches)
        , outcomes(outcomeOf)
    {
    }

    FetchQueue &queue;
    QHash<QString, FetchOutcome> outcomes;
    QStringList taken;

    // Returns false when the chosen lane has nothing to give; otherwise ends the fetch at the same
    // nowMs with the host's outcome, Answered by default, so any timeout delay counts from that
    // moment.
    bool next(bool answering, qint64 nowMs)
    {
        const std::optional<FetchQueue::Fetch> fetch = answering ? queue.takeAnswering() : queue.takeOthers(nowMs);
        if (!fetch)
            return false;
        taken << fetch->text.section(u'|', 1, 1) + u'@' + fetch->host;
        queue.ended(fetch->host, outcomes.value(fetch->host, FetchOutcome::Answered), nowMs);
        return true;
    }
};

} // namespace

class TestFetchQueue : public QObject
{
    Q_OBJECT

private slots:
    void latestUpdateStandsForTheHost();
    void answeringHostsFirstInTheirOrder();
    void outcomesDecideTheLane_data();
    void outcomesDecideTheLane();
    void timeOutsDelayTheHostMoreEachTime();
    void aHostInFetchWaitsForItsEnd();
    void hostsAreBounded();
};

void TestFetchQueue::latestUpdateStandsForTheHost()
{
    FetchQueue queue{QLocale(QLocale::English)};
    // The second add replaces the first: one host waits, and waitingChars counts only the newer
    // text.
    QVERIFY(queue.add("10.0.0.2", update("1", "10.0.0.2")));
    QVERIFY(queue.add("10.0.0.2", update("22", "10.0.0.2")));
    QCOMPARE(queue.waiting(), 1);
    QCOMPARE(queue.waitingChars(), update("22", "10.0.0.2").size());
    Drain drain{queue};
    QVERIFY(drain.next(false, 0));
    QVERIFY(!drain.next(false, 0));
    QCOMPARE(drain.taken, QStringList{"22@10.0.0.2"});
    QCOMPARE(queue.waitingChars(), 0);
}

// Among hosts that answer, one turn each in the alphabetical order of their texts (case ignored).
void TestFetchQueue::answeringHostsFirstInTheirOrder()
{
    FetchQueue queue{QLocale(QLocale::English)};
    Drain drain{queue};
    // Each host is fetched once and answered, which moves it into the answering lane.
    for (const char *host : {"10.0.0.1", "10.0.0.2", "10.0.0.3"}) {
        queue.add(host, update("0", host));
        drain.next(false, 0);
    }
    drain.taken.clear();
    queue.add("10.0.0.9", update("a", "10.0.0.9")); // never fetched: waits for the others' lane
    queue.add("10.0.0.3", update("C", "10.0.0.3"));
    queue.add("10.0.0.1", update("b", "10.0.0.1"));
    QVERIFY(drain.next(true, 0));
    // 10.0.0.1 comes again at once: it waits for the next turn, behind 10.0.0.3.
    queue.add("10.0.0.1", update("a", "10.0.0.1"));
    queue.add("10.0.0.2", update("d", "10.0.0.2"));
    while (drain.next(true, 0)) { }
    QCOMPARE(drain.taken, (QStringList{"b@10.0.0.1", "C@10.0.0.3", "d@10.0.0.2", "a@10.0.0.1"}));
    QVERIFY(drain.next(false, 0));
    QCOMPARE(drain.taken.last(), QStringLiteral("a@10.0.0.9"));
}

void TestFetchQueue::outcomesDecideTheLane_data()
{
    QTest::addColumn<FetchOutcome>("outcome");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<qint64>("delayMs");

    // Slow and Failed hosts leave the answering lane but get no delay; only a timeout adds
    // FirstDelayMs.
    QTest::newRow("answered") << FetchOutcome::Answered << true << qint64(0);
    QTest::newRow("answered late") << FetchOutcome::Slow << false << qint64(0);
    QTest::newRow("refused at once") << FetchOutcome::Failed << false << qint64(0);
    QTest::newRow("timed out") << FetchOutcome::TimedOut << false << FetchQueue::FirstDelayMs;
}

void TestFetchQueue::outcomesDecideTheLane()
{
    QFETCH(FetchOutcome, outcome);
    QFETCH(bool, answering);
    QFETCH(qint64, delayMs);
    FetchQueue queue{QLocale(QLocale::English)};
    Drain drain{queue, {{"10.0.0.2", outcome}}};
    queue.add("10.0.0.2", update("1", "10.0.0.2"));
    QVERIFY(!drain.next(true, 0)); // not tried yet
    QVERIFY(drain.next(false, 0));
    QCOMPARE(queue.delayOf("10.0.0.2"), delayMs);

    queue.add("10.0.0.2", update("2", "10.0.0.2"));
    QCOMPARE(drain.next(true, 0), answering);
    if (!answering) {
        if (delayMs > 0)
            QVERIFY(!drain.next(false, delayMs - 1));
        QVERIFY(drain.next(false, delayMs));
    }
}

void TestFetchQueue::timeOutsDelayTheHostMoreEachTime()
{
    FetchQueue queue{QLocale(QLocale::English)};
    Drain drain{queue, {{"::1", FetchOutcome::TimedOut}}};
    qint64 now = 0;
    QList<qint64> delays;
    for (int i = 0; i < 7; ++i) {
        queue.add("::1", update(QString::number(i), "::1"));
        // Advancing by the current delay makes each take land exactly when allowed; the first
        // delay is 0 because the host has not timed out yet.
        now += queue.delayOf("::1");
        QVERIFY(drain.next(false, now));
        delays << queue.delayOf("::1");
    }
    // Each timeout doubles the delay from 1000 ms until it is capped at 30000 ms.
    QCOMPARE(delays, (QList<qint64>{1000, 2000, 4000, 8000, 16000, 30000, 30000}));
    // One answer clears the slate.
    drain.outcomes.clear();
    queue.add("::1", update("a", "::1"));
    QVERIFY(drain.next(false, now + 30000));
    QCOMPARE(queue.delayOf("::1"), 0);
}

void TestFetchQueue::aHostInFetchWaitsForItsEnd()
{
    FetchQueue queue{QLocale(QLocale::English)};
    queue.add("10.0.0.2", update("1", "10.0.0.2"));
    const std::optional<FetchQueue::Fetch> first = queue.takeOthers(0);
    QVERIFY(first);
    queue.add("10.0.0.2", update("2", "10.0.0.2"));
    // While its fetch is open the host is in neither lane, even though a new update waits for it.
    QVERIFY(!queue.takeOthers(0));
    QVERIFY(!queue.takeAnswering());
    queue.ended("10.0.0.2", FetchOutcome::Answered, 0);
    const std::optional<FetchQueue::Fetch> second = queue.takeAnswering();
    QVERIFY(second);
    QCOMPARE(second->text, update("2", "10.0.0.2"));
}

void TestFetchQueue::hostsAreBounded()
{
    FetchQueue queue{QLocale(QLocale::English)};
    Drain drain{queue};
    const auto host = [](int i) { return QStringLiteral("10.1.%1.%2").arg(i / 250).arg(i % 250); };
    // Hosts already served are forgotten to make room, the longest unused first.
    for (int i = 0; i < FetchQueue::MaxHosts + 10; ++i) {
        QVERIFY(queue.add(host(i), update("1", host(i))));
        QVERIFY(drain.next(false, 0));
    }
    // Every host with an update waiting: an update from a new address is refused.
    for (int i = 0; i < FetchQueue::MaxHosts; ++i)
        QVERIFY(queue.add(host(1000 + i), update("1", host(1000 + i))));
    // All MaxHosts slots now hold a waiting update, so no served host can be dropped to make room
    // and add returns false.
    QVERIFY(!queue.add("10.9.9.9", update("1", "10.9.9.9")));
    QCOMPARE(queue.waiting(), FetchQueue::MaxHosts);
    // A host that waits already is replaced, not refused.
    QVERIFY(queue.add(host(1000), update("2", host(1000))));
}

QTEST_GUILESS_MAIN(TestFetchQueue)
#include "tst_fetchqueue.moc"
