/*
 * Checks two strict readers of addresses. RecorderAddress::parseLiteral accepts plain dotted-quad
 * and standard IPv6 text and returns no value for shorthand, numeric, bracketed, zoned or padded
 * forms. namesNoHost then flags literals that cannot stand for one computer, given the local
 * broadcast addresses. RecorderList::parse splits a list of addresses and networks, keeps the
 * usable entries as normalised text and hands back the rest as refused; the resulting list then
 * says which senders it admits.
 */
#include "net/RecorderAddress.h"
#include "net/RecorderList.h"

#include <QTest>

// The address an update names, and the list of recorders allowed: both read strictly, never looked up.
class TestRecorderAddress : public QObject
{
    Q_OBJECT

private slots:
    void literal_data();
    void literal();
    void recorderList_data();
    void recorderList();
};

void TestRecorderAddress::literal_data()
{
    QTest::addColumn<QString>("text");
    // A found address is compared in its QHostAddress::toString form.
    QTest::addColumn<QString>("verdict"); // the address, "not literal" or "no host"

    QTest::newRow("IPv4") << "192.168.0.15"
                          << "192.168.0.15";
    QTest::newRow("loopback") << "127.0.0.1"
                              << "127.0.0.1";
    QTest::newRow("zero parts") << "10.0.0.2"
                                << "10.0.0.2";
    QTest::newRow("IPv6 loopback") << "::1"
                                   << "::1";
    // Because accepted IPv6 is compared in toString form, the capitals and written-out zero groups
    // come back as fe80::1.
    QTest::newRow("IPv6 in capitals, groups written out") << "FE80:0000:0000:0000:0000:0000:0000:0001"
                                                          << "fe80::1";
    // What the system's resolver would take for 127.0.0.1.
    QTest::newRow("two parts") << "127.1"
                               << "not literal";
    QTest::newRow("one number") << "2130706433"
                                << "not literal";
    QTest::newRow("hexadecimal") << "0x7f000001"
                                 << "not literal";
    QTest::newRow("octal part") << "0177.0.0.1"
                                << "not literal";
    QTest::newRow("leading zero") << "127.0.0.01"
                                  << "not literal";
    QTest::newRow("part over 255") << "127.0.0.256"
                                   << "not literal";
    QTest::newRow("five parts") << "1.2.3.4.5"
                                << "not literal";
    QTest::newRow("trailing dot") << "1.2.3.4."
                                  << "not literal";
    QTest::newRow("space") << " 10.0.0.2"
                           << "not literal";
    QTest::newRow("plus sign") << "+10.0.0.2"
                               << "not literal";
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٠.0.0.2") << "not literal";
    QTest::newRow("name") << "localhost"
                          << "not literal";
    QTest::newRow("replacement characters of invalid UTF-8") << QStringLiteral("127.0.0.\uFFFD\uFFFD") << "not literal";
    // Only the hexadecimal form of an IPv4-mapped address parses; this dotted form is refused
    // outright. The hexadecimal one is later judged no host.
    QTest::newRow("IPv4 mapped into IPv6, dotted") << "::ffff:127.0.0.1"
                                                   << "not literal";
    QTest::newRow("IPv6 with a zone") << "fe80::1%eth0"
                                      << "not literal";
    QTest::newRow("IPv6 in brackets") << "[::1]"
                                      << "not literal";
    QTest::newRow("nine IPv6 groups") << "1:2:3:4:5:6:7:8:9"
                                      << "not literal";
    QTest::newRow("empty") << ""
                           << "not literal";
    // Literal, but not one computer to fetch from.
    QTest::newRow("unspecified") << "0.0.0.0"
                                 << "no host";
    QTest::newRow("this network") << "0.1.2.3"
                                  << "no host";
    QTest::newRow("IPv6 unspecified") << "::"
                                      << "no host";
    QTest::newRow("broadcast") << "255.255.255.255"
                               << "no host";
    // This address is no host only because literal() passes it in its list of local broadcasts.
    QTest::newRow("a local network's broadcast") << "10.9.8.255"
                                                 << "no host";
    QTest::newRow("multicast") << "224.0.0.1"
                               << "no host";
    QTest::newRow("IPv6 multicast") << "ff02::1"
                                    << "no host";
    QTest::newRow("IPv4 mapped into IPv6, hexadecimal") << "::ffff:7f00:1"
                                                        << "no host";
}

void TestRecorderAddress::literal()
{
    QFETCH(QString, text);
    QFETCH(QString, verdict);
    // The one local broadcast given to namesNoHost. Only the row with this exact address depends
    // on it.
    const QList<QHostAddress> localBroadcasts{QHostAddress(QStringLiteral("10.9.8.255"))};
    // The verdict is built in three steps. No value gives "not literal"; a parsed address that
    // namesNoHost flags gives "no host"; any other address gives its toString text.
    const std::optional<QHostAddress> address = RecorderAddress::parseLiteral(text);
    const QString found = !address                                ? QStringLiteral("not literal")
        : RecorderAddress::namesNoHost(*address, localBroadcasts) ? QStringLiteral("no host")
                                                                  : address->toString();
    QCOMPARE(found, verdict);
}

void TestRecorderAddress::recorderList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("understood");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("admitted");
    QTest::addColumn<QStringList>("shutOut");

    // Blank text understands nothing, refuses nothing and admits any sender.
    QTest::newRow("empty: every sender") << "  "
                                         << "" << QStringList() << QStringList{"10.1.2.3", "::1"} << QStringList();
    QTest::newRow("network and address") << "192.168.0.0/24, 10.1.2.3"
                                         << "192.168.0.0/24, 10.1.2.3" << QStringList()
                                         << QStringList{"192.168.0.1", "192.168.0.255", "10.1.2.3"}
                                         << QStringList{"192.168.1.1", "10.1.2.4"};
    QTest::newRow("spaces and semicolons, host bits kept as written")
        << "10.1.2.3;  172.16.5.9/12"
        << "10.1.2.3, 172.16.5.9/12" << QStringList() << QStringList{"172.31.0.1"} << QStringList{"172.32.0.1"};
    QTest::newRow("IPv6 network") << "fd00::/8"
                                  << "fd00::/8" << QStringList() << QStringList{"fd12::5"}
                                  << QStringList{"fe80::1", "10.0.0.1"};
    QTest::newRow("bad entries are left out, the rest holds")
        << "pool-pc, 10.1.2.3, 10.0.0.0/33, 127.1, 10.0.0.0/+8"
        << "10.1.2.3" << QStringList{"pool-pc", "10.0.0.0/33", "127.1", "10.0.0.0/+8"} << QStringList{"10.1.2.3"}
        << QStringList{"127.0.0.1"};
    // Non-blank text with no usable entry admits nobody. admitsAny is false, and the refusal list
    // holds the one entry.
    QTest::newRow("nothing usable admits nobody")
        << "recorder-1"
        << "" << QStringList{"recorder-1"} << QStringList() << QStringList{"127.0.0.1", "10.1.2.3"};
}

void TestRecorderAddress::recorderList()
{
    QFETCH(QString, text);
    QFETCH(QString, understood);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, admitted);
    QFETCH(QStringList, shutOut);
    const RecorderList::Parsed parsed = RecorderList::parse(text);
    QCOMPARE(parsed.list.text(), understood);
    QCOMPARE(parsed.refused, refused);
    // admitsAny must be true exactly when the trimmed text is empty. So a list whose entries were
    // all refused is not open to everyone.
    QCOMPARE(parsed.list.admitsAny(), text.trimmed().isEmpty());
    // Each address is checked on its own, and the failure message names it.
    for (const QString &address : admitted)
        QVERIFY2(parsed.list.admits(QHostAddress(address)), qPrintable(address));
    for (const QString &address : shutOut)
        QVERIFY2(!parsed.list.admits(QHostAddress(address)), qPrintable(address));
}

QTEST_GUILESS_MAIN(TestRecorderAddress)
#include "tst_recorderaddress.moc"
