#include "FaultRig.h"

#include <QRandomGenerator>
#include <QTest>
#include <QUdpSocket>
#include <atomic>
#include <chrono>
#include <thread>

// Bad datagrams and a flood on the listener: the program keeps answering queries and shows the next
// good page; figures go to the fault table.
class TestIntakeFaults : public QObject
{
    Q_OBJECT

private slots:
    void badDatagrams_data();
    void badDatagrams();
    void flood_data();
    void flood();
};

void TestIntakeFaults::badDatagrams_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("reported"); // "": nothing reaches the operator

    QByteArray garbage(512, '\0');
    QRandomGenerator noise(12);
    for (char &byte : garbage)
        byte = char(noise.generate() & 0xff);
    garbage += '^'; // ends like a message, so it goes through the grammar
    // The largest payload of an IPv4 datagram.
    const QByteArray big = QByteArray(65507 - 2, 'X') + "|^";

    QTest::newRow("garbage") << garbage << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("64 KiB") << big << "";
    // Refused as it comes: not a literal address, so never looked up as a name.
    QTest::newRow("invalid UTF-8 in the address")
        << QByteArray("UPDATE|u|REC1|0|127.0.0.\xff\xfe|^") << "only a literal IP address is fetched from";
}

void TestIntakeFaults::badDatagrams()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, reported);
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    const int served = rig.transfersServed();

    // One query behind each bad datagram: a burst of 64 KiB datagrams would overflow the socket's
    // receive buffer (208 KiB here) and lose queries in the kernel, before the program sees them.
    const int faults = 200;
    int answered = 0;
    for (int i = 0; i < faults; ++i) {
        rig.sendDatagram(datagram);
        answered += rig.queriesAnswered(1);
    }
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK1"));
    qInfo("%s: %d datagrams; queries answered %d/%d; next good page %lld ms; resident %lld KiB; reports: %s",
          QTest::currentDataTag(), faults, answered, faults, pageMs, FaultRig::residentKiB(),
          qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QCOMPARE(answered, faults);
    QVERIFY(pageMs >= 0);
    QCOMPARE(rig.transfersServed(), served + 1); // the good page's own: no bad datagram was fetched from
    if (reported.isEmpty())
        QCOMPARE(rig.errors, QStringList());
    else
        QVERIFY2(rig.errors.size() == 1 && rig.errors.first().contains(reported), qPrintable(rig.errors.join('\n')));
}

void TestIntakeFaults::flood_data()
{
    QTest::addColumn<QByteArray>("keyword");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<int>("seconds");

    // Dropped unread, before decoding: no keyword that asks for something.
    QTest::newRow("messages that ask for nothing") << QByteArray("FLOOD") << false << 5;
    // Each one a fetch from the same recorder: only its latest waits, so they never pile up.
    QTest::newRow("updates") << QByteArray("UPDATE") << false << 5;
    // A quarter 65 KB updates (too long to be one), a quarter 65 KB of noise, a quarter host announcements,
    // a quarter updates of another recorder than the one followed, which are decoded and filtered; the
    // followed recorder's own updates are announced throughout and must all show.
    QTest::newRow("mixed, half of it 65 KB") << QByteArray("UPDATE") << true << 30;
}

// 100,000 distinct datagrams, 20,000 a second for 5 s (or 3,333 a second for 30 s): half state messages,
// half host announcements, with a query every 1,000 datagrams. Sent from a thread of its own so the pace
// holds while the program's event loop works.
void TestIntakeFaults::flood()
{
    QFETCH(QByteArray, keyword);
    QFETCH(bool, mixed);
    QFETCH(int, seconds);
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    if (mixed)
        rig.dm().state().setSelectedHost(QStringLiteral("REC1"));
    const qint64 residentBefore = FaultRig::residentKiB();

    const quint16 port = rig.udpPort();
    constexpr int Total = 100000;
    const int perSecond = Total / seconds;
    constexpr int Batch = 50;
    const QByteArray large(65507 - 64, 'z');
    const auto datagram = [&](int j) -> QByteArray {
        if (j % 1000 == 0)
            return "SBCONTROL|^";
        if (!mixed) {
            return j % 2 ? "SPLASHLEDGER|host-" + QByteArray::number(j) + "|^"
                         : keyword + "|f" + QByteArray::number(j) + "|REC1|0|127.0.0.1|^";
        }
        switch (j % 4) {
        case 1:
            return "UPDATE|big" + QByteArray::number(j) + "|REC1|0|127.0.0.1|" + large + "|^";
        case 3:
            return large;
        case 2:
            return "SPLASHLEDGER|host-" + QByteArray::number(j) + "|^";
        default:
            return "UPDATE|f" + QByteArray::number(j) + "|OTHER|5|127.0.0.1|^";
        }
    };
    std::atomic<int> sent{0};
    std::atomic<qint64> sendingMs{0};
    std::thread sender([&] {
        QUdpSocket socket;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Total; i += Batch) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(qint64(i) * 1000000 / perSecond));
            for (int j = i; j < i + Batch; ++j) {
                if (socket.writeDatagram(datagram(j), QHostAddress::LocalHost, port) > 0)
                    ++sent;
            }
        }
        sendingMs
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    });
    // The event loop runs meanwhile: the listener's hand-overs are taken as they come, and in the mixed
    // flood the followed recorder announces one update after another.
    QList<qint64> during;
    while (sendingMs.load() == 0 && mixed)
        during.append(rig.goodPageMs(QStringLiteral("REAL%1").arg(during.size()), 10000));
    const bool ended = QTest::qWaitFor([&] { return sendingMs.load() > 0; }, (seconds + 30) * 1000);
    sender.join();
    QVERIFY(ended);
    const int queries = Total / 1000;
    (void)QTest::qWaitFor([&] { return rig.repliesHeard() >= queries; }, 2000);
    const int answered = rig.repliesHeard();
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK1"));
    const qint64 residentAfter = FaultRig::residentKiB();
    const qint64 drops = FaultRig::udpDrops(port);
    const qint64 slowest = during.isEmpty() ? 0 : *std::max_element(during.begin(), during.end());
    qInfo("flood of %s: %d datagrams sent in %lld ms; queries answered %d/%d; recorder updates during the flood "
          "%lld, all shown: %s, slowest %lld ms; next good page %lld ms after the flood; resident %lld KiB before, "
          "%lld KiB after; receive buffer %d bytes, %lld datagrams dropped by the kernel; reports: %s",
          QTest::currentDataTag(), sent.load(), sendingMs.load(), answered, queries, qint64(during.size()),
          during.contains(-1) ? "no" : "yes", slowest, pageMs, residentBefore, residentAfter,
          rig.dm().listener().receiveBufferBytes(), drops, qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QCOMPARE(sent.load(), Total);
    QVERIFY(pageMs >= 0);
    QVERIFY(!during.contains(-1));
    // The kernel drops datagrams once the socket's buffer is full, more of them on a loaded machine
    // (42 of 100 answered beside a build): the figure is printed, the test asks only that queries
    // were still answered during the flood.
    QVERIFY(answered > 0);
    const auto reportsOf = [&](const char *text) {
        return std::count_if(rig.errors.begin(), rig.errors.end(),
                             [&](const QString &e) { return e.contains(QLatin1String(text)); });
    };
    QCOMPARE(reportsOf("messages are waiting"), 0);
    QCOMPARE(reportsOf("recorder hosts have been heard"), 1);
}

QTEST_GUILESS_MAIN(TestIntakeFaults)
#include "tst_intakefaults.moc"
