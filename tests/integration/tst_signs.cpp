/*
 * Runs one to four loopback signs, plus signs that refuse or never answer, under a FaultRig built
 * from generated settings keys, and checks the signs against what the output takes. Each test
 * spies on SignOutput::packetTaken and compares the signs' received bytes with bytesOf() of that
 * spy, in order. Other checks: per-sign status, the packet log naming the sign, one error report
 * per silent sign, a resend to a restarted sign, the count of packets still waiting at stop, and
 * how the Sign2 to Sign4 keys are read and kept. The helpers above the class build those keys,
 * fill the queue and find a sign's status.
 */
#include "FaultRig.h"
#include "LoopbackSign.h"
#include "TestSupport.h"
#include "app/Brightness.h"
#include "app/Initialisation.h"
#include "sign/Cp1252.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Refuses: the port is bound then closed, so every connect fails; NeverAnswers: connections are
// accepted but never read or closed.
enum class Silence { Refuses, NeverAnswers };

// A sign on loopback that refuses every connection, or takes them and then neither reads nor closes.
class SilentSign : public QObject
{
public:
    // In Refuses mode m_server never listens and the port comes from bindClosedPort through
    // m_closed.
    explicit SilentSign(Silence silence)
    {
        if (silence == Silence::Refuses) {
            m_port = TestSupport::bindClosedPort(m_closed);
            return;
        }
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so every pending
            // one is taken here.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Parenting keeps each socket open for as long as the SilentSign lives and deletes
                // it with it.
                socket->setParent(this);
                // Nothing ever reads these sockets; with a one-byte buffer Qt stops pulling data
                // off the connection, so the sender's writes back up instead of being taken in.
                socket->setReadBufferSize(1);
            }
        });
        // A port of 0 means listening failed; every test checks port() != 0 before going on.
        m_port = m_server.listen(QHostAddress::LocalHost, 0) ? m_server.serverPort() : 0;
    }
    quint16 port() const { return m_port; }

private:
    QTcpServer m_server;
    QTcpSocket m_closed;
    quint16 m_port = 0;
};

QByteArray signKeys(int number, quint16 port)
{
    const QByteArray prefix = number == 1 ? QByteArray("Wifi") : "Sign" + QByteArray::number(number);
    return prefix + " IP=127.0.0.1\n" + prefix + " Port=" + QByteArray::number(port) + "\n";
}

// Every kind of item the queue carries: a page with its selection, the whole initialisation with its pauses, and
// a brightness level.
void queueEverything(TDM &dm)
{
    dm.pageWriter().SelectTextFile(u'A', false);
    dm.pageWriter().WriteStringFiles(QStringLiteral("## page .."), {QStringLiteral("FIRST"), QStringLiteral("ROW")});
    Initialisation(dm.state(), dm.outputQueue(), dm.pageWriter()).initialiseSign();
    Brightness brightness(dm.state(), dm.outputQueue());
    brightness.setIndex(3);
    dm.pageWriter().WriteStringFiles(QStringLiteral("## page .."), {QStringLiteral("LAST")});
}

// Each spied signal carries the packet as text; it is encoded to CP1252 bytes so the list compares
// directly with the bytes a loopback sign recorded.
QList<QByteArray> bytesOf(const QSignalSpy &taken)
{
    QList<QByteArray> packets;
    for (const QList<QVariant> &signal : taken)
        packets.append(toCp1252(signal.at(0).toString()));
    return packets;
}

// The status is returned by reference into dm's sign list, so it stays valid only while dm lives;
// qFatal ends the run for an unknown number, so nothing falls off the end.
const SignStatus &statusOf(TDM &dm, int number)
{
    for (const Signs::Entry &sign : dm.signs().entries()) {
        if (sign.number == number)
            return *sign.status;
    }
    qFatal("no sign %d", number);
}

} // namespace

// Several signs at once: each is sent every packet in the queue's order through its own link at its own pace, and
// one that does not answer costs the others nothing.
class TestSigns : public QObject
{
    Q_OBJECT

private slots:
    void everySignGetsEveryPacketInOrder_data();
    void everySignGetsEveryPacketInOrder();
    void silentSignCostsTheOtherNothing_data();
    void silentSignCostsTheOtherNothing();
    void furtherSignAnsweringAgainShowsThePreview();
    void packetsASignStillWaitsForAreCountedAtStop();
    void settingsNameTheFurtherSigns();
};

void TestSigns::everySignGetsEveryPacketInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one sign") << 1;
    QTest::newRow("two signs") << 2;
    QTest::newRow("four signs") << 4;
}

// The rig reads one key pair per loopback sign, and the output fans out only when there is more
// than one sign.
void TestSigns::everySignGetsEveryPacketInOrder()
{
    QFETCH(int, count);
    std::vector<std::unique_ptr<LoopbackSign>> signs;
    QByteArray ini;
    for (int number = 1; number <= count; ++number) {
        signs.push_back(std::make_unique<LoopbackSign>());
        QVERIFY(signs.back()->port() != 0);
        ini += signKeys(number, signs.back()->port());
    }
    FaultRig rig;
    QVERIFY(rig.start(ini));
    TDM &dm = rig.dm();
    QCOMPARE(dm.signs().count(), count);
    QCOMPARE(dm.signOutput().isFannedOut(), count > 1);
    dm.signOutput().setOutputInterval(20);
    dm.state().setDisplayUsed(true);
    // An empty text from setLoggingOn means logging started; the log is read back at the end.
    QVERIFY(dm.setLoggingOn(true).isEmpty());
    QSignalSpy taken(&dm.signOutput(), &SignOutput::packetTaken);
    QSignalSpy drained(&dm.signOutput(), &SignOutput::drained);

    queueEverything(dm);
    // Drained means the queue is empty, so the spy now holds every packet taken, the reference for
    // all signs.
    QVERIFY(drained.wait(30000));
    const QList<QByteArray> expected = bytesOf(taken);
    // More than 20 packets shows the whole initialisation with its pauses went through, not just
    // the pages.
    QVERIFY(expected.size() > 20);
    for (int number = 1; number <= count; ++number) {
        LoopbackSign &sign = *signs.at(size_t(number - 1));
        // A sign may still be receiving after the queue drained, hence the retrying compare.
        QTRY_COMPARE(sign.packets.size(), expected.size());
        QVERIFY2(sign.packets == expected, qPrintable(QStringLiteral("sign %1").arg(number)));
        QCOMPARE(sign.sign.stringFiles(), dm.signModel().state().stringFiles());
        // Delivered counts match the taken count exactly, so no packet was sent twice or lost to
        // any sign.
        QCOMPARE(statusOf(dm, number).packetsDelivered(), expected.size());
    }
    QVERIFY2(rig.errors.isEmpty(), qPrintable(rig.errors.join(u'\n')));

    // The packet log names the sign each packet went to, once there is more than one.
    QFile log(dm.state().logFileName());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // The loop runs to 4 whatever the count, so absent signs are checked too: with count 2, signs
    // 1 and 2 are named twice each (the two pages from queueEverything) and 3 and 4 not at all.
    for (int number = 1; number <= 4; ++number) {
        const QString named = QStringLiteral("## page .. [sign %1, 127.0.0.1:").arg(number);
        QCOMPARE(logged.count(named), count > 1 && number <= count ? 2 : 0);
    }
    // With a single sign the header line stands alone, ending in CRLF, once for each of the two
    // pages.
    QCOMPARE(logged.count(QStringLiteral("## page ..\r\n")), count > 1 ? 0 : 2);
}

void TestSigns::silentSignCostsTheOtherNothing_data()
{
    QTest::addColumn<int>("silence");
    QTest::addColumn<int>("silent"); // its number; the other sign answers
    QTest::newRow("second refuses") << int(Silence::Refuses) << 2;
    QTest::newRow("second never answers") << int(Silence::NeverAnswers) << 2;
    QTest::newRow("first refuses") << int(Silence::Refuses) << 1;
    QTest::newRow("first never answers") << int(Silence::NeverAnswers) << 1;
}

void TestSigns::silentSignCostsTheOtherNothing()
{
    QFETCH(int, silence);
    QFETCH(int, silent);
    // The two signs are numbered 1 and 2, so 3 - silent is always the other one.
    const int answering = 3 - silent;
    SilentSign bad{Silence(silence)};
    LoopbackSign good;
    QVERIFY(bad.port() != 0 && good.port() != 0);
    FaultRig rig;
    // The silent sign's keys come first; with silent 2 this gives Wifi keys for the good sign and
    // Sign2 keys for the silent one.
    QVERIFY(rig.start(signKeys(silent, bad.port()) + signKeys(answering, good.port())));
    TDM &dm = rig.dm();
    dm.signOutput().setOutputInterval(20);
    dm.state().setDisplayUsed(true);
    QSignalSpy taken(&dm.signOutput(), &SignOutput::packetTaken);
    QSignalSpy occurred(&dm.errors(), &ErrorReport::occurred);

    QElapsedTimer clock;
    clock.start();
    queueEverything(dm);
    // The answering sign sets the pace: the queue empties as fast as it takes the packets.
    QTRY_VERIFY_WITH_TIMEOUT(dm.outputQueue().isEmpty(), 30000);
    // Packets taken may still be in flight to the answering sign when the queue empties; it must
    // end with as many as were taken.
    QTRY_COMPARE_WITH_TIMEOUT(good.packets.size(), taken.size(), 10000);
    qInfo("%s: %lld packets at the answering sign within %lld ms of being queued", QTest::currentDataTag(),
          qlonglong(good.packets.size()), clock.elapsed());
    QCOMPARE(good.packets, bytesOf(taken));
    const SignStatus &goodStatus = statusOf(dm, answering);
    QCOMPARE(goodStatus.state(), SignStatus::State::Answering);
    // No packet lost at the answering sign, even though the other never took one.
    QCOMPARE(goodStatus.packetsLost(), 0);

    // The silent sign's failures reach the operator once, named by its address, however many there are.
    QTRY_VERIFY_WITH_TIMEOUT(occurred.size() >= 2, 15000);
    const QString address = QStringLiteral("127.0.0.1:%1").arg(bad.port());
    QVERIFY2(rig.errors.size() == 1 && rig.errors.first().contains(address), qPrintable(rig.errors.join(u'\n')));
    const SignStatus &badStatus = statusOf(dm, silent);
    QCOMPARE(badStatus.state(), SignStatus::State::NotAnswering);
    QCOMPARE(badStatus.packetsDelivered(), 0);
    // Each entry shows its own address, and only the silent sign's last error names the silent
    // address.
    for (const Signs::Entry &sign : dm.signs().entries()) {
        QCOMPARE(sign.address, QStringLiteral("127.0.0.1:%1").arg(sign.number == silent ? bad.port() : good.port()));
        QCOMPARE(sign.lastError.contains(address), sign.number == silent);
    }
}

// A further sign restarted mid-event is sent again, on its own, what the previews show.
void TestSigns::furtherSignAnsweringAgainShowsThePreview()
{
    LoopbackSign first;
    LoopbackSign second;
    FaultRig rig;
    QVERIFY(rig.start(signKeys(1, first.port()) + signKeys(2, second.port())));
    TDM &dm = rig.dm();
    dm.signOutput().setOutputInterval(20);
    dm.state().setDisplayUsed(true);
    const SignStatus &secondStatus = statusOf(dm, 2);

    // With the second sign down, the select and the page reach only the first sign, which is why
    // it has 2 packets.
    second.stop();
    dm.pageWriter().SelectTextFile(u'B', false);
    dm.pageWriter().WriteStringFiles(QStringLiteral("## page .."), {QStringLiteral("AWAY"), QStringLiteral("ROW")});
    QTRY_COMPARE_WITH_TIMEOUT(secondStatus.state(), SignStatus::State::NotAnswering, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(first.packets.size(), 2, 10000);

    QVERIFY(second.restart());
    dm.pageWriter().WriteStringFiles(QStringLiteral("## page .."), {QStringLiteral("BACK")});
    // The restarted sign must show both the new page and the earlier selection of B, which it
    // missed while down; so the resend covers more than the packet that follows the restart.
    QTRY_VERIFY_WITH_TIMEOUT(second.sign.stringFiles() == dm.signModel().state().stringFiles()
                                 && second.sign.selected() == QStringLiteral("B"),
                             10000);
    QCOMPARE(secondStatus.state(), SignStatus::State::Answering);
    // The first sign answered throughout: it is sent nothing twice.
    QTRY_COMPARE(first.packets.size(), 3);
    QCOMPARE(dm.signStatus().packetsLost(), 0);
}

// At the stop, packets the queue handed on to a sign that has not had them yet are reported as not sent.
void TestSigns::packetsASignStillWaitsForAreCountedAtStop()
{
    SilentSign bad{Silence::NeverAnswers};
    LoopbackSign good;
    FaultRig rig;
    QVERIFY(rig.start(signKeys(1, good.port()) + signKeys(2, bad.port())));
    TDM &dm = rig.dm();
    dm.signOutput().setOutputInterval(20);
    dm.state().setDisplayUsed(true);
    for (const QString &row : {QStringLiteral("ONE"), QStringLiteral("TWO"), QStringLiteral("THREE")})
        dm.pageWriter().WriteStringFiles(QStringLiteral("## page .."), {row});
    // The first sign has them all; the silent one waits 2 s on the first, the other two behind it.
    QTRY_COMPARE_WITH_TIMEOUT(good.packets.size(), 3, 10000);
    // The queue is empty, so the two waiting packets are held per sign, not in the queue.
    QVERIFY(dm.outputQueue().isEmpty());
    const qsizetype waiting = dm.signs().packetsWaiting();
    // Three pages: the silent sign holds the first in flight, leaving two waiting behind it.
    QCOMPARE(waiting, 2);
    // finishOutput returns the number of packets that were never sent, the same count the report
    // gives.
    QCOMPARE(dm.finishOutput(100), waiting);
    const QString report = QStringLiteral(
        "Packets still queued for the sign and not sent, as the program stopped before their turn: 2.");
    QVERIFY2(rig.errors.contains(report), qPrintable(rig.errors.join(u'\n')));
}

// "Sign2 IP" and "Sign2 Port" up to "Sign4": a sign needs both, and the program never writes them back.
void TestSigns::settingsNameTheFurtherSigns()
{
    QTemporaryDir dir;
    StartOptions options = TestSupport::testOptions(dir.path());
    TestSupport::prepareProgramFolder(options.programDir);
    QDir().mkpath(options.dataDir);
    QFile file(options.dataDir + QStringLiteral("/Lumenboard.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Sign2 is complete, Sign3 has no port, and Sign4's port 70000 lies outside 1 to 65535.
    const QByteArray further = "Sign2 IP = 127.0.0.1\nSign2 Port = 4002\nSign3 IP = 127.0.0.1\n"
                               "Sign4 IP = 127.0.0.1\nSign4 Port = 70000\n";
    file.write("[General]\nLanguage = 1\n" + further);
    file.close();

    QStringList reports;
    {
        TDM dm(options);
        connect(&dm.errors(), &ErrorReport::reported, this, [&](const QString &text) { reports.append(text); });
        dm.startUp();
        // Three reports: Sign3 left out, Sign4 left out, and Sign4's port out of range; an
        // out-of-range port also counts as no port.
        QTRY_COMPARE(reports.size(), 3);
        // Two signs: the first from the default Wifi keys and Sign2; Sign3 and Sign4 are dropped.
        QCOMPARE(dm.signs().count(), 2);
        QCOMPARE(dm.signs().entries().at(1).address, QStringLiteral("127.0.0.1:4002"));
        dm.shutDown();
    }
    for (const int number : {3, 4}) {
        const QString leftOut
            = QStringLiteral("\"Sign%1 IP\" has no \"Sign%1 Port\"; that sign is left out").arg(number);
        QVERIFY2(reports.filter(leftOut).size() == 1, qPrintable(reports.join(u'\n')));
    }
    QVERIFY2(reports.filter(QStringLiteral("\"Sign4 Port\" = 70000 is not between 1 and 65535")).size() == 1,
             qPrintable(reports.join(u'\n')));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    // After start-up and shut-down the file still holds the keys as written, including the
    // rejected ones.
    for (const char *kept : {"Sign2 IP = 127.0.0.1", "Sign2 Port = 4002", "Sign3 IP = 127.0.0.1", "Sign4 Port = 70000"})
        QVERIFY2(written.contains(QLatin1String(kept)), qPrintable(written));
}

QTEST_GUILESS_MAIN(TestSigns)
#include "tst_signs.moc"
