// The data module's sign model follows the output ticks, with the display in use or not.
#include "LoopbackSign.h"
#include "TestSupport.h"
#include "app/TDM.h"
#include "sign/Packet.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestSignModelFeed : public QObject
{
    Q_OBJECT

private slots:
    void everyTakenPacketReachesTheModel_data();
    void everyTakenPacketReachesTheModel();
};

void TestSignModelFeed::everyTakenPacketReachesTheModel_data()
{
    QTest::addColumn<bool>("useDisplay");
    QTest::newRow("display off") << false;
    QTest::newRow("display on") << true;
}

// Of the five items queued (three packets and two pauses), only the packets are expected to change
// the model; with the display off they reach the model but nothing reaches the socket.
void TestSignModelFeed::everyTakenPacketReachesTheModel()
{
    QFETCH(bool, useDisplay);

    QTemporaryDir dir;
    StartOptions options;
    options.dataDir = dir.filePath(QStringLiteral("data"));
    TDM dm(options);
    LoopbackSign sign;
    // A port of 0 means the loopback sign could not listen.
    QVERIFY(sign.port() != 0);
    TestSupport::changeSettings(dm.state(), [&](Settings &settings) {
        settings.WifiIP = QStringLiteral("127.0.0.1");
        settings.WifiPort = sign.port();
    });
    dm.state().setLanType(Connection::Wifi);
    dm.state().setDisplayUsed(useDisplay);
    dm.state().setOutputIntervalMs(20);
    // The state's interval and the output's own interval are both set to 20 ms, so the items are
    // taken within the retry time of QTRY_COMPARE.
    dm.signOutput().setOutputInterval(20);

    QSignalSpy changed(&dm.signModel(), &SignModel::changed);
    dm.outputQueue().appendPair(QStringLiteral("## first .."), Packet::stringFiles({QStringLiteral("FIRST")}));
    dm.outputQueue().appendPauses(2);
    dm.outputQueue().appendPair(QStringLiteral("## select .."), Packet::selectTextFile(u'A'));
    dm.outputQueue().appendPair(QStringLiteral("## second .."),
                                Packet::stringFiles({QStringLiteral("SECOND"), QStringLiteral("ROW 2")}));
    // Three changes, one for each packet; the two pauses add none.
    QTRY_COMPARE(changed.size(), 3);
    // The second string-files packet replaces "FIRST"; the third row is empty because that packet
    // has only two rows.
    QCOMPARE(dm.signModel().rows().mid(0, 3), (QStringList{QStringLiteral("SECOND"), QStringLiteral("ROW 2"), {}}));
    QCOMPARE(dm.signModel().state().errors(), 0);
    if (useDisplay) {
        // With the display in use the sign receives the same three packets, and its string files
        // then match the model's.
        QTRY_COMPARE(sign.packets.size(), 3);
        QCOMPARE(sign.sign.stringFiles(), dm.signModel().state().stringFiles());
    } else {
        QVERIFY(sign.packets.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestSignModelFeed)
#include "tst_signmodelfeed.moc"
