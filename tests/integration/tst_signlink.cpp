#include "TestSupport.h"
#include "base/Localisation.h"
#include "display/TcpSignLink.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// A sign on loopback that keeps what each connection carried.
class LoopbackSign : public QObject
{
    Q_OBJECT

public:
    QTcpServer server;
    QList<QByteArray> packets;

    LoopbackSign()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                auto *bytes = new QByteArray;
                connect(socket, &QTcpSocket::readyRead, socket, [socket, bytes] { *bytes += socket->readAll(); });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket, bytes] {
                    *bytes += socket->readAll();
                    packets.append(*bytes);
                    delete bytes;
                    socket->deleteLater();
                });
            }
        });
    }
};

class TestSignLink : public QObject
{
    Q_OBJECT

    // Error texts are translated; English is loaded as at start-up.
    Localisation m_localisation;

private slots:
    void packetArrivesByteForByte();
    void refusedSendIsReportedThenNextOneGoes();
    void manyPacketsLoseNone();
};

void TestSignLink::packetArrivesByteForByte()
{
    LoopbackSign sign;
    TcpSignLink link;
    QSignalSpy sent(&link, &SignTransport::sent);
    const QByteArray packet = QByteArray("\0\0\0\0\0\x01Z00\x02GA\xBD  \x03\x02GB\x04", 19);

    link.send(QStringLiteral("127.0.0.1"), sign.server.serverPort(), packet);
    QVERIFY(link.isBusy());
    QTRY_COMPARE(sent.size(), 1);
    QVERIFY(!link.isBusy());
    QTRY_COMPARE(sign.packets.size(), 1);
    QCOMPARE(sign.packets.at(0), packet);
}

void TestSignLink::refusedSendIsReportedThenNextOneGoes()
{
    QTcpSocket holder;
    const quint16 closedPort = TestSupport::bindClosedPort(holder);
    QVERIFY(closedPort != 0);
    TcpSignLink link;
    QSignalSpy failed(&link, &SignTransport::failed);
    link.send(QStringLiteral("127.0.0.1"), closedPort, "x");
    QTRY_COMPARE(failed.size(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("127.0.0.1:%1").arg(closedPort)));
    QVERIFY(!link.isBusy());

    LoopbackSign sign;
    QSignalSpy sent(&link, &SignTransport::sent);
    link.send(QStringLiteral("127.0.0.1"), sign.server.serverPort(), "after");
    QTRY_COMPARE(sent.size(), 1);
    QTRY_COMPARE(sign.packets.value(0), QByteArray("after"));
    QCOMPARE(failed.size(), 1);
}

void TestSignLink::manyPacketsLoseNone()
{
    LoopbackSign sign;
    TcpSignLink link;
    QSignalSpy sent(&link, &SignTransport::sent);
    const int count = 300;
    for (int i = 0; i < count; ++i) {
        link.send(QStringLiteral("127.0.0.1"), sign.server.serverPort(), QByteArray::number(i).repeated(200));
        QTRY_COMPARE(sent.size(), i + 1);
    }
    QTRY_COMPARE(sign.packets.size(), count);
    for (int i = 0; i < count; ++i)
        QVERIFY(sign.packets.contains(QByteArray::number(i).repeated(200)));
}

QTEST_GUILESS_MAIN(TestSignLink)
#include "tst_signlink.moc"
