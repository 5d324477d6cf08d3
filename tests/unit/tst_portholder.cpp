// Who holds a port, as the system tells: this test's own sockets are the holders.
#include "base/Localisation.h"
#include "base/PortHolder.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

using PortHolder::Protocol;

class TestPortHolder : public QObject
{
    Q_OBJECT

private slots:
    void namesTheProgramThatHoldsThePort();
    void aFreePortHasNoHolder();

private:
    Localisation m_localisation;
};

void TestPortHolder::namesTheProgramThatHoldsThePort()
{
    const QString us = QStringLiteral("tst_portholder (pid %1)").arg(QCoreApplication::applicationPid());
    QTcpServer tcp;
    QVERIFY(tcp.listen(QHostAddress::LocalHost, 0));
    QCOMPARE(PortHolder::holder(Protocol::Tcp, tcp.serverPort()), us);
    QCOMPARE(PortHolder::inUse(Protocol::Tcp, tcp.serverPort()), QStringLiteral("the port is already in use by ") + us);

    QUdpSocket udp;
    QVERIFY(udp.bind(QHostAddress::AnyIPv4, 0));
    QCOMPARE(PortHolder::holder(Protocol::Udp, udp.localPort()), us);
    // The same number in the other protocol is someone else's business.
    if (udp.localPort() != tcp.serverPort())
        QCOMPARE(PortHolder::holder(Protocol::Tcp, udp.localPort()), QString());
}

void TestPortHolder::aFreePortHasNoHolder()
{
    quint16 port = 0;
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        port = server.serverPort();
    }
    QCOMPARE(PortHolder::holder(Protocol::Tcp, port), QString());
    QCOMPARE(PortHolder::inUse(Protocol::Tcp, port), QStringLiteral("the port is already in use"));
    // Bound but not listening: no server holds it.
    QTcpSocket bound;
    QVERIFY(bound.bind(QHostAddress::LocalHost, 0));
    QCOMPARE(PortHolder::holder(Protocol::Tcp, bound.localPort()), QString());
}

QTEST_GUILESS_MAIN(TestPortHolder)
#include "tst_portholder.moc"
