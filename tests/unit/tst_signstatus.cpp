// What the operator is told of the sign: display off, waiting, answering, or not answering since when and why.
#include "base/Localisation.h"
#include "output/SignStatus.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TestSignStatus : public QObject
{
    Q_OBJECT

private slots:
    void followsTheSends_data();
    void followsTheSends();
    void notAnsweringKeepsItsFirstMoment();
    void textsInBothLanguages();

private:
    Localisation m_localisation;
};

void TestSignStatus::followsTheSends_data()
{
    // d: display on, f: display off, s: a packet taken, l: a packet lost
    QTest::addColumn<QString>("events");
    QTest::addColumn<SignStatus::State>("state");
    QTest::addColumn<int>("lostSinceAnswering");
    QTest::addColumn<int>("answeringAgain");

    using S = SignStatus::State;
    QTest::newRow("at start") << "" << S::DisplayOff << 0 << 0;
    QTest::newRow("display on") << "d" << S::Waiting << 0 << 0;
    QTest::newRow("first packet taken") << "ds" << S::Answering << 0 << 0;
    QTest::newRow("first packet lost") << "dl" << S::NotAnswering << 1 << 0;
    QTest::newRow("lost, then taken") << "dlls" << S::Answering << 0 << 1;
    QTest::newRow("taken, lost three") << "dslll" << S::NotAnswering << 3 << 0;
    QTest::newRow("back twice") << "dlslss" << S::Answering << 0 << 2;
    QTest::newRow("display off while not answering") << "dlf" << S::DisplayOff << 0 << 0;
    QTest::newRow("on again: not known yet") << "dlfd" << S::Waiting << 0 << 0;
    QTest::newRow("lost, off and on, taken") << "dlfds" << S::Answering << 0 << 1;
    QTest::newRow("a send ending after display off") << "dsfs" << S::DisplayOff << 0 << 0;
    QTest::newRow("a loss after display off") << "dsfl" << S::DisplayOff << 0 << 0;
    QTest::newRow("on twice keeps the state") << "dsd" << S::Answering << 0 << 0;
}

void TestSignStatus::followsTheSends()
{
    QFETCH(QString, events);
    QFETCH(SignStatus::State, state);
    QFETCH(int, lostSinceAnswering);
    QFETCH(int, answeringAgain);

    SignStatus status;
    QSignalSpy again(&status, &SignStatus::answeringAgain);
    for (QChar event : events) {
        if (event == u'd')
            status.setDisplayOn(true);
        else if (event == u'f')
            status.setDisplayOn(false);
        else if (event == u's')
            status.packetDelivered();
        else
            status.packetLost(QStringLiteral("refused"));
    }
    QCOMPARE(status.state(), state);
    QCOMPARE(status.lostSinceAnswering(), lostSinceAnswering);
    QCOMPARE(again.size(), answeringAgain);
    QCOMPARE(status.packetsDelivered(), int(events.count(u's')));
    QCOMPARE(status.packetsLost(), int(events.count(u'l')));
}

void TestSignStatus::notAnsweringKeepsItsFirstMoment()
{
    SignStatus status;
    status.setDisplayOn(true);
    QSignalSpy changed(&status, &SignStatus::changed);
    status.packetLost(QStringLiteral("first cause"));
    const QDateTime since = status.since();
    QTest::qWait(20);
    status.packetLost(QStringLiteral("second cause"));
    QCOMPARE(status.since(), since);
    QCOMPARE(status.cause(), QStringLiteral("second cause"));
    QCOMPARE(changed.size(), 2);
}

void TestSignStatus::textsInBothLanguages()
{
    SignStatus status;
    m_localisation.setLanguage(InterfaceLanguage::English);
    QCOMPARE(status.text(), QStringLiteral("Display off: nothing reaches the sign"));
    QCOMPARE(status.summary(), QStringLiteral("display off"));
    status.setDisplayOn(true);
    QCOMPARE(status.text(), QStringLiteral("Display on: nothing sent to the sign yet"));
    status.packetDelivered();
    QVERIFY(QRegularExpression(QStringLiteral("^Sign answering: last packet delivered at \\d\\d:\\d\\d:\\d\\d$"))
                .match(status.text())
                .hasMatch());
    QCOMPARE(status.summary(), QStringLiteral("sign answering"));
    status.packetLost(QStringLiteral("Connection refused"));
    status.packetLost(QStringLiteral("Connection refused"));
    const QString time = status.since().toString(QStringLiteral("HH:mm:ss"));
    QCOMPARE(status.text(),
             QStringLiteral("Sign not answering since %1 (lost packets: 2): Connection refused").arg(time));
    QCOMPARE(status.summary(), QStringLiteral("sign not answering since %1").arg(time));

    m_localisation.setLanguage(InterfaceLanguage::French);
    QCOMPARE(status.text(),
             QStringLiteral("Le panneau ne répond plus depuis %1 (paquets perdus : 2) : Connection refused").arg(time));
    QCOMPARE(status.summary(), QStringLiteral("le panneau ne répond plus depuis %1").arg(time));
    status.setDisplayOn(false);
    QCOMPARE(status.text(), QStringLiteral("Affichage désactivé : rien n'arrive au panneau"));
    m_localisation.setLanguage(InterfaceLanguage::English);
}

QTEST_GUILESS_MAIN(TestSignStatus)
#include "tst_signstatus.moc"
