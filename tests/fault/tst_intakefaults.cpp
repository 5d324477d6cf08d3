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
    QTest::newRow("invalid UTF-8 in the address")
        << QByteArray("UPDATE|u|REC1|0|127.0.0.\xff\xfe|^") << "cannot be found";
}

void TestIntakeFaults::badDatagrams()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, reported);
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);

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
    if (reported.isEmpty())
        QCOMPARE(rig.errors, QStringList());
    else
        QVERIFY2(!rig.errors.isEmpty() && rig.errors.first().contains(reported), qPrintable(rig.errors.join('\n')));
}

void TestIntakeFaults::flood_data()
{
    QTest::addColumn<QByteArray>("keyword");
    QTest::addColumn<int>("queueFullReports");

    // Dropped at the tick that takes them, so they never pile up.
    QTest::newRow("messages that ask for nothing") << QByteArray("FLOOD") << 0;
    // Each one a fetch: one per tick, so they pile up to the cap. They sort after the good update
    // ("UPDATE|000002-..."), which is therefore taken at the next tick.
    QTest::newRow("updates") << QByteArray("UPDATE") << 1;
}

// 20,000 distinct datagrams a second for 5 s: half state messages that pass the host filter, half
// host announcements, with a query every 1,000 datagrams. Sent from a thread of its own so the pace
// holds while the program's event loop works.
void TestIntakeFaults::flood()
{
    QFETCH(QByteArray, keyword);
    QFETCH(int, queueFullReports);
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    const qint64 residentBefore = FaultRig::residentKiB();

    const quint16 port = rig.udpPort();
    constexpr int PerSecond = 20000;
    constexpr int Seconds = 5;
    constexpr int Batch = 100; // datagrams per 5 ms
    std::atomic<int> sent{0};
    std::atomic<qint64> sendingMs{0};
    std::thread sender([&] {
        QUdpSocket socket;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < PerSecond * Seconds; i += Batch) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(qint64(i) * 1000000 / PerSecond));
            for (int j = i; j < i + Batch; ++j) {
                const QByteArray datagram = j % 1000 == 0 ? QByteArray("SBCONTROL|^")
                    : j % 2                               ? "SPLASHLEDGER|host-" + QByteArray::number(j) + "|^"
                            : keyword + "|f" + QByteArray::number(j) + "|REC1|0|127.0.0.1|^";
                if (socket.writeDatagram(datagram, QHostAddress::LocalHost, port) > 0)
                    ++sent;
            }
        }
        sendingMs
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    });
    // The event loop runs meanwhile: the listener's hand-overs are taken as they come.
    const bool ended = QTest::qWaitFor([&] { return sendingMs.load() > 0; }, (Seconds + 10) * 1000);
    sender.join();
    QVERIFY(ended);
    const int queries = PerSecond * Seconds / 1000;
    (void)QTest::qWaitFor([&] { return rig.repliesHeard() >= queries; }, 2000);
    const int answered = rig.repliesHeard();
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK1"));
    const qint64 residentAfter = FaultRig::residentKiB();
    qInfo("flood of %s: %d datagrams sent in %lld ms; queries answered %d/%d; next good page %lld ms after the flood; "
          "resident %lld KiB before, %lld KiB after; reports: %s",
          keyword.constData(), sent.load(), sendingMs.load(), answered, queries, pageMs, residentBefore, residentAfter,
          qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QCOMPARE(sent.load(), PerSecond * Seconds);
    QVERIFY(pageMs >= 0);
    // The kernel drops datagrams once the socket's buffer is full, more of them on a loaded machine
    // (42 of 100 answered beside a build): the figure is printed, the test asks only that queries
    // were still answered during the flood.
    QVERIFY(answered > 0);
    const auto reportsOf = [&](const char *text) {
        return std::count_if(rig.errors.begin(), rig.errors.end(),
                             [&](const QString &e) { return e.contains(QLatin1String(text)); });
    };
    QCOMPARE(reportsOf("messages are waiting"), queueFullReports);
    QCOMPARE(reportsOf("recorder hosts have been heard"), 1);
}

QTEST_GUILESS_MAIN(TestIntakeFaults)
#include "tst_intakefaults.moc"
