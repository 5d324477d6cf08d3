#include "RecordingTransport.h"
#include "base/Localisation.h"
#include "base/SharedState.h"
#include "output/PacketLog.h"
#include "output/SignSender.h"
#include "output/SignStatus.h"

#include <QSignalSpy>
#include <QTest>

// One sign's sender among several: what waits for a sign that lags or does not answer stays bounded, the newest
// kept, and what is kept goes out in the queue's order.
class TestSignSender : public QObject
{
    Q_OBJECT

    Localisation m_localisation; // the report in English, as at start-up

private slots:
    void backlogStaysBounded_data();
    void backlogStaysBounded();
};

void TestSignSender::backlogStaysBounded_data()
{
    QTest::addColumn<bool>("answering");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("reported"); // a sign not answering has its link's failures reported already
    QTest::newRow("not answering: the newest only") << false << 1 << false;
    QTest::newRow("answering, far behind: the newest 256") << true << int(SignSender::MaxBacklog) << true;
}

void TestSignSender::backlogStaysBounded()
{
    QFETCH(bool, answering);
    QFETCH(int, kept);
    QFETCH(bool, reported);

    SharedState state;
    state.setDisplayUsed(true);
    state.setOutputIntervalMs(1);
    PacketLog log;
    RecordingTransport transport;
    transport.finishAtOnce = false;
    SignStatus status;
    status.setDisplayOn(true);
    if (answering)
        status.packetDelivered();
    else
        status.packetLost(QStringLiteral("refused"));
    const int lostBefore = status.packetsLost();
    SignSender sender(2, state, log, transport, status, [] {
        return SignSender::Address{QStringLiteral("127.0.0.1"), 9};
    });
    QSignalSpy fellBehind(&sender, &SignSender::fellBehind);

    // The first goes out and stays on its way while the rest come.
    sender.push({QStringLiteral("## 0"), QStringLiteral("P0")});
    QTRY_COMPARE(transport.sends.size(), 1);
    QCOMPARE(transport.sends.at(0).bytes, QByteArray("P0"));
    const int pushed = 1000;
    for (int i = 1; i < pushed; ++i) {
        sender.push({QStringLiteral("## %1").arg(i), QStringLiteral("P%1").arg(i)});
        if (i % 10 == 0)
            sender.push(OutputItem::pause());
    }
    QCOMPARE(transport.sends.size(), 1);
    QCOMPARE(sender.backlog().size(), kept);
    QCOMPARE(sender.backlog().items().last().packet, QStringLiteral("P%1").arg(pushed - 1));
    QCOMPARE(status.packetsLost() - lostBefore, pushed - 1 - int(sender.backlog().pairCount()));
    QCOMPARE(!fellBehind.isEmpty(), reported);
    if (reported) {
        QCOMPARE(fellBehind.first().first().toString(),
                 QStringLiteral("The sign at 127.0.0.1:9 does not keep up with the others: the oldest packets waiting "
                                "for it are dropped."));
    }

    // What was kept goes in order once the sign takes packets again.
    const QList<OutputItem> waiting = sender.backlog().items();
    QStringList expected;
    for (const OutputItem &item : waiting) {
        if (!item.isPause())
            expected.append(item.packet);
    }
    QSignalSpy ready(&sender, &SignSender::ready);
    transport.finishAtOnce = true;
    transport.finish();
    QVERIFY(ready.wait(10000));
    QStringList sent;
    for (qsizetype i = 1; i < transport.sends.size(); ++i)
        sent.append(QString::fromLatin1(transport.sends.at(i).bytes));
    QCOMPARE(sent, expected);
    QVERIFY(sender.isReady());
}

QTEST_GUILESS_MAIN(TestSignSender)
#include "tst_signsender.moc"
