#include "FaultRig.h"
#include "net/MessageGrammar.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

// A venue's network is shared with the public: senders that are not recorders, update addresses that
// point anywhere, fetch hosts that never answer, messages that would take the memory, forged queries.
// Every attack is bounded in count and time and goes to 127.0.0.1 (one fetch host at the IPv6 loopback
// ::1, as a second computer); figures go to the fault table.
class TestNetworkFaults : public QObject
{
    Q_OBJECT

private slots:
    void strangersAreIgnored();
    void updateAddresses_data();
    void updateAddresses();
    void misbehavingHostStarvesNoOne_data();
    void misbehavingHostStarvesNoOne();
    void waitingMessagesAreBoundedInBytes();
    void configuredHostsAreBounded();
    void repliesAreNoAmplifier();
};

namespace {

int reportsOf(const QStringList &errors, const char *text)
{
    return int(
        std::count_if(errors.begin(), errors.end(), [&](const QString &e) { return e.contains(QLatin1String(text)); }));
}

} // namespace

// With "Recorders" set, three other senders try every message; none of it counts, each is reported once.
void TestNetworkFaults::strangersAreIgnored()
{
    FaultRig rig;
    QVERIFY(rig.start("Recorders = 127.0.0.1\n"));
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    const int served = rig.transfersServed();

    const QList<QByteArray> attempts{"SBCONTROL^", "SLCONFIG||Intruder|1|^", "UPDATE|!|Intruder|0|127.0.0.1|^",
                                     "SPLASHLEDGER|Intruder|^", "CLOCK|1|Intruder|23|59|59|HACKED|^"};
    constexpr int perSender = 200;
    int answered = 0;
    for (const char *address : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QLatin1String(address)), 0));
        for (int i = 0; i < perSender; ++i)
            stranger.writeDatagram(attempts.at(i % attempts.size()), QHostAddress::LocalHost, rig.udpPort());
        answered += rig.queriesAnswered(1);
    }
    const quint64 sent = 3 * perSender;
    QTRY_COMPARE(rig.dm().listener().refusedCount(Refusal::NotARecorder), sent);
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK1"));
    qInfo("3 senders off the list, %d datagrams each: %llu refused; the recorder's queries answered %d/3; next good "
          "page %lld ms; resident %lld KiB; reports: %s",
          perSender, rig.dm().listener().refusedCount(Refusal::NotARecorder), answered, pageMs, FaultRig::residentKiB(),
          qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QCOMPARE(answered, 3);
    QVERIFY(pageMs >= 0);
    QCOMPARE(rig.transfersServed(), served + 1);
    QCOMPARE(rig.dm().state().selectedHost(), QString());
    QCOMPARE(rig.dm().state().boardStyle(), BoardStyle::OneEvent);
    QVERIFY(rig.dm().HostList().isEmpty());
    QVERIFY(!rig.markerShown(QStringLiteral("HACKED")));
    QCOMPARE(rig.errors.size(), 3);
    QCOMPARE(reportsOf(rig.errors, "not on the recorder list"), 3);
}

void TestNetworkFaults::updateAddresses_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QString>("reported");

    const QString literal = QStringLiteral("only a literal IP address");
    const QString noHost = QStringLiteral("names no single computer");
    // Every one of these was fetched from 127.0.0.1 (or looked up) before.
    QTest::newRow("127.1") << QByteArray("127.1") << literal;
    QTest::newRow("2130706433") << QByteArray("2130706433") << literal;
    QTest::newRow("0x7f000001") << QByteArray("0x7f000001") << literal;
    QTest::newRow("0177.0.0.1") << QByteArray("0177.0.0.1") << literal;
    QTest::newRow("::ffff:127.0.0.1") << QByteArray("::ffff:127.0.0.1") << literal;
    QTest::newRow("a name") << QByteArray("localhost") << literal;
    QTest::newRow("0.0.0.0") << QByteArray("0.0.0.0") << noHost;
    QTest::newRow("broadcast") << QByteArray("255.255.255.255") << noHost;
    QTest::newRow("multicast") << QByteArray("224.0.0.1") << noHost;
}

// Nothing is fetched, nothing is looked up; the operator reads one report; the next update shows.
void TestNetworkFaults::updateAddresses()
{
    QFETCH(QByteArray, address);
    QFETCH(QString, reported);
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    const int served = rig.transfersServed();

    constexpr int faults = 50;
    int answered = 0;
    for (int i = 0; i < faults; ++i) {
        rig.sendDatagram("UPDATE|" + QByteArray::number(i) + "|REC1|0|" + address + "|^");
        answered += rig.queriesAnswered(1);
    }
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK1"));
    qInfo("address %s: %d updates; fetched %d times; queries answered %d/%d; next good page %lld ms; reports: %s",
          address.constData(), faults, rig.transfersServed() - served - 1, answered, faults, pageMs,
          qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QCOMPARE(answered, faults);
    QVERIFY(pageMs >= 0);
    QCOMPARE(rig.transfersServed(), served + 1);
    QCOMPARE(rig.errors.size(), 1);
    QVERIFY2(rig.errors.first().contains(reported), qPrintable(rig.errors.first()));
}

void TestNetworkFaults::misbehavingHostStarvesNoOne_data()
{
    QTest::addColumn<int>("answerAfterMs"); // -1: never
    QTest::addColumn<bool>("trickle");

    QTest::newRow("accepts and never answers") << -1 << false;
    QTest::newRow("answers after 3 s") << 3000 << false;
    QTest::newRow("trickles one byte a second") << -1 << true;
}

// The attack of the issue: "UPDATE|!|x|0|::1|^", sorting before the recorder's updates, once a second,
// naming a host that accepts and then misbehaves. The recorder's updates show as fast as without it.
void TestNetworkFaults::misbehavingHostStarvesNoOne()
{
    QFETCH(int, answerAfterMs);
    QFETCH(bool, trickle);
    FaultRig rig;
    QVERIFY(rig.start());
    QTcpServer bad;
    if (!bad.listen(QHostAddress::LocalHostIPv6, rig.xferPort()))
        QSKIP("no IPv6 loopback here, or its port is taken");
    int badConnections = 0;
    connect(&bad, &QTcpServer::newConnection, &bad, [&] {
        while (QTcpSocket *socket = bad.nextPendingConnection()) {
            ++badConnections;
            socket->setParent(&bad);
            if (answerAfterMs >= 0) {
                QTimer::singleShot(answerAfterMs, socket, [socket] {
                    const QByteArray file = FaultRig::updateFile(QStringLiteral("SLOW"));
                    socket->write(FaultRig::lengthPrefix(qint32(file.size())) + file);
                    socket->disconnectFromHost();
                });
            }
            if (trickle) {
                socket->write(FaultRig::lengthPrefix(1000));
                auto *drip = new QTimer(socket);
                connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
                drip->start(1000);
            }
        }
    });
    const qint64 quietMs = rig.goodPageMs(QStringLiteral("OK0"));
    QVERIFY(quietMs >= 0);

    constexpr int attackMs = 10000;
    int attacks = 0;
    QTimer attack;
    connect(&attack, &QTimer::timeout, &attack,
            [&] { rig.sendDatagram("UPDATE|!" + QByteArray::number(++attacks) + "|x|0|::1|^"); });
    attack.start(1000);
    rig.sendDatagram("UPDATE|!0|x|0|::1|^");
    QVERIFY(QTest::qWaitFor([&] { return badConnections > 0; }, 5000));

    QElapsedTimer during;
    during.start();
    QList<qint64> pages;
    while (during.elapsed() < attackMs)
        pages.append(rig.goodPageMs(QStringLiteral("REAL%1").arg(pages.size()), 10000));
    attack.stop();
    const qint64 slowest = *std::max_element(pages.begin(), pages.end());
    const qint64 quickest = *std::min_element(pages.begin(), pages.end());
    qInfo("%s: %d attack datagrams in %d ms, %d connections to the bad host; %lld recorder updates shown, "
          "%lld to %lld ms each (%lld ms without the attack); resident %lld KiB; reports: %s",
          QTest::currentDataTag(), attacks + 1, attackMs, badConnections, qint64(pages.size()), quickest, slowest,
          quietMs, FaultRig::residentKiB(), qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QVERIFY(!pages.contains(-1));
    // An output interval (200 ms) and the update timer's tick over the fetch, with room for a loaded machine:
    // far below the 5 s time-out that each update paid behind the bad host before.
    QVERIFY2(slowest < 1500, qPrintable(QString::number(slowest)));
    // The bad host is tried less and less often, not once per datagram.
    QVERIFY(badConnections < attacks);
}

// The waiting messages are bounded in bytes: updates of 65 KB cannot wait at all, and messages of 1 KB
// stop at 1 MiB, while an update holds the timer (its recorder silent).
void TestNetworkFaults::waitingMessagesAreBoundedInBytes()
{
    FaultRig rig;
    QVERIFY(rig.start({}, 10000));
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    const qint64 before = FaultRig::residentKiB();
    rig.answerNextWith([](QTcpSocket *) {});
    rig.announceFault();
    QVERIFY(QTest::qWaitFor([&] { return rig.transfersServed() == 2; }, 5000));
    QVERIFY(!rig.dm().state().updateIdle());

    constexpr int count = 3000;
    const QByteArray padding(65507 - 40, 'p');
    const QByteArray caption(960, 'c');
    for (int i = 0; i < count; ++i) {
        rig.sendDatagram("UPDATE|" + QByteArray::number(i) + "|REC1|0|127.0.0.1|" + padding + "|^");
        rig.sendDatagram("CLOCK|" + QByteArray::number(i) + "|REC1|23|59|59|" + caption + "|^");
        if (i % 20 == 19)
            QTest::qWait(1); // the listener reads as they come; the socket's buffer holds about 60 of them
    }
    QVERIFY(rig.queriesAnswered(1) == 1);
    QVERIFY(QTest::qWaitFor([&] { return !rig.errors.isEmpty(); }, 5000));
    const qint64 waiting = FaultRig::residentKiB();
    qInfo("%d updates of 65 KB and %d clock messages of 1 KB while an update waits for its recorder: resident %lld "
          "KiB before, %lld KiB with the messages waiting; updates waiting %d; reports: %s",
          count, count, before, waiting, rig.dm().intake().fetches().waiting(),
          qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QVERIFY(!rig.dm().state().updateIdle());
    QCOMPARE(rig.dm().intake().fetches().waiting(), 0); // not one 65 KB update
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer the freed datagrams stay resident in its quarantine, so only a plain build tells.
    QVERIFY2(waiting - before < 16 * 1024, qPrintable(QString::number(waiting - before)));
#endif
    QCOMPARE(reportsOf(rig.errors, "KiB of messages are waiting"), 1);
}

// Configuration messages that each name a new host: the host list stops at its cap, with one report;
// longer names and datagrams never get in.
void TestNetworkFaults::configuredHostsAreBounded()
{
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    const qint64 before = FaultRig::residentKiB();

    const auto host = [](int i, int bytes) { return QByteArray::number(i).rightJustified(bytes, 'h'); };
    constexpr int configurations = HostChoice::MaxHosts + 20;
    for (int i = 0; i < configurations; ++i) {
        rig.sendDatagram("SLCONFIG||" + host(i, 64) + "|0|^");
        rig.sendDatagram("SLCONFIG||" + host(i, 60000) + "|0|^");
        rig.sendDatagram("SLCONFIG||" + host(i, 65) + "|0|^");
    }
    // Both reports come before the last configurations are taken, one per tick.
    QVERIFY(QTest::qWaitFor([&] { return rig.errors.size() == 2 && !rig.dm().intake().hasWaiting(); }, 30000));
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK1"));
    const qint64 after = FaultRig::residentKiB();
    qInfo("%d configurations with new host names of 64 bytes (and as many of 65 bytes and of 60,000 bytes): %d "
          "hosts kept; resident %lld KiB before, %lld KiB after; next good page %lld ms; reports: %s",
          configurations, rig.dm().hostChoice().count() - 1, before, after, pageMs,
          qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QVERIFY(pageMs >= 0);
    QCOMPARE(rig.dm().hostChoice().count(), HostChoice::MaxHosts + 1);
    // The last host the list took is the one followed.
    QCOMPARE(rig.dm().state().selectedHost(), rig.dm().hostChoice().items().last());
    QCOMPARE(reportsOf(rig.errors, "configuration messages that name further hosts are ignored"), 1);
    QCOMPARE(reportsOf(rig.errors, "names a host of 65 bytes"), 1);
    QCOMPARE(rig.errors.size(), 2);
}

// The amplifier: one configuration with a 65,000-byte host name, then 10-byte queries whose
// replies go to a forgeable address. The name never gets in; the longest name that does bounds the reply.
void TestNetworkFaults::repliesAreNoAmplifier()
{
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    const QByteArray longest(MessageGrammar::MaxHostBytes, 'h');
    rig.sendDatagram("SLCONFIG||" + QByteArray(65000, 'x') + "|0|^");
    rig.sendDatagram("SLCONFIG||" + longest + "|0|^");
    QTRY_COMPARE(rig.dm().state().selectedHost(), QString::fromLatin1(longest));

    const QByteArray query("SBCONTROL^");
    constexpr int queries = 100;
    const int answered = rig.queriesAnswered(queries);
    const double ratio = double(rig.largestReply()) / double(query.size());
    qInfo("after a configuration with a 65,000-byte host name and one with a %lld-byte name: %d/%d queries of %lld "
          "bytes answered, largest reply %lld bytes, %.1f times the query",
          qint64(longest.size()), answered, queries, qint64(query.size()), qint64(rig.largestReply()), ratio);

    QCOMPARE(answered, queries);
    QCOMPARE(rig.largestReply(), qsizetype(QByteArray("SCOREBOARD||" + longest + "|0|").size()));
    QVERIFY(ratio <= 8.0);
}

QTEST_GUILESS_MAIN(TestNetworkFaults)
#include "tst_networkfaults.moc"
