/*
 * Runs the host scan of a started TDM against ScanResponder objects on loopback. init builds a
 * fresh program folder and core for each test function and data row, and cleanup shuts the core
 * down before removing the folder. A scan empties the host choice to "All" while it runs and
 * rebuilds it when finished, marking the followed host when an answer matched it and "All"
 * otherwise. Addresses that cannot be used, or a send that fails, end each scan with sendFailed,
 * yet the error report collapses the repeats into one.
 */
#include "ScanResponder.h"
#include "TestSupport.h"
#include "app/TDM.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The host scan on loopback: recorders answer through the core's own listener, the choice is rebuilt at the end.
// Every scan here goes to 127.255.255.255 (TestSupport::testOptions), never to the machine's network.
class TestHostScan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void twoRecordersAnswer_data();
    void twoRecordersAnswer();
    void unusableAddressReportsOnce_data();
    void unusableAddressReportsOnce();
    void startUpKeepsTheGivenAddress();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TDM> m_dm;
};

void TestHostScan::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const StartOptions options = TestSupport::testOptions(m_dir->path());
    TestSupport::prepareProgramFolder(options.programDir);
    m_dm = std::make_unique<TDM>(options);
    m_dm->startUp();
    // Language is set after startUp, and the reports compared in unusableAddressReportsOnce are
    // English texts.
    m_dm->localisation().setLanguage(InterfaceLanguage::English);
}

void TestHostScan::cleanup()
{
    // shutDown runs while the core still exists, and the core is destroyed before the temporary
    // folder it was given.
    m_dm->shutDown();
    m_dm.reset();
    m_dir.reset();
}

void TestHostScan::twoRecordersAnswer_data()
{
    // marked is an index into the rebuilt choice {"All", "pool-a", "Pool-B"}: a followed "Pool-B"
    // stays and marks 2, "POOL-A" is replaced by the recorder's "pool-a" at 1, and an empty or
    // silent host leaves SelectedHost empty with "All" at 0.
    QTest::addColumn<QString>("followed"); // SelectedHost before the scan
    QTest::addColumn<QString>("followedAfter");
    QTest::addColumn<int>("marked");

    QTest::newRow("all hosts") << ""
                               << "" << 0;
    QTest::newRow("followed host answers") << "Pool-B"
                                           << "Pool-B" << 2;
    // The recorder's own spelling is what the filter compares with case.
    QTest::newRow("followed host in other case") << "POOL-A"
                                                 << "pool-a" << 1;
    QTest::newRow("followed host silent") << "Diving-3"
                                          << "" << 0;
}

void TestHostScan::twoRecordersAnswer()
{
    QFETCH(QString, followed);
    QFETCH(QString, followedAfter);
    QFETCH(int, marked);

    // Both answer the one broadcast: they share its port on 127.255.255.255.
    const quint16 listener = m_dm->listener().port();
    // Both responders answer to the core's listener; second takes a free port and first binds the
    // same one, so one broadcast to that port reaches both.
    ScanResponder second({QStringLiteral("Pool-B")}, listener);
    ScanResponder first({QStringLiteral("pool-a")}, listener);
    QVERIFY(second.listen(QHostAddress::LocalHost, 0));
    QVERIFY(first.listen(QHostAddress::LocalHost, second.port()));
    QVERIFY(!first.broadcastAddress().isNull() && !second.broadcastAddress().isNull());
    QSignalSpy firstHeard(&first, &ScanResponder::helloAnswered);
    QSignalSpy secondHeard(&second, &ScanResponder::helloAnswered);

    HostChoice &choice = m_dm->hostChoice();
    choice.append(QStringLiteral("Old-PC")); // a host of an earlier scan
    m_dm->state().setSelectedHost(followed);
    HostScan &scan = m_dm->hostScan();
    scan.setPort(second.port());
    QSignalSpy started(&scan, &HostScan::started);
    QSignalSpy finished(&scan, &HostScan::finished);
    QSignalSpy failed(&scan, &HostScan::sendFailed);

    scan.scan();
    QCOMPARE(started.size(), 1);
    QVERIFY(scan.isRunning());
    QCOMPARE(choice.items(), QStringList{"All"});
    QCOMPARE(choice.marked(), -1);
    QCOMPARE(m_dm->state().selectedHost(), followed); // nothing runs while nothing is marked
    scan.scan(); // ignored while running

    QVERIFY(finished.wait(5000));
    // Each responder answered three hellos during the one scan; started stays at 1, so the second
    // scan() call did not start another.
    QCOMPARE(firstHeard.size(), 3);
    QCOMPARE(secondHeard.size(), 3);
    QCOMPARE(started.size(), 1);
    QCOMPARE(failed.size(), 0);
    QVERIFY(!scan.isRunning());
    QCOMPARE(m_dm->HostList().items(), (QStringList{"pool-a", "Pool-B"}));
    // "Old-PC" from the earlier scan is gone, so the choice is rebuilt from the answers, not
    // extended.
    QCOMPARE(choice.items(), (QStringList{"All", "pool-a", "Pool-B"}));
    QCOMPARE(choice.marked(), marked);
    QCOMPARE(m_dm->state().selectedHost(), followedAfter);
}

void TestHostScan::unusableAddressReportsOnce_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<quint16>("port");
    QTest::addColumn<QString>("report");

    // report is a substring of the sendFailed text; a port of 0 passes the address check, so its
    // failure comes from the send itself.
    QTest::newRow("not an address") << "pool-net" << quint16(58092) << "\"pool-net\" is not an IPv4 address";
    QTest::newRow("empty") << "" << quint16(58092) << "\"\" is not an IPv4 address";
    QTest::newRow("part too big") << "127.0.0.256" << quint16(58092) << "not an IPv4 address";
    QTest::newRow("IPv6") << "::1" << quint16(58092) << "not an IPv4 address";
    QTest::newRow("send refused") << "127.0.0.1" << quint16(0) << "cannot send to 127.0.0.1 port 0";
}

void TestHostScan::unusableAddressReportsOnce()
{
    QFETCH(QString, address);
    QFETCH(quint16, port);
    QFETCH(QString, report);

    m_dm->state().setBroadcastIP(address);
    // SelectedHost is set to a host that cannot answer, so each failed scan must clear it.
    m_dm->state().setSelectedHost(QStringLiteral("Pool-B"));
    HostScan &scan = m_dm->hostScan();
    scan.setPort(port);
    QSignalSpy failed(&scan, &HostScan::sendFailed);
    QSignalSpy reported(&m_dm->errors(), &ErrorReport::reported);
    QSignalSpy finished(&scan, &HostScan::finished);

    // Two rounds on the same core: sendFailed fires each time, and each time the choice falls back
    // to "All", marked at 0, with SelectedHost cleared.
    for (int round = 1; round <= 2; ++round) {
        scan.scan();
        QVERIFY(finished.wait(5000));
        QCOMPARE(failed.size(), round);
        QVERIFY2(failed.last().at(0).toString().contains(report), qPrintable(failed.last().at(0).toString()));
        QCOMPARE(m_dm->hostChoice().items(), QStringList{"All"});
        QCOMPARE(m_dm->hostChoice().marked(), 0);
        QVERIFY(m_dm->state().selectedHost().isEmpty());
    }
    // The second scan's report is the same text: collapsed, not repeated.
    QCOMPARE(reported.size(), 1);
}

void TestHostScan::startUpKeepsTheGivenAddress()
{
    // init() gave --broadcast 127.255.255.255; the local address is still the machine's own.
    QCOMPARE(m_dm->state().broadcastIP(), QStringLiteral("127.255.255.255"));
    // localIP comes from HostScan::localAddress, not from the broadcast option.
    QCOMPARE(m_dm->state().localIP(), HostScan::localAddress());
    QCOMPARE(m_dm->hostScan().port(), quint16(0)); // --scan-port of the test options
}

QTEST_GUILESS_MAIN(TestHostScan)
#include "tst_hostscan.moc"
