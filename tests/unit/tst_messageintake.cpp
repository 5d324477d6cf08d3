#include "base/ErrorReport.h"
#include "base/Localisation.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "base/SortedStringList.h"
#include "net/MessageIntake.h"

#include <QSignalSpy>
#include <QTest>

// The intake with handlers that record what the update timer asked for.
struct IntakeFixture
{
    SharedState state;
    SortedStringList queue{QLocale(QLocale::English)};
    SortedStringList hosts{QLocale(QLocale::English)};
    ErrorReport errors{0};
    MessageIntake intake{state, queue, hosts, errors};
    QStringList handled;

    IntakeFixture()
    {
        const auto record = [this](const char *what) {
            return [this, what](const QString &message) { handled << QLatin1String(what) + message; };
        };
        intake.setHandlers({record("update:"), record("config:"), record("clock:")});
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            intake.UpdateTimerTimer();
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
    void textsThatAskForNothingCostNoTick();
    void floodIsCappedAndReportedOnce();
};

void TestMessageIntake::waitingMessagesInAlphabeticalOrder()
{
    IntakeFixture f;
    QVERIFY(!f.intake.isTimerRunning());
    for (int i = 0; i < 3; ++i)
        f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-A|0|10.0.0.2"));
    f.intake.addMessage(QStringLiteral("SLCONFIG||Pool-A|1"));
    f.intake.addMessage(QStringLiteral("CLOCK|1|Pool-A|14|30|0|FINAL"));
    QVERIFY(f.intake.isTimerRunning());

    f.ticks(1);
    QCOMPARE(f.handled, QStringList{"clock:CLOCK|1|Pool-A|14|30|0|FINAL"});
    f.ticks(4);
    QCOMPARE(f.handled,
             (QStringList{"clock:CLOCK|1|Pool-A|14|30|0|FINAL", "config:SLCONFIG||Pool-A|1",
                          "update:UPDATE|1|Pool-A|0|10.0.0.2"}));
    // An empty queue keeps the timer running, doing nothing.
    QVERIFY(f.intake.isTimerRunning());
}

void TestMessageIntake::dispatchByBeginning_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("handled");
    QTest::addColumn<int>("incomplete");

    QTest::newRow("update") << "UPDATE|1|Pool-A|0|10.0.0.2"
                            << "update:UPDATE|1|Pool-A|0|10.0.0.2" << 0;
    QTest::newRow("configuration") << "SLCONFIG||Pool-A|3"
                                   << "config:SLCONFIG||Pool-A|3" << 0;
    QTest::newRow("clock") << "CLOCK|1|Pool-A|14|30|0|FINAL"
                           << "clock:CLOCK|1|Pool-A|14|30|0|FINAL" << 0;
    QTest::newRow("other beginning dropped") << "RESULT|1|Pool-A|0|x"
                                             << "" << 0;
    QTest::newRow("beginning compared with case") << "Update|1|Pool-A|0|10.0.0.2"
                                                  << "" << 0;
    QTest::newRow("update without address") << "UPDATE|1|Pool-A|0"
                                            << "" << 1;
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
    QVERIFY(f.queue.isEmpty());
}

void TestMessageIntake::busyUpdateStopsTheTimer()
{
    IntakeFixture f;
    f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-A|0|10.0.0.2"));
    f.state.setUpdateIdle(false);
    f.ticks(1);
    QVERIFY(!f.intake.isTimerRunning());
    QVERIFY(f.handled.isEmpty());
    QCOMPARE(f.queue.size(), 1);

    // The next message that arrives starts it again.
    f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-B|0|10.0.0.3"));
    QVERIFY(f.intake.isTimerRunning());
    QCOMPARE(f.queue.size(), 2);
}

// A transfer that ends later (as an asynchronous one does) stops the timer; when it ends, the
// messages that waited meanwhile are taken up without another datagram.
void TestMessageIntake::messagesWaitingTogetherFollowOneAnother()
{
    IntakeFixture f;
    QStringList fetched;
    const auto finishTransfer = [&f] {
        f.state.setUpdateIdle(true);
        f.intake.resumeIfWaiting();
    };
    f.intake.setHandlers({[&](const QString &message) {
                              fetched << message.section(QLatin1Char('|'), 4, 4);
                              f.state.setUpdateIdle(false);
                              QTimer::singleShot(150, finishTransfer);
                          },
                          {},
                          {}});
    f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-B|0|10.0.0.3"));
    f.intake.addMessage(QStringLiteral("UPDATE|1|Pool-A|0|10.0.0.2"));
    QTRY_COMPARE(fetched, (QStringList{"10.0.0.2", "10.0.0.3"}));
    QTRY_VERIFY(f.state.updateIdle());

    // Nothing waits: resuming leaves the timer off.
    f.ticks(1);
    QVERIFY(f.queue.isEmpty());
    f.state.setUpdateIdle(false);
    f.ticks(1);
    f.state.setUpdateIdle(true);
    f.intake.resumeIfWaiting();
    QVERIFY(!f.intake.isTimerRunning());
}

void TestMessageIntake::handlerErrorIsReported()
{
    IntakeFixture f;
    f.intake.setHandlers({{}, [](const QString &) { throw LumenError(QStringLiteral("bad style")); }, {}});
    QSignalSpy reported(&f.errors, &ErrorReport::reported);
    f.intake.addMessage(QStringLiteral("SLCONFIG||Pool-A|x"));
    f.intake.addMessage(QStringLiteral("SLCONFIG||Pool-B|y"));
    f.ticks(2);
    QCOMPARE(reported.size(), 2);
    QVERIFY(reported.first().first().toString().contains(QLatin1String("bad style")));
}

void TestMessageIntake::textsThatAskForNothingCostNoTick()
{
    IntakeFixture f;
    for (const char *text : {"AAA|1|Pool-A|0", "CLOCK|1|Pool-A|14|30|0|FINAL", "NOISE|1|Pool-A|0", "UPDATE|1|Pool-A|0"})
        f.intake.addMessage(QLatin1String(text));
    f.ticks(1);
    QCOMPARE(f.handled, QStringList{"clock:CLOCK|1|Pool-A|14|30|0|FINAL"});
    // The dropped and the incomplete texts go in one tick, and nothing else is handled with them.
    f.ticks(1);
    QCOMPARE(f.handled.size(), 1);
    QVERIFY(f.queue.isEmpty());
}

void TestMessageIntake::floodIsCappedAndReportedOnce()
{
    IntakeFixture f;
    QSignalSpy reported(&f.errors, &ErrorReport::reported);
    const auto message = [](int i) { return QStringLiteral("FLOOD|%1|Pool-A|0").arg(i, 5, 10, QLatin1Char('0')); };
    for (int i = 0; i < MessageIntake::MaxWaiting + 50; ++i) {
        f.intake.addMessage(message(i));
        f.intake.addHost(QStringLiteral("host-%1").arg(i));
    }
    QCOMPARE(f.queue.size(), MessageIntake::MaxWaiting);
    QCOMPARE(f.hosts.size(), MessageIntake::MaxHosts);
    QCOMPARE(reported.size(), 2);
    // A text already waiting still counts as waiting: no drop, no report.
    f.intake.addMessage(message(7).toLower());
    f.intake.addHost(QStringLiteral("HOST-7"));
    QCOMPARE(reported.size(), 2);
    QCOMPARE(f.queue.items().first(), message(0));

    // Once drained, a new overflow is reported again.
    f.ticks(1);
    QVERIFY(f.queue.isEmpty());
    for (int i = 0; i <= MessageIntake::MaxWaiting; ++i)
        f.intake.addMessage(message(i));
    QCOMPARE(reported.size(), 3);
    QVERIFY(reported.last().first().toString().contains(QString::number(MessageIntake::MaxWaiting)));
}

QTEST_GUILESS_MAIN(TestMessageIntake)
#include "tst_messageintake.moc"
