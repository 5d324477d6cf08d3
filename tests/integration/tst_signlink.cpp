/*
 * Tests TcpSignLink against signs on the loopback interface: a LoopbackSign that collects whole
 * packets, a closed port, and a bare QTcpServer that closes early. Each send ends in exactly one
 * sent or one failed signal. isBusy stays true from send() until that ending, and a failure does
 * not block the next send.
 */
#include "LoopbackSign.h"
#include "TestSupport.h"
#include "base/Localisation.h"
#include "output/TcpSignLink.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

class TestSignLink : public QObject
{
    Q_OBJECT

    // Error texts are translated; English is loaded as at start-up.
    Localisation m_localisation;

private slots:
    void packetArrivesByteForByte();
    void refusedSendIsReportedThenNextOneGoes();
    void manyPacketsLoseNone();
    void signClosingAtItsEotTookThePacket();
    void nameIsRefusedWithoutLookUp();
};

void TestSignLink::packetArrivesByteForByte()
{
    LoopbackSign sign;
    TcpSignLink link;
    QSignalSpy sent(&link, &SignTransport::sent);
    // The length is given explicitly because the bytes contain NUL; without it, the QByteArray
    // would stop at the first zero and be empty.
    const QByteArray packet = QByteArray("\0\0\0\0\0\x01Z00\x02GA\xBD  \x03\x02GB\x04", 19);

    link.send(QStringLiteral("127.0.0.1"), sign.port(), packet);
    QVERIFY(link.isBusy());
    QTRY_COMPARE(sent.size(), 1);
    QVERIFY(!link.isBusy());
    QTRY_COMPARE(sign.packets.size(), 1);
    QCOMPARE(sign.packets.at(0), packet);
}

void TestSignLink::refusedSendIsReportedThenNextOneGoes()
{
    QTcpSocket holder;
    // The port is expected to refuse connections; holder stays in scope until the test ends.
    const quint16 closedPort = TestSupport::bindClosedPort(holder);
    QVERIFY(closedPort != 0);
    TcpSignLink link;
    QSignalSpy failed(&link, &SignTransport::failed);
    link.send(QStringLiteral("127.0.0.1"), closedPort, "x");
    QTRY_COMPARE(failed.size(), 1);
    // The failure text names the host and port that refused.
    QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("127.0.0.1:%1").arg(closedPort)));
    QVERIFY(!link.isBusy());

    LoopbackSign sign;
    QSignalSpy sent(&link, &SignTransport::sent);
    link.send(QStringLiteral("127.0.0.1"), sign.port(), "after");
    QTRY_COMPARE(sent.size(), 1);
    QTRY_COMPARE(sign.packets.value(0), QByteArray("after"));
    // The second send succeeds without adding a second failure.
    QCOMPARE(failed.size(), 1);
}

void TestSignLink::manyPacketsLoseNone()
{
    LoopbackSign sign;
    TcpSignLink link;
    QSignalSpy sent(&link, &SignTransport::sent);
    const int count = 300;
    for (int i = 0; i < count; ++i) {
        link.send(QStringLiteral("127.0.0.1"), sign.port(), QByteArray::number(i).repeated(200));
        // Each send waits for the previous one to end, so sends never overlap. The packets reach
        // 600 bytes, from "299" repeated 200 times.
        QTRY_COMPARE(sent.size(), i + 1);
    }
    QTRY_COMPARE(sign.packets.size(), count);
    // Only that every packet arrived intact is checked, not the order they arrived in.
    for (int i = 0; i < count; ++i)
        QVERIFY(sign.packets.contains(QByteArray::number(i).repeated(200)));
}

// A sign may close as soon as it has read the whole packet, before our own close reaches it.
void TestSignLink::signClosingAtItsEotTookThePacket()
{
    QTcpServer sign;
    QVERIFY(sign.listen(QHostAddress::LocalHost, 0));
    QByteArray received;
    connect(&sign, &QTcpServer::newConnection, this, [&] {
        QTcpSocket *socket = sign.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [socket, &received] {
            received += socket->readAll();
            // The fake sign closes as soon as the packet's final 0x04 byte has arrived.
            if (received.endsWith('\x04'))
                socket->close();
        });
    });
    TcpSignLink link;
    QSignalSpy sent(&link, &SignTransport::sent);
    QSignalSpy failed(&link, &SignTransport::failed);
    const QByteArray packet("\0\0\0\0\0\x01Z00\x02GAEARLY\x04", 17);
    link.send(QStringLiteral("127.0.0.1"), sign.serverPort(), packet);
    // The test waits for either outcome, then requires it to be sent, since the whole packet was
    // taken before the close.
    QTRY_COMPARE(sent.size() + failed.size(), 1);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(received, packet);
}

void TestSignLink::nameIsRefusedWithoutLookUp()
{
    TcpSignLink link;
    QSignalSpy failed(&link, &SignTransport::failed);
    link.send(QStringLiteral("sign.invalid"), 10001, "x");
    QVERIFY(link.isBusy()); // the end of a send always comes after send() has returned
    QTRY_COMPARE(failed.size(), 1);
    // A host name is refused with this exact text before any connection is tried.
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("the sign's address \"sign.invalid\" is not an IP address"));
    QVERIFY(!link.isBusy());
}

QTEST_GUILESS_MAIN(TestSignLink)
#include "tst_signlink.moc"
