// The live view under attack on loopback: clients that send an oversized request in pieces and leave, that
// trickle a byte a second, that say nothing, or that keep a connection idle after an answer. Attackers
// connect to 127.0.0.1 from the loopback addresses 127.0.0.10 and up, so that both the cap per address and
// the cap in all are reached; the real viewer comes from 127.0.0.200.
#include "FaultRig.h"
#include "TestSupport.h"
#include "app/TDM.h"
#include "web/LiveView.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Shorter than a venue's, so that every row ends within seconds.
ConnectionLimits testLimits()
{
    ConnectionLimits limits;
    limits.requestMs = 1000;
    limits.idleMs = 1500;
    return limits;
}

constexpr int AttackMs = 2000;
constexpr int PieceBytes = 1024;
const QHostAddress Viewer(QStringLiteral("127.0.0.200"));

enum class Kind { PiecesThenLeave, ByteASecond, Silent, IdleAfterAnswer };

// The attackers: each connection plays its part, and another takes its place when the server closes it.
class Attack : public QObject
{
public:
    Attack(Kind kind, int connections, int addresses, quint16 port)
        : m_kind(kind)
        , m_port(port)
    {
        for (int i = 0; i < connections; ++i)
            open(QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + i % addresses)));
        connect(&m_tick, &QTimer::timeout, this, &Attack::tick);
        m_tick.start(kind == Kind::ByteASecond ? 1000 : 20);
    }

    // The attackers leave: every connection closed from their side.
    void stop()
    {
        m_stopping = true;
        m_tick.stop();
        for (QTcpSocket *socket : findChildren<QTcpSocket *>())
            socket->disconnectFromHost();
    }

    int cutByServer() const { return m_cut; }

private:
    void open(const QHostAddress &from)
    {
        auto *socket = new QTcpSocket(this);
        socket->bind(from, 0);
        socket->setProperty("sent", 0);
        connect(socket, &QTcpSocket::connected, this, [this, socket] {
            if (m_kind == Kind::IdleAfterAnswer)
                socket->write("GET /board.json HTTP/1.1\r\nHost: x\r\n\r\n");
            else if (m_kind == Kind::PiecesThenLeave)
                socket->write("GET / HTTP/1.1\r\nHost: x\r\nX-Padding: ");
        });
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, from] {
            if (!m_stopping && !socket->property("leaving").toBool())
                ++m_cut;
            socket->deleteLater();
            if (!m_stopping)
                open(from);
        });
        connect(socket, &QTcpSocket::errorOccurred, this, [socket] {
            if (socket->state() == QAbstractSocket::UnconnectedState)
                emit socket->disconnected();
        });
        socket->connectToHost(QHostAddress::LocalHost, m_port);
    }

    void tick()
    {
        for (QTcpSocket *socket : findChildren<QTcpSocket *>()) {
            if (socket->state() != QAbstractSocket::ConnectedState)
                continue;
            const int sent = socket->property("sent").toInt();
            socket->setProperty("sent", sent + 1);
            if (m_kind == Kind::ByteASecond) {
                socket->write(QByteArray(1, "GET / HTTP/1.1\r\n"[sent % 16]));
            } else if (m_kind == Kind::PiecesThenLeave) {
                // 17 pieces of 1 KiB: more than 16 KiB, never in one piece; then the client leaves.
                if (sent < 17) {
                    socket->write(QByteArray(PieceBytes, 'a'));
                } else {
                    socket->setProperty("leaving", true);
                    socket->disconnectFromHost();
                }
            }
        }
    }

    const Kind m_kind;
    const quint16 m_port;
    QTimer m_tick;
    int m_cut = 0;
    bool m_stopping = false;
};

} // namespace

class TestWebFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void attackLeavesTheViewServing_data();
    void attackLeavesTheViewServing();

private:
    // Whether a viewer from an address of its own is answered within waitMs (the attackers share the
    // event loop: a few hundred milliseconds on a busy machine); false at once when it is refused.
    bool served(int waitMs);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<LiveView> m_view;
};

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("Live view:")))
        warnings.append(text);
    previousHandler(type, context, text);
}

} // namespace

void TestWebFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    StartOptions options;
    options.dataDir = m_dir->filePath(QStringLiteral("data"));
    m_dm = std::make_unique<TDM>(options);
    m_view = std::make_unique<LiveView>(m_dm->signModel(), m_dm->state(), WebOrigins(), testLimits());
    QVERIFY(m_view->listen(QHostAddress::LocalHost, 0));
    warnings.clear();
    previousHandler = qInstallMessageHandler(keepWarnings);
}

void TestWebFaults::cleanup()
{
    qInstallMessageHandler(previousHandler);
    m_view.reset();
    m_dm.reset();
}

bool TestWebFaults::served(int waitMs)
{
    QTcpSocket socket;
    socket.bind(Viewer, 0);
    socket.connectToHost(QHostAddress::LocalHost, m_view->port());
    connect(&socket, &QTcpSocket::connected, &socket,
            [&socket] { socket.write("GET /board.json HTTP/1.1\r\nHost: x\r\n\r\n"); });
    QByteArray answer;
    connect(&socket, &QTcpSocket::readyRead, &socket, [&] { answer += socket.readAll(); });
    bool refused = false;
    connect(&socket, &QTcpSocket::errorOccurred, &socket, [&refused] { refused = true; });
    const auto complete = [&] { return answer.startsWith("HTTP/1.1 200") && answer.endsWith("}"); };
    (void)QTest::qWaitFor([&] { return refused || complete(); }, waitMs);
    return complete();
}

void TestWebFaults::attackLeavesTheViewServing_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("connections");
    QTest::addColumn<int>("addresses");
    QTest::addColumn<bool>("slotsRemain");

    QTest::newRow("over 16 KiB in pieces, then leave; one address") << Kind::PiecesThenLeave << 400 << 1 << true;
    QTest::newRow("over 16 KiB in pieces, then leave; every slot") << Kind::PiecesThenLeave << 400 << 20 << false;
    QTest::newRow("a byte a second") << Kind::ByteASecond << 380 << 20 << true;
    QTest::newRow("connect and say nothing; every slot") << Kind::Silent << 400 << 20 << false;
    QTest::newRow("idle after an answer") << Kind::IdleAfterAnswer << 380 << 20 << true;
}

void TestWebFaults::attackLeavesTheViewServing()
{
    QFETCH(Kind, kind);
    QFETCH(int, connections);
    QFETCH(int, addresses);
    QFETCH(bool, slotsRemain);
    const quint16 port = m_view->port();

    Attack attack(kind, connections, addresses, port);
    int tried = 0;
    int answered = 0;
    QElapsedTimer during;
    during.start();
    while (during.elapsed() < AttackMs) {
        ++tried;
        answered += served(1000) ? 1 : 0;
        QTest::qWait(100);
    }
    attack.stop();
    QElapsedTimer after;
    after.start();
    QVERIFY(QTest::qWaitFor([&] { return served(1000); }, 3000));
    const qint64 servedAfterMs = after.elapsed();
    QVERIFY(QTest::qWaitFor([&] { return FaultRig::tcpHeld(port) == 0; }, 3000));
    const qint64 emptyAfterMs = after.elapsed();

    qInfo("answers during the attack %d/%d; connections the server closed %d; a viewer served %lld ms after "
          "the attackers left; no socket left %lld ms after; %lld warning lines",
          answered, tried, attack.cutByServer(), servedAfterMs, emptyAfterMs, qint64(warnings.size()));
    for (const QString &line : std::as_const(warnings))
        qInfo("  %s", qPrintable(line));
    if (slotsRemain)
        QCOMPARE(answered, tried);
    QVERIFY(servedAfterMs < 1000);
    // One line per cause: refused (full, or the address full) and the cut (too large, or too slow).
    QVERIFY(warnings.size() <= 3);
    if (kind != Kind::PiecesThenLeave)
        QVERIFY(attack.cutByServer() > 0);
}

QTEST_GUILESS_MAIN(TestWebFaults)
#include "tst_webfaults.moc"
