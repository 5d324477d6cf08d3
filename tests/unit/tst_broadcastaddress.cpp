/*
 * Tests HostScan::broadcastFor, which builds a broadcast address from a local address by cutting
 * off the text after the last dot and appending "255", and HostScan::localAddress, which must give
 * an IPv4 address. The rows pin the text result for ordinary addresses and for texts that are not
 * addresses at all.
 */
#include "net/HostScan.h"

#include <QHostAddress>
#include <QTest>

class TestBroadcastAddress : public QObject
{
    Q_OBJECT

private slots:
    void broadcastFor_data();
    void broadcastFor();
    void localAddressIsIPv4();
};

void TestBroadcastAddress::broadcastFor_data()
{
    QTest::addColumn<QString>("localIP");
    QTest::addColumn<QString>("broadcast");

    QTest::newRow("pool network") << "192.168.0.15"
                                  << "192.168.0.255";
    QTest::newRow("one-digit parts") << "10.1.2.3"
                                     << "10.1.2.255";
    QTest::newRow("three-digit last part") << "172.16.40.254"
                                           << "172.16.40.255";
    QTest::newRow("loopback") << "127.0.0.1"
                              << "127.0.0.255";
    // Without a dot the whole text is kept and ".255" appended; an empty text therefore gives
    // ".255" alone.
    QTest::newRow("no dot") << "localhost"
                            << "localhost.255";
    QTest::newRow("empty") << ""
                           << ".255";
    QTest::newRow("empty last part") << "10.1.2."
                                     << "10.1.2.255";
    // Only the dot and three characters go: a longer last part leaves its tail behind.
    QTest::newRow("long last part") << "10.1.2.3456"
                                    << "10.1.26.255";
    // Only the part after the last dot is replaced; earlier dots and parts stay as they are.
    QTest::newRow("only the last dot") << "a.b.c.d.e"
                                       << "a.b.c.d.255";
}

void TestBroadcastAddress::broadcastFor()
{
    QFETCH(QString, localIP);
    QFETCH(QString, broadcast);
    QCOMPARE(HostScan::broadcastFor(localIP), broadcast);
}

void TestBroadcastAddress::localAddressIsIPv4()
{
    // An address text that QHostAddress cannot parse gives an unknown protocol, so this comparison
    // fails for it as well as for IPv6.
    const QHostAddress local(HostScan::localAddress());
    QCOMPARE(local.protocol(), QAbstractSocket::IPv4Protocol);
}

QTEST_GUILESS_MAIN(TestBroadcastAddress)
#include "tst_broadcastaddress.moc"
