/*
 * Drives MessageIntake by hand. IntakeFixture builds the intake over a SharedState, a message
 * queue, a host list and an ErrorReport, and gives it four handlers that append 'kind:message' to
 * handled, so each test compares that list. Tests call tick() themselves in place of the update
 * timer. The update and try handlers end their fetch synchronously through fetchEnded, with the
 * outcome looked up in outcomes by address. SharedState's update-idle flag decides whether a tick
 * may start a fetch, and tests flip it to imitate a transfer in progress.
 */
#include "base/ErrorReport.h"
#include "base/Localisation.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "base/SortedStringList.h"
#include "net/MessageIntake.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// The intake with handlers that record what the update timer asked for. A fetch ends at once, with
// the outcome set for its address ("answered" unless told).
struct IntakeFixture
{
    SharedState state;
    // Both lists are sorted with English rules; the tests rely on that order for which text a tick
    // takes next.
    SortedStringList queue{QLocale(QLocale::English)};
    SortedStringList hosts{QLocale(QLocale::English)};
    // The intake reports floods and handler errors here; tests spy on its reported signal.
    ErrorReport errors{0};
    MessageIntake intake{state, queue, hosts, errors};
    QStringList handled;
    QHash<QString, FetchOutcome> outcomes;

    IntakeFixture()
    {
        // Makes a handler that only records the message under its kind.
        const auto record = [this](const char *what) {
            return [this, what](const QString &message) { handled << QLatin1String(what) + message; };
        };
        // Makes a fetch handler that also ends the fetch at once in its lane. The address is field
        // 4 of the message, and an address with no outcome set counts as Answered.
        const auto fetch = [this](const char *what, MessageIntake::Lane lane) {
            return [this, what, lane](const QString &message) {
                handled << QLatin1String(what) + message;
                intake.fetchEnded(lane, outcomes.value(message.section(u'|', 4, 4), FetchOutcome::Answered));
            };
        };
        // Handler order: updates from answering hosts, configuration, clock, then tries for other
        // hosts.
        intake.setHandlers({fetch("update:", MessageIntake::Lane::Answering), record("config:"), record("clock:"),
                            fetch("try:", MessageIntake::Lane::Others)});
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            intake.tick();
    }
    // Fetched once, so its next updates count as coming from a host that answers.
    void answered(const QString &address)
    {
        // One tick takes the update and the try handler ends it as Answered, so the address's
        // later updates go to the 'update:' handler. handled is then cleared so tests see only
        // what follows.
        intake.addMessage(QStringLiteral("UPDATE|0|Pool|0|") + address);
        ticks(1);
        handled.clear();
    }
};

class TestMessageIntake : public QObject
{
    Q_OBJECT

    // Error texts are translated; English is loaded as at start-up.
    Localisation m_localisation;

private slots:
    void waitingMessagesInAlphabeticalOrder();
    void dispatchByBeginning_data();
    void dispatchByBeginning();
    void busyUpdateStopsTheTimer();
    void messagesWaitingTogetherFollowOneAnother();
    void handlerErrorIsReported();
    void textsThatAskForNothingNeverWait();
    void floodIsCappedAndReportedOnce();
    void waitingTextsAreBoundedInCharacters();
    void onlyTheLatestUpdateOfAHostWaits();
    void hostsTakeTurns();
    void aSilentHostWaitsBesideTheOthers();
};

void TestMessageIntake::waitingMessagesInAlphabeticalOrder()
{
    IntakeFixture f;
    // The timer is off until a message arrives.
    QVERIFY(!f.intake.isTimerRunning());
    for (int i = 0; i < 3; ++i)
        f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-A|0|10.0.0.2"));
    f.intake.addMessage(QStringLiteral("SLCONFIG||Pool-A|1"));
    f.intake.addMessage(QStringLiteral("CLOCK|1|Pool-A|14|30|0|FINAL"));
    QVERIFY(f.intake.isTimerRunning());

    // One message per tick, taken in sort order: CLOCK, then SLCONFIG, then UPDATE.
    f.ticks(1);
    QCOMPARE(f.handled, QStringList{"clock:CLOCK|1|Pool-A|14|30|0|FINAL"});
    // Five messages gave three entries, because the three identical updates waited as one.
    f.ticks(4);
    // A host heard for the first time is tried beside the hosts that answer.
    QCOMPARE(f.handled,
             (QStringList{"clock:CLOCK|1|Pool-A|14|30|0|FINAL", "config:SLCONFIG||Pool-A|1",
                          "try:UPDATE|1|Pool-A|0|10.0.0.2"}));
    // An empty queue keeps the timer running, doing nothing.
    QVERIFY(f.intake.isTimerRunning());
}

void TestMessageIntake::dispatchByBeginning_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("handled");
    QTest::addColumn<int>("incomplete");

    QTest::newRow("update") << "UPDATE|1|Pool-A|0|10.0.0.2"
                            << "try:UPDATE|1|Pool-A|0|10.0.0.2" << 0;
    QTest::newRow("update from IPv6") << "UPDATE|1|Pool-A|0|fe80::1"
                                      << "try:UPDATE|1|Pool-A|0|fe80::1" << 0;
    QTest::newRow("configuration") << "SLCONFIG||Pool-A|3"
                                   << "config:SLCONFIG||Pool-A|3" << 0;
    QTest::newRow("clock") << "CLOCK|1|Pool-A|14|30|0|FINAL"
                           << "clock:CLOCK|1|Pool-A|14|30|0|FINAL" << 0;
    QTest::newRow("other beginning dropped") << "RESULT|1|Pool-A|0|x"
                                             << "" << 0;
    QTest::newRow("beginning compared with case") << "Update|1|Pool-A|0|10.0.0.2"
                                                  << "" << 0;
    // An update without an address reaches no handler and is counted as incomplete.
    QTest::newRow("update without address") << "UPDATE|1|Pool-A|0"
                                            << "" << 1;
    // A host name in the address field is dropped without a lookup and is not counted as
    // incomplete.
    QTest::newRow("update naming a host, never looked up") << "UPDATE|1|Pool-A|0|localhost"
                                                           << "" << 0;
    QTest::newRow("clock without caption") << "CLOCK|1|Pool-A|14|30|0"
                                           << "clock:CLOCK|1|Pool-A|14|30|0" << 0;
}

void TestMessageIntake::dispatchByBeginning()
{
    QFETCH(QString, message);
    QFETCH(QString, handled);
    QFETCH(int, incomplete);
    IntakeFixture f;
    f.intake.addMessage(message);
    f.ticks(1);
    QCOMPARE(f.handled.join(QString()), handled);
    QCOMPARE(f.intake.incompleteCount(), incomplete);
    // Whatever the verdict, one tick leaves nothing waiting.
    QVERIFY(!f.intake.hasWaiting());
}

void TestMessageIntake::busyUpdateStopsTheTimer()
{
    IntakeFixture f;
    f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-A|0|10.0.0.2"));
    // While an update is busy, the tick stops the timer instead of fetching, and the update stays
    // in the fetch queue.
    f.state.setUpdateIdle(false);
    f.ticks(1);
    QVERIFY(!f.intake.isTimerRunning());
    QVERIFY(f.handled.isEmpty());
    QCOMPARE(f.intake.fetches().waiting(), 1);

    // The next message that arrives starts it again.
    f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-B|0|10.0.0.3"));
    QVERIFY(f.intake.isTimerRunning());
    QCOMPARE(f.intake.fetches().waiting(), 2);
}

// A transfer that ends later (as an asynchronous one does) stops the timer; when it ends, the
// messages that waited meanwhile are taken up without another datagram.
void TestMessageIntake::messagesWaitingTogetherFollowOneAnother()
{
    IntakeFixture f;
    f.answered(QStringLiteral("10.0.0.2"));
    f.answered(QStringLiteral("10.0.0.3"));
    QStringList fetched;
    // This fetch handler marks the update busy and ends the fetch 150 ms later. It then calls
    // resumeIfWaiting, so the next waiting update starts without a tick from the test.
    const auto fetch = [&](MessageIntake::Lane lane) {
        return [&, lane](const QString &message) {
            fetched << message.section(QLatin1Char('|'), 4, 4);
            f.state.setUpdateIdle(false);
            QTimer::singleShot(150, [&f, lane] {
                f.intake.fetchEnded(lane, FetchOutcome::Answered);
                f.state.setUpdateIdle(true);
                f.intake.resumeIfWaiting();
            });
        };
    };
    // The configuration and clock handlers are empty; no such messages are sent here.
    f.intake.setHandlers({fetch(MessageIntake::Lane::Answering), {}, {}, fetch(MessageIntake::Lane::Others)});
    f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-B|0|10.0.0.3"));
    f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-A|0|10.0.0.2"));
    // Pool-A's update is fetched first although Pool-B's arrived first, and Pool-B's follows once
    // the first ends. QTRY runs the event loop so the single-shot timers fire.
    QTRY_COMPARE(fetched, (QStringList{"10.0.0.2", "10.0.0.3"}));
    QTRY_VERIFY(f.state.updateIdle());

    // Nothing waits: resuming leaves the timer off.
    f.ticks(1);
    QVERIFY(!f.intake.hasWaiting());
    f.state.setUpdateIdle(false);
    // A busy tick with nothing waiting, then resumeIfWaiting, must leave the timer off.
    f.ticks(1);
    f.state.setUpdateIdle(true);
    f.intake.resumeIfWaiting();
    QVERIFY(!f.intake.isTimerRunning());
}

void TestMessageIntake::handlerErrorIsReported()
{
    IntakeFixture f;
    // The configuration handler throws LumenError for every message; the second message must still
    // be taken on the next tick.
    f.intake.setHandlers({{}, [](const QString &) { throw LumenError(QStringLiteral("bad style")); }, {}, {}});
    QSignalSpy reported(&f.errors, &ErrorReport::reported);
    f.intake.addMessage(QStringLiteral("SLCONFIG||Pool-A|x"));
    f.intake.addMessage(QStringLiteral("SLCONFIG||Pool-B|y"));
    f.ticks(2);
    // One report per failed message.
    QCOMPARE(reported.size(), 2);
    QVERIFY(reported.first().first().toString().contains(QLatin1String("bad style")));
}

void TestMessageIntake::textsThatAskForNothingNeverWait()
{
    IntakeFixture f;
    for (const char *text : {"AAA|1|Pool-A|0", "CLOCK|1|Pool-A|14|30|0|FINAL", "NOISE|1|Pool-A|0", "UPDATE|1|Pool-A|0"})
        f.intake.addMessage(QLatin1String(text));
    // Only the CLOCK text enters the queue: unknown beginnings are dropped, and the update without
    // an address is counted as incomplete.
    QCOMPARE(f.queue.items(), QStringList{"CLOCK|1|Pool-A|14|30|0|FINAL"});
    QVERIFY(!f.intake.fetches().hasWaiting());
    f.ticks(1);
    QCOMPARE(f.handled, QStringList{"clock:CLOCK|1|Pool-A|14|30|0|FINAL"});
    QCOMPARE(f.intake.incompleteCount(), 1);
}

void TestMessageIntake::floodIsCappedAndReportedOnce()
{
    IntakeFixture f;
    QSignalSpy reported(&f.errors, &ErrorReport::reported);
    const auto message
        = [](int i) { return QStringLiteral("CLOCK|%1|Pool-A|14|30|0|X").arg(i, 5, 10, QLatin1Char('0')); };
    // Fifty past the cap, with a host added each time as well, so both lists overflow.
    for (int i = 0; i < MessageIntake::MaxWaiting + 50; ++i) {
        f.intake.addMessage(message(i));
        f.intake.addHost(QStringLiteral("host-%1").arg(i));
    }
    QCOMPARE(f.queue.size(), MessageIntake::MaxWaiting);
    QCOMPARE(f.hosts.size(), MessageIntake::MaxHosts);
    // One report per list, not one per dropped text.
    QCOMPARE(reported.size(), 2);
    // A text already waiting still counts as waiting: no drop, no report.
    f.intake.addMessage(message(7).toLower());
    f.intake.addHost(QStringLiteral("HOST-7"));
    QCOMPARE(reported.size(), 2);
    QCOMPARE(f.queue.items().first(), message(0));

    // Once drained, a new overflow is reported again.
    f.ticks(MessageIntake::MaxWaiting);
    QVERIFY(f.queue.isEmpty());
    for (int i = 0; i <= MessageIntake::MaxWaiting; ++i)
        f.intake.addMessage(message(i));
    QCOMPARE(reported.size(), 3);
    // The report names the cap.
    QVERIFY(reported.last().first().toString().contains(QString::number(MessageIntake::MaxWaiting)));
}

// 3,000 long messages must not take what 3,000 short ones take: the waiting texts have a cap in
// characters too, updates included.
void TestMessageIntake::waitingTextsAreBoundedInCharacters()
{
    IntakeFixture f;
    // With the update busy, nothing is fetched, so every accepted text stays waiting.
    f.state.setUpdateIdle(false);
    QSignalSpy reported(&f.errors, &ErrorReport::reported);
    const QString caption(900, QLatin1Char('c'));
    for (int i = 0; i < 1000; ++i) {
        f.intake.addMessage(QStringLiteral("CLOCK|%1|Pool-A|14|30|0|").arg(i) + caption);
        // These updates carry the caption in their host field and spread over 100 addresses, so
        // they fill the fetch queue as well as the message queue.
        f.intake.addMessage(QStringLiteral("UPDATE|%1|Pool-A|0|10.0.0.%2").arg(caption).arg(i % 100));
    }
    // Adds the characters waiting in the fetch queue to those in the message queue.
    const qsizetype waiting = [&] {
        qsizetype chars = f.intake.fetches().waitingChars();
        for (const QString &text : f.queue.items())
            chars += text.size();
        return chars;
    }();
    qInfo("%d messages of about 920 characters waiting, %lld characters in all",
          int(f.queue.size()) + f.intake.fetches().waiting(), qint64(waiting));
    // The cap holds, and the queues fill to within 1000 characters of it, about one message.
    QVERIFY(waiting <= MessageIntake::MaxWaitingChars);
    QVERIFY(waiting > MessageIntake::MaxWaitingChars - 1000);
    // A single report for the whole flood.
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().first().toString().contains(QLatin1String("KiB of messages are waiting")),
             qPrintable(reported.first().first().toString()));
}

void TestMessageIntake::onlyTheLatestUpdateOfAHostWaits()
{
    IntakeFixture f;
    f.answered(QStringLiteral("10.0.0.2"));
    for (int i = 1; i <= 3; ++i)
        f.intake.addMessage(QStringLiteral("UPDATE|%1|Pool-A|0|10.0.0.2").arg(i));
    // The same computer, written another way, is the same host.
    f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-B|0|fe80:0:0::1"));
    f.intake.addMessage(QStringLiteral("UPDATE|2|Pool-B|0|FE80::1"));
    // Pool-A's three updates collapse into one, and the two spellings of fe80::1 into another.
    QCOMPARE(f.intake.fetches().waiting(), 2);
    f.ticks(3);
    // The latest of each is what remains: UPDATE|3 goes to the answering handler, and the FE80::1
    // spelling is tried.
    QCOMPARE(f.handled, (QStringList{"update:UPDATE|3|Pool-A|0|10.0.0.2", "try:UPDATE|2|Pool-B|0|FE80::1"}));
}

// A host whose updates always sort first and come again at once does not keep another waiting.
void TestMessageIntake::hostsTakeTurns()
{
    IntakeFixture f;
    f.answered(QStringLiteral("10.0.0.2"));
    f.answered(QStringLiteral("10.0.0.3"));
    f.intake.addMessage(QStringLiteral("UPDATE|5|Pool-B|0|10.0.0.3"));
    f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-A|0|10.0.0.2"));
    // The first tick takes Pool-A's update, which sorts first; Pool-A's next update then waits
    // behind Pool-B's.
    f.ticks(1);
    f.intake.addMessage(QStringLiteral("UPDATE|2|Pool-A|0|10.0.0.2"));
    f.ticks(2);
    QCOMPARE(f.handled,
             (QStringList{"update:UPDATE|1|Pool-A|0|10.0.0.2", "update:UPDATE|5|Pool-B|0|10.0.0.3",
                          "update:UPDATE|2|Pool-A|0|10.0.0.2"}));
}

// An update naming a host that accepts and never answers, sorting before the real
// recorder's. After its time-out it waits a growing delay, and never before a host that answers.
void TestMessageIntake::aSilentHostWaitsBesideTheOthers()
{
    IntakeFixture f;
    f.answered(QStringLiteral("10.0.0.2"));
    // Every fetch for ::1 now ends TimedOut.
    f.outcomes.insert(QStringLiteral("::1"), FetchOutcome::TimedOut);
    f.intake.addMessage(QStringLiteral("UPDATE|!|x|0|::1"));
    f.ticks(1);
    QElapsedTimer sinceTimeOut;
    sinceTimeOut.start();
    QCOMPARE(f.handled, QStringList{"try:UPDATE|!|x|0|::1"});
    // After the first time-out, the address waits FetchQueue::FirstDelayMs.
    QCOMPARE(f.intake.fetches().delayOf(QStringLiteral("::1")), FetchQueue::FirstDelayMs);

    f.intake.addMessage(QStringLiteral("UPDATE|!!|x|0|::1"));
    f.intake.addMessage(QStringLiteral("UPDATE|7|REC1|0|10.0.0.2"));
    // In two ticks the answering host's update goes through while ::1's second update sits out its
    // delay.
    f.ticks(2);
    QCOMPARE(f.handled, (QStringList{"try:UPDATE|!|x|0|::1", "update:UPDATE|7|REC1|0|10.0.0.2"}));
    // Tried again only once its delay has passed; the update timer runs meanwhile.
    QVERIFY(f.intake.isTimerRunning());
    // Runs the event loop for up to 5 s until the retry becomes the third handled entry.
    QTRY_COMPARE_WITH_TIMEOUT(f.handled.size(), 3, 5000);
    QVERIFY(sinceTimeOut.elapsed() >= FetchQueue::FirstDelayMs);
    QCOMPARE(f.handled.last(), QStringLiteral("try:UPDATE|!!|x|0|::1"));
    // The retry timed out again, so the delay doubled.
    QCOMPARE(f.intake.fetches().delayOf(QStringLiteral("::1")), 2 * FetchQueue::FirstDelayMs);
}

QTEST_GUILESS_MAIN(TestMessageIntake)
#include "tst_messageintake.moc"
