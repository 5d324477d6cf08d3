/*
 * For three combinations of language, LAN type and display use, writes a settings file, starts a
 * TDM, and checks the lines startBanner builds from it. The banner must name the version, the data
 * folder, the UDP port actually bound, the transfer port and the sign's address for the chosen LAN
 * type. It must contain "display on" only when the display is off.
 */
#include "TestSupport.h"
#include "app/StartBanner.h"
#include "app/TDM.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestStartBanner : public QObject
{
    Q_OBJECT

private slots:
    void namesWhatTheOperatorNeeds_data();
    void namesWhatTheOperatorNeeds();
};

void TestStartBanner::namesWhatTheOperatorNeeds_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("lanType");
    QTest::addColumn<bool>("useDisplay");
    QTest::addColumn<QString>("sign");

    // LANType 0 picks the Wifi keys (port 4001) and 1 the wired ones (port 4002).
    QTest::newRow("wifi, display off") << 1 << 0 << false << "127.0.0.1 port 4001";
    QTest::newRow("wired, display on") << 1 << 1 << true << "127.0.0.1 port 4002";
    QTest::newRow("French, display off") << 2 << 1 << false << "127.0.0.1 port 4002";
}

void TestStartBanner::namesWhatTheOperatorNeeds()
{
    QFETCH(int, language);
    QFETCH(int, lanType);
    QFETCH(bool, useDisplay);
    QFETCH(QString, sign);

    QTemporaryDir dir;
    StartOptions options;
    options.dataDir = dir.filePath("data");
    options.programDir = dir.filePath("program");
    options.udpPort = 0; // the banner must show the port actually bound
    options.xferPort = 40123;
    options.useDisplay = useDisplay;
    TestSupport::prepareProgramFolder(options.programDir);
    QDir().mkpath(options.dataDir);
    QFile ini(dir.filePath("data/Lumenboard.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[General]\nWifi IP=127.0.0.1\nWifi Port=4001\nWired IP=127.0.0.1\nWired Port=4002\n"
                             "LANType=%1\nLanguage=%2\n")
                  .arg(lanType)
                  .arg(language)
                  .toUtf8());
    ini.close();

    TDM dm(options);
    dm.startUp();
    // A UDP port of 0 asks for any free port, so the banner is checked against the one actually
    // bound.
    const quint16 bound = dm.listener().port();
    QVERIFY(bound != 0);
    const QString banner = startBanner(dm).join('\n');
    // The banner is joined before shut-down; dm.state() is still read for the data folder
    // afterwards.
    dm.shutDown();

    QVERIFY2(banner.startsWith("Lumenboard v " LUMENBOARD_VERSION "\n"), qPrintable(banner));
    QVERIFY2(banner.contains(dm.state().dataFolder()), qPrintable(banner));
    // Word boundaries keep the bound port from matching inside a longer number such as 40123.
    QVERIFY2(banner.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(bound))), qPrintable(banner));
    QVERIFY2(banner.contains("40123"), qPrintable(banner));
    QVERIFY2(banner.contains(sign), qPrintable(banner));
    QCOMPARE(banner.contains("display on"), !useDisplay);
}

QTEST_GUILESS_MAIN(TestStartBanner)
#include "tst_startbanner.moc"
