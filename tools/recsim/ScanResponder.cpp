/*
 * Answers scan datagrams on one UDP port. listen binds a unicast socket and, when the address
 * belongs to a local interface with a broadcast address, a second socket on that broadcast address
 * at the same port. Both sockets feed readDatagrams. It ignores everything but a trimmed "HELLO"
 * and replies from the unicast socket with one datagram per host. helloAnswered fires once per
 * HELLO, not once per reply.
 */
#include "ScanResponder.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>

namespace {

// Looks for the interface entry holding exactly this IP and returns its broadcast address. When
// nothing matches, as with a wildcard address, the result is a null address and no broadcast
// socket is opened.
QHostAddress broadcastFor(const QHostAddress &address)
{
    if (address.isLoopback())
        return QHostAddress(QStringLiteral("127.255.255.255"));
    for (const QNetworkInterface &netInterface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : netInterface.addressEntries()) {
            if (entry.ip().isEqual(address))
                return entry.broadcast();
        }
    }
    return {};
}

} // namespace

ScanResponder::ScanResponder(const QStringList &hosts, quint16 replyPort, QObject *parent)
    : QObject(parent)
    , m_hosts(hosts)
    , m_replyPort(replyPort)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, [this] { readDatagrams(m_socket); });
    connect(&m_broadcastSocket, &QUdpSocket::readyRead, this, [this] { readDatagrams(m_broadcastSocket); });
}

bool ScanResponder::listen(const QHostAddress &address, quint16 port)
{
    // Shared, so several recorders on one machine can each answer the same broadcast scan.
    const auto mode = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;
    if (!m_socket.bind(address, port, mode))
        return false;
    const QHostAddress broadcast = broadcastFor(address);
    if (!broadcast.isNull())
        m_broadcastSocket.bind(broadcast, m_socket.localPort(), mode);
    return true;
}

QHostAddress ScanResponder::broadcastAddress() const
{
    return m_broadcastSocket.state() == QAbstractSocket::BoundState ? m_broadcastSocket.localAddress() : QHostAddress();
}

void ScanResponder::readDatagrams(QUdpSocket &socket)
{
    while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket.receiveDatagram();
        if (datagram.data().trimmed() != "HELLO")
            continue;
        for (const QString &host : m_hosts)
            m_socket.writeDatagram(QStringLiteral("SPLASHLEDGER|%1|^").arg(host).toUtf8(), datagram.senderAddress(),
                                   m_replyPort);
        emit helloAnswered(datagram.senderAddress().toString());
    }
}
