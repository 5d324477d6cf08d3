#include "FaultRig.h"
#include "app/MainControls.h"
#include "sign/Packet.h"

#include <QTest>

// The test pages share the queue with the recorders' pages: a test still under way never ends on top of
// a real page.
class TestTestPagesDuringUpdates : public QObject
{
    Q_OBJECT

private slots:
    void recorderPageDuringTheBlankTest();
};

void TestTestPagesDuringUpdates::recorderPageDuringTheBlankTest()
{
    FaultRig rig;
    QVERIFY(rig.start());
    MainControls controls(rig.dm());
    // What the output ticks take, in order: X for the page of Xes, E for the empty page, M for the recorder's.
    QString taken;
    const QString empty = Packet::stringFiles(QStringList(10, QString()));
    connect(&rig.dm().signOutput(), &SignOutput::packetTaken, this, [&](const QString &packet) {
        if (packet.contains(QLatin1String("XXXXXXXXXX")))
            taken += u'X';
        else if (packet == empty)
            taken += u'E';
        else if (packet.contains(QLatin1String("RECORDER"), Qt::CaseInsensitive))
            taken += u'M';
    });

    QCOMPARE(controls.sendTestPage(TestPage::BlankTest), QString());
    QVERIFY(controls.testPages().blankTestPending());
    // Well within the test's two seconds.
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("RECORDER"));
    QVERIFY(pageMs >= 0);
    QVERIFY(!controls.testPages().blankTestPending());
    QTRY_VERIFY(!rig.dm().signOutput().isRunning());

    // The empty page went out before the recorder's, and nothing came after it.
    qInfo("the recorder's page, announced during the blank test, was taken for the sign %lld ms later; pages "
          "taken in order: %s",
          pageMs, qPrintable(taken));
    QCOMPARE(taken, QStringLiteral("XEM"));
    QVERIFY(rig.markerShown(QStringLiteral("RECORDER")));
    QCOMPARE(rig.errors, QStringList());
}

QTEST_GUILESS_MAIN(TestTestPagesDuringUpdates)
#include "tst_testpagesduringupdates.moc"
