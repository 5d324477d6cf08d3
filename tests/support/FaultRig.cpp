/*
 * Runs a TDM against a loopback TCP recorder and a UDP socket that counts scoreboard replies.
 * Construction binds both sockets, and start writes the ini file, then builds and starts the TDM
 * with those ports. goodPageMs sets the file the recorder serves, announces an update by datagram
 * and times how long the marker takes to reach the sign model. m_next replaces the recorder's
 * answer for one connection only. The remaining helpers read /proc for socket states, resident
 * memory and UDP drops.
 */
#include "FaultRig.h"

#include "TestSupport.h"
#include "base/LumenError.h"
#include "store/Columns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <malloc.h>

FaultRig::FaultRig()
{
    // Port 0 takes a free port, which start passes on through serverPort.
    m_recorder.listen(QHostAddress::LocalHost, 0);
    connect(&m_recorder, &QTcpServer::newConnection, this, &FaultRig::accept);
    m_replySocket.bind(QHostAddress::LocalHost, 0);
    // Only datagrams starting with "SCOREBOARD|" count as replies; the largest size among them is
    // kept.
    connect(&m_replySocket, &QUdpSocket::readyRead, this, [this] {
        while (m_replySocket.hasPendingDatagrams()) {
            const QByteArray reply = m_replySocket.receiveDatagram().data();
            if (reply.startsWith("SCOREBOARD|")) {
                ++m_replies;
                m_largestReply = std::max(m_largestReply, reply.size());
            }
        }
    });
}

FaultRig::~FaultRig()
{
    // m_dm is null if start returned before the TDM was built.
    if (m_dm) {
        try {
            m_dm->shutDown();
        } catch (...) {
            // a fault may have taken the data folder: shut-down reports, the test has already measured
        }
    }
}

bool FaultRig::start(const QByteArray &iniText, int xferTimeoutMs, bool wholeFile)
{
    const QString folder = m_dir.path();
    TestSupport::prepareProgramFolder(folder + QStringLiteral("/program"));
    StartOptions options = TestSupport::testOptions(folder);
    options.xferPort = m_recorder.serverPort();
    options.replyPort = m_replySocket.localPort();
    options.xferTimeoutMs = xferTimeoutMs;
    // Reports in English, whatever else the file holds.
    const QByteArray content = wholeFile ? iniText : "[General]\nLanguage = 1\n" + iniText;
    QDir().mkpath(dataFolder());
    QFile ini(dataFolder() + QStringLiteral("/Lumenboard.ini"));
    // A short write counts as failure, and start returns before any TDM exists.
    if (!ini.open(QIODevice::WriteOnly) || ini.write(content) != content.size())
        return false;
    ini.close();
    m_dm = std::make_unique<TDM>(options);
    // Connected before startUp, so reports made during start-up are collected as well.
    connect(&m_dm->errors(), &ErrorReport::reported, this, [this](const QString &text) { errors.append(text); });
    try {
        m_dm->startUp();
    } catch (const LumenError &error) {
        errors.append(error.text());
        return false;
    }
    return true;
}

quint16 FaultRig::udpPort() const
{
    return m_dm->listener().port();
}

void FaultRig::accept()
{
    while (QTcpSocket *socket = m_recorder.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // A connection is served once, and only when a whole line has arrived.
            if (socket->property("asked").toBool() || !socket->canReadLine())
                return;
            socket->setProperty("asked", true);
            socket->readAll();
            ++m_served;
            // std::exchange takes the one-shot answer and empties m_next, so the next connection
            // gets m_goodFile again. The custom answer decides whether the socket closes.
            if (Answer answer = std::exchange(m_next, Answer())) {
                answer(socket);
                return;
            }
            socket->write(lengthPrefix(qint32(m_goodFile.size())) + m_goodFile);
            socket->disconnectFromHost();
        });
    }
}

void FaultRig::sendDatagram(const QByteArray &datagram)
{
    // The target is the port the TDM's listener reports, so start must have succeeded.
    m_sender.writeDatagram(datagram, QHostAddress::LocalHost, udpPort());
}

void FaultRig::announceUpdate(const QString &id)
{
    sendDatagram(QStringLiteral("UPDATE|%1|REC1|0|127.0.0.1|^").arg(id).toUtf8());
}

bool FaultRig::markerShown(const QString &marker) const
{
    const auto &files = m_dm->signModel().state().stringFiles();
    return std::any_of(files.begin(), files.end(), [&](const QString &row) { return row.contains(marker); });
}

qint64 FaultRig::goodPageMs(const QString &marker, int timeoutMs)
{
    m_goodFile = updateFile(marker);
    QElapsedTimer taken;
    taken.start();
    // The id is the update counter zero-padded to six digits plus the marker; the third update
    // with marker X is "000003-X", so no two announcements share an id.
    announceUpdate(QStringLiteral("%1-%2").arg(++m_updates, 6, 10, QLatin1Char('0')).arg(marker));
    // Returns -1 when the marker has not shown within timeoutMs.
    if (!QTest::qWaitFor([&] { return markerShown(marker); }, timeoutMs))
        return -1;
    return taken.elapsed();
}

int FaultRig::queriesAnswered(int count, int waitMs)
{
    const int before = m_replies;
    for (int i = 0; i < count; ++i)
        sendDatagram("SBCONTROL|^");
    (void)QTest::qWaitFor([&] { return m_replies - before >= count; }, waitMs);
    return m_replies - before;
}

int FaultRig::tcpHeld(quint16 port)
{
    // /proc/net/tcp states: 01 established, 08 close-wait, 09 last-ack.
    static const QList<QByteArray> held{"01", "08", "09"};
    int count = 0;
    for (const QString &name : {QStringLiteral("/proc/net/tcp"), QStringLiteral("/proc/net/tcp6")}) {
        QFile table(name);
        if (!table.open(QIODevice::ReadOnly))
            continue;
        // /proc lists the port as four upper-case hex digits after a colon; port 8080 gives
        // ":1F90". Column 1 is the local address and column 3 the state.
        const QByteArray local = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> columns = line.simplified().split(' ');
            if (columns.size() > 3 && columns.at(1).endsWith(local) && held.contains(columns.at(3)))
                ++count;
        }
    }
    return count;
}

QByteArray FaultRig::updateFile(const QString &marker, int resultRows)
{
    QStringList fields{QStringLiteral("SBDATA"), QStringLiteral("a"), QStringLiteral("REC1"), QStringLiteral("0")};
    QStringList columns(Col::Count);
    columns[Col::SBMode] = QStringLiteral("3");
    columns[Col::Station] = QStringLiteral("-1");
    columns[Col::M1] = marker;
    fields += columns;
    QByteArray line = fields.join(QLatin1Char('|')).toUtf8();
    // About 32 bytes per result row, so the appends below rarely reallocate.
    line.reserve(line.size() + qsizetype(resultRows) * 32);
    // Each row follows the result-list fields: place i, score 9.5, round 1, name "NAME i", start
    // order i, team FRA.
    for (int i = 1; i <= resultRows; ++i)
        line += "|" + QByteArray::number(i) + "|9.5|1|NAME " + QByteArray::number(i) + "|" + QByteArray::number(i)
            + "|FRA";
    return line + "|^\r\n";
}

QByteArray FaultRig::lengthPrefix(qint32 length)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(length, bytes.data());
    return bytes;
}

qint64 FaultRig::residentKiB()
{
    // What the program still holds, not what the allocator keeps in reserve after a peak.
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 FaultRig::udpDrops(quint16 port)
{
    QFile table(QStringLiteral("/proc/net/udp"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    // Matches only a socket bound to the IPv4 any-address on this port; the last column is the
    // drop count.
    const QByteArray local = "00000000:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() > 12 && columns.at(1) == local)
            return columns.last().toLongLong();
    }
    return -1;
}
