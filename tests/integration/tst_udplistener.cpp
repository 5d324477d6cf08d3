#include "base/Localisation.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "net/UdpListener.h"

#include <QThread>

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

// A listener on a free port, a recorder socket that sends, and the socket at the reply port.
struct ListenerFixture
{
    SharedState state;
    UdpListener listener{state};
    QUdpSocket recorder;
    QUdpSocket replies;

    explicit ListenerFixture(const QString &recorders = {})
    {
        recorder.bind(QHostAddress::LocalHost, 0);
        replies.bind(QHostAddress::LocalHost, 0);
        listener.start(0, replies.localPort(), RecorderList::parse(recorders).list);
    }
    void send(const QByteArray &datagram)
    {
        recorder.writeDatagram(datagram, QHostAddress::LocalHost, listener.port());
    }
    QNetworkDatagram nextReply()
    {
        if (!replies.hasPendingDatagrams() && !replies.waitForReadyRead(5000))
            return {};
        return replies.receiveDatagram();
    }
};

class TestUdpListener : public QObject
{
    Q_OBJECT

    // Error texts are translated; English is loaded as at start-up.
    Localisation m_localisation;

private slots:
    // Loopback only: the test's own sockets need no system proxy look-up (and its helper thread).
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    void answersFromItsOwnSocket_data();
    void answersFromItsOwnSocket();
    void handsOverToTheMainThread();
    void survivesGarbage();
    void portInUse();
    void nothingArrivesAfterStop();
    void sendersOffTheListAreRefused();
    void updateAddressesAreChecked_data();
    void updateAddressesAreChecked();
    void handOverIsBoundedInBytes();
    void reportsShowOnlyPrintableText();
};

void TestUdpListener::answersFromItsOwnSocket_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QString>("selectedHost");
    QTest::addColumn<int>("boardStyle");
    QTest::addColumn<QString>("reply");

    QTest::newRow("closed by ^, every host, one event") << QByteArray("SBCONTROL^") << "" << 0 << "SCOREBOARD|||0|";
    QTest::newRow("closed by |^, a host, dual events") << QByteArray("SBCONTROL|^") << QStringLiteral("Piscine-Été")
                                                       << 2 << QStringLiteral("SCOREBOARD||Piscine-Été|2|");
}

void TestUdpListener::answersFromItsOwnSocket()
{
    QFETCH(QByteArray, query);
    QFETCH(QString, selectedHost);
    QFETCH(int, boardStyle);
    QFETCH(QString, reply);
    ListenerFixture f;
    f.state.setSelectedHost(selectedHost);
    f.state.setBoardStyle(BoardStyle(boardStyle));

    f.send(query);
    const QNetworkDatagram answer = f.nextReply();
    QCOMPARE(QString::fromUtf8(answer.data()), reply);
    QCOMPARE(answer.senderPort(), int(f.listener.port()));
    QCOMPARE(answer.senderAddress(), QHostAddress(QHostAddress::LocalHost));
    // The reply port is fixed: nothing goes back to the query's own source port.
    QVERIFY(!f.recorder.hasPendingDatagrams());
}

void TestUdpListener::handsOverToTheMainThread()
{
    ListenerFixture f;
    f.state.setSelectedHost(QStringLiteral("Pool-A"));
    QStringList received;
    bool onMainThread = true;
    QObject::connect(&f.listener, &UdpListener::messageReceived, [&](const QString &message) {
        onMainThread = onMainThread && QThread::currentThread() == qApp->thread();
        received << message;
    });
    QSignalSpy hosts(&f.listener, &UdpListener::hostAnnounced);

    f.send("UPDATE|1|Pool-B|5|127.0.0.1|^"); // another recorder's
    f.send("SPLASHLEDGER|Pool-B|^");
    f.send("UPDATE|1|Pool-A|5|127.0.0.1|^");
    QTRY_COMPARE(received, QStringList{"UPDATE|1|Pool-A|5|127.0.0.1"});
    QCOMPARE(hosts.size(), 1);
    QCOMPARE(hosts.first().first().toString(), QStringLiteral("Pool-B"));
    QVERIFY(onMainThread);
}

void TestUdpListener::survivesGarbage()
{
    ListenerFixture f;
    QRandomGenerator random(20240611);
    // Without "^" a random datagram is never a message, so the count of incomplete ones below is exact.
    const auto garbage = [&random](qsizetype size) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random.bounded(256));
        return bytes.replace('^', '~');
    };
    f.send(garbage(60 * 1024));
    f.send(QByteArray("\xff\xfe\xc3(\x80SBCONTROL^\xf0\x28\x8c", 17));
    for (int i = 0; i < 20; ++i)
        f.send(garbage(random.bounded(1, 200)));
    f.send("SPLASHLEDGER^");
    f.send("CLOCK|x|^");

    f.send("SBCONTROL^");
    QCOMPARE(QString::fromUtf8(f.nextReply().data()), QStringLiteral("SCOREBOARD|||0|"));
    QVERIFY(!f.replies.hasPendingDatagrams());
    QCOMPARE(f.listener.incompleteCount(), 2);
    QVERIFY(f.listener.isActive());
}

void TestUdpListener::portInUse()
{
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
    SharedState state;
    UdpListener listener(state);
    try {
        listener.start(holder.localPort(), holder.localPort());
        QFAIL("a port in use must not be taken");
    } catch (const LumenError &error) {
        QVERIFY2(error.text().contains(QString::number(holder.localPort())), qPrintable(error.text()));
        // Who holds it, as the system tells.
        QVERIFY2(error.text().contains(QStringLiteral("the port is already in use by tst_udplistener (pid %1)")
                                           .arg(QCoreApplication::applicationPid())),
                 qPrintable(error.text()));
    }
    QVERIFY(!listener.isActive());
}

void TestUdpListener::nothingArrivesAfterStop()
{
    ListenerFixture f;
    QSignalSpy received(&f.listener, &UdpListener::messageReceived);
    f.send("UPDATE|1|Pool-A|0|127.0.0.1|^");
    f.send("SBCONTROL^");
    QVERIFY(f.nextReply().isValid()); // both handled on the listener's thread by now
    f.listener.stop();
    QCoreApplication::processEvents();
    QCOMPARE(received.size(), 0);

    // It starts again on a new port.
    f.listener.start(0, f.replies.localPort());
    f.send("UPDATE|1|Pool-A|0|127.0.0.1|^");
    QTRY_COMPARE(received.size(), 1);
}

// Everything from a sender off the list is ignored and counted, the first datagram of each reported;
// the listed recorder is heard as before. The refused senders send from other loopback addresses,
// to 127.0.0.1.
void TestUdpListener::sendersOffTheListAreRefused()
{
    ListenerFixture f(QStringLiteral("127.0.0.1"));
    QSignalSpy refused(&f.listener, &UdpListener::refused);
    QSignalSpy counted(&f.listener, &UdpListener::refusalsCounted);
    QSignalSpy received(&f.listener, &UdpListener::messageReceived);
    QSignalSpy hosts(&f.listener, &UdpListener::hostAnnounced);
    for (const char *from : {"127.0.0.2", "127.0.0.3"}) {
        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QLatin1String(from)), 0));
        for (const QByteArray &datagram : {QByteArray("SBCONTROL^"), QByteArray("SPLASHLEDGER|Intruder|^"),
                                           QByteArray("SLCONFIG||Intruder|2|^"), QByteArray("garbage")})
            stranger.writeDatagram(datagram, QHostAddress::LocalHost, f.listener.port());
    }
    f.send("SBCONTROL^"); // behind the others: once answered, they have all been read
    QCOMPARE(QString::fromUtf8(f.nextReply().data()), QStringLiteral("SCOREBOARD|||0|"));
    QTRY_COMPARE(f.listener.refusedCount(Refusal::NotARecorder), quint64(8));
    QTRY_COMPARE(refused.size(), 2);
    QCOMPARE(refused.at(0).at(1).toString(), QStringLiteral("127.0.0.2"));
    QCOMPARE(refused.at(1).at(1).toString(), QStringLiteral("127.0.0.3"));
    QCOMPARE(refused.at(0).at(0).value<Refusal>(), Refusal::NotARecorder);
    QTRY_VERIFY(counted.size() >= 1);
    QVERIFY(!f.replies.hasPendingDatagrams());
    QCOMPARE(received.size(), 0);
    QCOMPARE(hosts.size(), 0);
}

void TestUdpListener::updateAddressesAreChecked_data()
{
    QTest::addColumn<QString>("recorders");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QString>("refusal"); // "" when the update passes

    QTest::newRow("literal") << "" << QByteArray("127.0.0.1") << "";
    QTest::newRow("IPv6 literal") << "" << QByteArray("::1") << "";
    QTest::newRow("two-part IPv4") << "" << QByteArray("127.1") << "not literal";
    QTest::newRow("one number") << "" << QByteArray("2130706433") << "not literal";
    QTest::newRow("hexadecimal") << "" << QByteArray("0x7f000001") << "not literal";
    QTest::newRow("octal") << "" << QByteArray("0177.0.0.1") << "not literal";
    QTest::newRow("mapped IPv4") << "" << QByteArray("::ffff:127.0.0.1") << "not literal";
    QTest::newRow("bytes FF FE") << "" << QByteArray("127.0.0.\xff\xfe") << "not literal";
    QTest::newRow("a name") << "" << QByteArray("localhost") << "not literal";
    QTest::newRow("unspecified") << "" << QByteArray("0.0.0.0") << "no host";
    QTest::newRow("broadcast") << "" << QByteArray("255.255.255.255") << "no host";
    QTest::newRow("multicast") << "" << QByteArray("239.1.2.3") << "no host";
    QTest::newRow("on the list") << "127.0.0.0/8" << QByteArray("127.0.0.1") << "";
    QTest::newRow("off the list") << "127.0.0.0/8" << QByteArray("::1") << "not listed";
}

void TestUdpListener::updateAddressesAreChecked()
{
    QFETCH(QString, recorders);
    QFETCH(QByteArray, address);
    QFETCH(QString, refusal);
    ListenerFixture f(recorders);
    QSignalSpy refused(&f.listener, &UdpListener::refused);
    QSignalSpy received(&f.listener, &UdpListener::messageReceived);
    for (int i = 0; i < 3; ++i)
        f.send("UPDATE|" + QByteArray::number(i) + "|REC1|0|" + address + "|^");
    f.send("SBCONTROL^");
    QVERIFY(f.nextReply().isValid());
    if (refusal.isEmpty()) {
        QTRY_COMPARE(received.size(), 3);
        QCOMPARE(refused.size(), 0);
        return;
    }
    const Refusal cause = refusal == "not literal" ? Refusal::AddressNotLiteral
        : refusal == "no host"                     ? Refusal::AddressNamesNoHost
                                                   : Refusal::AddressNotListed;
    QTRY_COMPARE(f.listener.refusedCount(cause), quint64(3));
    // Reported once for the sender, with what it gave.
    QTRY_COMPARE(refused.size(), 1);
    QCOMPARE(refused.first().at(0).value<Refusal>(), cause);
    QCOMPARE(refused.first().at(1).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(refused.first().at(2).toString(), QString::fromUtf8(address));
    QCOMPARE(received.size(), 0);
}

// A main thread that takes nothing for a while (a long update, a locked database) must not let the
// listener's hand-overs take the memory: past the bound they are dropped, counted, and reported once.
void TestUdpListener::handOverIsBoundedInBytes()
{
    ListenerFixture f;
    QSignalSpy refused(&f.listener, &UdpListener::refused);
    QSignalSpy received(&f.listener, &UdpListener::messageReceived);
    constexpr int sent = 2000;
    const QByteArray caption(960, 'c');
    // The main thread holds still meanwhile: no event is taken. Paced, so the socket's buffer never fills.
    for (int i = 0; i < sent; ++i) {
        f.send("CLOCK|" + QByteArray::number(i) + "|REC1|14|30|0|" + caption + "|^");
        if (i % 50 == 49)
            QThread::msleep(10);
    }
    quint64 before = 0;
    for (int waited = 0; waited < 10000; waited += 200) {
        QThread::msleep(200);
        const quint64 now = f.listener.refusedCount(Refusal::Backlog);
        if (now > 0 && now == before)
            break;
        before = now;
    }
    const quint64 dropped = f.listener.refusedCount(Refusal::Backlog);
    QTRY_COMPARE(quint64(received.size()) + dropped, quint64(sent));
    qInfo("%d datagrams of 1 KB while the main thread held still: %d handed over, %llu dropped", sent,
          int(received.size()), dropped);
    QVERIFY(dropped > 0);
    QVERIFY(qsizetype(received.size()) * 2 * qsizetype(caption.size()) <= UdpListener::MaxHandOverBytes);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().at(0).value<Refusal>(), Refusal::Backlog);
}

// What a sender put in a field may reach a terminal through the report: no control character gets there.
void TestUdpListener::reportsShowOnlyPrintableText()
{
    const QString text = refusalText(Refusal::AddressNotLiteral, QStringLiteral("127.0.0.1"),
                                     QStringLiteral("127.0.0.\x1b[2J\uFFFD") + QString(100, u'9'));
    QVERIFY2(text.contains(QStringLiteral("\"127.0.0.?[2J?99")), qPrintable(text));
    QVERIFY(!text.contains(QChar(0x1b)));
    QVERIFY(!text.contains(QString(61, u'9')));
}

QTEST_GUILESS_MAIN(TestUdpListener)
#include "tst_udplistener.moc"
