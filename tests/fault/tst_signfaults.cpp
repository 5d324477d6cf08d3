#include "FaultRig.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <sys/socket.h>

namespace {

enum class Sign { Refuses, Resets, NeverReads, StallsMidPacket };

// A sign on loopback that misbehaves in one way, or, as Good, keeps every byte it is sent.
class FakeSign : public QObject
{
public:
    explicit FakeSign(std::optional<Sign> fault)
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
            } else if (m_fault == Sign::NeverReads) {
                socket->setReadBufferSize(1); // the kernel's buffers fill and stay full
            } else if (m_fault == Sign::StallsMidPacket) {
                socket->setReadBufferSize(4096);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    received += socket->readAll();
                    socket->disconnect(this); // the first piece is taken, then nothing more
                });
            } else {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { received += socket->readAll(); });
            }
        }
    }

    std::optional<Sign> m_fault;
    QTcpServer m_server;
    QTcpSocket m_closed;
    quint16 m_port = 0;
};

} // namespace

// A sign that refuses, resets, never reads or stalls: every send ends within the sign time-out, the
// output tick goes on, and the next page reaches a working sign.
class TestSignFaults : public QObject
{
    Q_OBJECT

private slots:
    void badSign_data();
    void badSign();
};

void TestSignFaults::badSign_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("rowChars"); // a page row; 4 Mi characters outgrow the loopback buffers
    QTest::addColumn<QString>("reported");

    const int page = 12;
    const int huge = 4 * 1024 * 1024;
    QTest::newRow("refuses") << int(Sign::Refuses) << page << "refused";
    QTest::newRow("resets as it accepts") << int(Sign::Resets) << page << "no answer from the sign";
    QTest::newRow("accepts, never reads, one page") << int(Sign::NeverReads) << page << "";
    QTest::newRow("accepts, never reads, 4 MiB") << int(Sign::NeverReads) << huge << "no answer from the sign";
    QTest::newRow("stalls mid-packet") << int(Sign::StallsMidPacket) << huge << "no answer from the sign";
}

void TestSignFaults::badSign()
{
    QFETCH(int, fault);
    QFETCH(int, rowChars);
    QFETCH(QString, reported);

    FaultRig rig;
    QVERIFY(rig.start());
    FakeSign bad{Sign(fault)};
    FakeSign good(std::nullopt);
    QVERIFY(bad.port() != 0 && good.port() != 0);
    SharedState &state = rig.dm().state();
    state.WifiIP = QStringLiteral("127.0.0.1");
    state.WifiPort = bad.port();
    state.setUseDisplay(true);
    SignOutput &output = rig.dm().signOutput();
    QSignalSpy drained(&output, &SignOutput::drained);

    QElapsedTimer taken;
    taken.start();
    rig.dm().WriteStringFiles(QStringLiteral("## fault page .."), {QString(rowChars, u'F')});
    const int answered = rig.queriesAnswered(20);
    QVERIFY(drained.wait(10000));
    const qint64 sendMs = taken.elapsed();

    state.WifiPort = good.port();
    taken.restart();
    rig.dm().WriteStringFiles(QStringLiteral("## good page .."), {QStringLiteral("GOOD")});
    QTRY_VERIFY_WITH_TIMEOUT(good.received.contains("GOOD"), 10000);
    const qint64 pageMs = taken.elapsed();
    qInfo("%s: the faulty send ended and the queue drained %lld ms after the page was queued; queries answered "
          "%d/20; next page at a working sign %lld ms; resident %lld KiB; reports: %s",
          QTest::currentDataTag(), sendMs, answered, pageMs, FaultRig::residentKiB(),
          qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QCOMPARE(answered, 20);
    if (reported.isEmpty())
        QCOMPARE(rig.errors, QStringList());
    else
        QVERIFY2(rig.errors.size() == 1 && rig.errors.first().contains(reported), qPrintable(rig.errors.join('\n')));
}

QTEST_GUILESS_MAIN(TestSignFaults)
#include "tst_signfaults.moc"
