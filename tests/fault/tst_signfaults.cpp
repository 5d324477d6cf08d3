#include "FaultRig.h"
#include "LoopbackSign.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <sys/socket.h>

namespace {

enum class Sign { Refuses, Resets, ClosesWithoutReading, NeverReads, StallsMidPacket };

// A sign on loopback that misbehaves in one way.
class FakeSign : public QObject
{
public:
    explicit FakeSign(Sign fault)
        : m_fault(fault)
    {
        if (fault == Sign::Refuses) {
            m_port = TestSupport::bindClosedPort(m_closed);
            return;
        }
        connect(&m_server, &QTcpServer::newConnection, this, &FakeSign::accept);
        m_port = m_server.listen(QHostAddress::LocalHost, 0) ? m_server.serverPort() : 0;
    }
    quint16 port() const { return m_port; }
    QByteArray received;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            if (m_fault == Sign::Resets) {
                const linger reset{1, 0};
                ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                socket->abort();
            } else if (m_fault == Sign::ClosesWithoutReading) {
                socket->close();
            } else if (m_fault == Sign::NeverReads) {
                socket->setReadBufferSize(1); // the kernel's buffers fill and stay full
            } else if (m_fault == Sign::StallsMidPacket) {
                socket->setReadBufferSize(4096);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    received += socket->readAll();
                    socket->disconnect(this); // the first piece is taken, then nothing more
                });
            }
        }
    }

    Sign m_fault;
    QTcpServer m_server;
    QTcpSocket m_closed;
    quint16 m_port = 0;
};

} // namespace

// A sign that refuses, resets, closes without reading, never reads or stalls: every packet sent to it is
// a failure, reported once however many there are, none counted as sent, and the sign shown as not answering;
// the output tick goes on, and the next page reaches a working sign, which is then sent again what it should
// show.
class TestSignFaults : public QObject
{
    Q_OBJECT

private slots:
    void badSign_data();
    void badSign();
    void restartedSignShowsThePreview();
};

void TestSignFaults::badSign_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("rowChars"); // a page row; 4 Mi characters outgrow the loopback buffers
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("reported"); // a pattern

    const int page = 12;
    const int huge = 4 * 1024 * 1024;
    const QString notTaken = QStringLiteral("did not take the packet within 2000 ms");
    QTest::newRow("refuses") << int(Sign::Refuses) << page << 3 << "Connection refused";
    QTest::newRow("resets as it accepts") << int(Sign::Resets) << page << 3 << "reset the connection";
    // Whether the sign's close or our bytes come first decides between its close and its reset.
    QTest::newRow("closes without reading")
        << int(Sign::ClosesWithoutReading) << page << 3
        << "reset the connection: the packet was not taken|closed the connection before taking the whole packet";
    QTest::newRow("accepts, never reads, one page") << int(Sign::NeverReads) << page << 3 << notTaken;
    QTest::newRow("accepts, never reads, 4 MiB") << int(Sign::NeverReads) << huge << 1 << notTaken;
    QTest::newRow("stalls mid-packet") << int(Sign::StallsMidPacket) << huge << 1 << notTaken;
}

void TestSignFaults::badSign()
{
    QFETCH(int, fault);
    QFETCH(int, rowChars);
    QFETCH(int, pages);
    QFETCH(QString, reported);

    FaultRig rig;
    QVERIFY(rig.start());
    FakeSign bad{Sign(fault)};
    LoopbackSign good;
    QVERIFY(bad.port() != 0 && good.port() != 0);
    SharedState &state = rig.dm().state();
    TestSupport::changeSettings(state, [&](Settings &settings) {
        settings.WifiIP = QStringLiteral("127.0.0.1");
        settings.WifiPort = bad.port();
    });
    state.setDisplayUsed(true);
    SignOutput &output = rig.dm().signOutput();
    const SignStatus &sign = rig.dm().signStatus();
    QSignalSpy drained(&output, &SignOutput::drained);

    QElapsedTimer taken;
    taken.start();
    for (int i = 0; i < pages; ++i)
        rig.dm().pageWriter().WriteStringFiles(QStringLiteral("## fault page .."), {QString(rowChars, u'F')});
    const int answered = rig.queriesAnswered(20);
    QVERIFY(drained.wait(10000 * pages));
    const qint64 sendMs = taken.elapsed();
    const QString shown = sign.text();
    const int delivered = sign.packetsDelivered();

    TestSupport::changeSettings(state, [&](Settings &settings) { settings.WifiPort = good.port(); });
    taken.restart();
    rig.dm().pageWriter().WriteStringFiles(QStringLiteral("## good page .."), {QStringLiteral("GOOD")});
    QTRY_VERIFY_WITH_TIMEOUT(good.sign.stringFiles().value(QStringLiteral("A")) == QStringLiteral("GOOD"), 10000);
    const qint64 pageMs = taken.elapsed();
    qInfo("%s: %d of %d packets lost, %d counted as sent; the queue drained %lld ms after the pages were queued; "
          "queries answered %d/20; next page at a working sign %lld ms; resident %lld KiB; shown: \"%s\"; "
          "reports: %s",
          QTest::currentDataTag(), sign.packetsLost(), pages, delivered, sendMs, answered, pageMs,
          FaultRig::residentKiB(), qPrintable(shown), qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QCOMPARE(answered, 20);
    QCOMPARE(sign.packetsLost(), pages);
    QCOMPARE(delivered, 0);
    QVERIFY2(shown.startsWith(QStringLiteral("Sign not answering since ")), qPrintable(shown));
    QVERIFY2(rig.errors.size() == 1 && rig.errors.first().contains(QRegularExpression(reported)),
             qPrintable(rig.errors.join('\n')));
    QVERIFY2(shown.endsWith(rig.errors.first()), qPrintable(shown));
    // Answering again, the working sign is also sent the page the bad one lost.
    QCOMPARE(sign.state(), SignStatus::State::Answering);
    QTRY_COMPARE(good.sign.stringFiles(), rig.dm().signModel().state().stringFiles());
    QCOMPARE(good.sign.selected(), rig.dm().signModel().state().selected());
}

// A sign killed and restarted mid-event: the packets sent while it was away are lost, and once it answers
// again it is sent what the previews show, the running text file included.
void TestSignFaults::restartedSignShowsThePreview()
{
    FaultRig rig;
    QVERIFY(rig.start());
    LoopbackSign sign;
    QVERIFY(sign.port() != 0);
    TDM &dm = rig.dm();
    TestSupport::changeSettings(dm.state(), [&](Settings &settings) {
        settings.WifiIP = QStringLiteral("127.0.0.1");
        settings.WifiPort = sign.port();
    });
    dm.state().setDisplayUsed(true);
    const auto page = [](const QString &name, int rows) {
        QStringList lines;
        for (int row = 0; row < rows; ++row)
            lines.append(QStringLiteral("%1 %2").arg(name).arg(row));
        return lines;
    };

    dm.pageWriter().SelectTextFile(u'A', false);
    dm.pageWriter().WriteStringFiles(QStringLiteral("## page one .."), page(QStringLiteral("ONE"), 10));
    QTRY_COMPARE_WITH_TIMEOUT(sign.packets.size(), 2, 10000);

    sign.stop();
    QSignalSpy drained(&dm.signOutput(), &SignOutput::drained);
    dm.pageWriter().SelectTextFile(u'B', false);
    dm.pageWriter().WriteStringFiles(QStringLiteral("## clock page .."), page(QStringLiteral("TWO"), 10));
    dm.pageWriter().WriteStringFiles(QStringLiteral("## clock page .."), page(QStringLiteral("THREE"), 10));
    QVERIFY(drained.wait(10000));
    const int lost = dm.signStatus().packetsLost();

    QVERIFY(sign.restart());
    QElapsedTimer shown;
    shown.start();
    // Text file B runs already as far as the program knows: this page sends no selection, and writes two rows.
    dm.pageWriter().WriteStringFiles(QStringLiteral("## clock page .."), page(QStringLiteral("FOUR"), 2));
    QTRY_VERIFY_WITH_TIMEOUT(sign.sign.stringFiles() == dm.signModel().state().stringFiles()
                                 && sign.sign.selected() == dm.signModel().state().selected(),
                             10000);
    qInfo("restarted sign: %d of 6 packets lost while it was away; it shows what the preview shows %lld ms after "
          "the next page was queued, after %lld packets; reports: %s",
          lost, shown.elapsed(), qlonglong(sign.packets.size()), qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QCOMPARE(lost, 3);
    QCOMPARE(sign.sign.selected(), QStringLiteral("B"));
    QCOMPARE(sign.sign.stringFiles().value(QStringLiteral("C")), QStringLiteral("THREE 2"));
    QCOMPARE(rig.errors.size(), 1);
    QCOMPARE(dm.signStatus().state(), SignStatus::State::Answering);
}

QTEST_GUILESS_MAIN(TestSignFaults)
#include "tst_signfaults.moc"
