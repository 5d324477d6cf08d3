#include "base/Localisation.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "net/UdpListener.h"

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

    ListenerFixture()
    {
        recorder.bind(QHostAddress::LocalHost, 0);
        replies.bind(QHostAddress::LocalHost, 0);
        listener.start(0, replies.localPort());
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

QTEST_GUILESS_MAIN(TestUdpListener)
#include "tst_udplistener.moc"
