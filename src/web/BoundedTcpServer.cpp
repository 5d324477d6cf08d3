#include "BoundedTcpServer.h"

#include "BoundedSocket.h"
#include "WarningGate.h"

#include <QPointer>

namespace {

constexpr int ListenBacklog = 1024;

} // namespace

BoundedTcpServer::BoundedTcpServer(const ConnectionLimits &limits, WarningGate &warnings, QObject *parent)
    : QTcpServer(parent)
    , m_limits(limits)
    , m_warnings(warnings)
    , m_places(limits.connections, limits.perAddress)
{
    // Connections refused and made again at once fill the system's queue of connections not yet taken
    // (50 by default): a viewer's connection then waits the system's second before it asks again.
    setListenBacklogSize(ListenBacklog);
}

void BoundedTcpServer::incomingConnection(qintptr handle)
{
    // A socket may outlive the server and its warnings: a WebSocket takes it over.
    const auto report = [warnings = QPointer<WarningGate>(&m_warnings), limits = m_limits](BoundedSocket::Cut why,
                                                                                           const QHostAddress &peer) {
        if (!warnings)
            return;
        switch (why) {
        case BoundedSocket::Cut::TooLarge:
            //% "Live view: a connection from %1 was cut: its request passed %2 bytes."
            return warnings->warn("IDS_4304", qtTrId("IDS_4304").arg(peer.toString()).arg(limits.requestBytes));
        case BoundedSocket::Cut::TooSlow:
            //% "Live view: a connection from %1 was cut: its request did not end within %2 ms."
            return warnings->warn("IDS_4305", qtTrId("IDS_4305").arg(peer.toString()).arg(limits.requestMs));
        case BoundedSocket::Cut::NotReading:
            //% "Live view: a connection from %1 was cut: it does not read its answers."
            return warnings->warn("IDS_4306", qtTrId("IDS_4306").arg(peer.toString()));
        case BoundedSocket::Cut::Unmasked:
            //% "Live view: a WebSocket from %1 was cut: it sent a frame without a mask."
            return warnings->warn("IDS_4307", qtTrId("IDS_4307").arg(peer.toString()));
        }
    };
    auto socket = std::make_unique<BoundedSocket>(m_limits, report);
    if (!socket->setSocketDescriptor(handle))
        return;
    auto [place, refusal] = m_places.take(socket->peerAddress());
    switch (refusal) {
    case ConnectionPlaces::Refusal::None:
        break;
    case ConnectionPlaces::Refusal::Full:
        //% "Live view: a connection from %1 was refused: %2 connections are open, the most it takes."
        m_warnings.warn("IDS_4302", qtTrId("IDS_4302").arg(socket->peerAddress().toString()).arg(m_limits.connections));
        socket->abort();
        return;
    case ConnectionPlaces::Refusal::AddressFull:
        //% "Live view: a connection from %1 was refused: that address holds %2 connections, the most for one."
        m_warnings.warn("IDS_4303", qtTrId("IDS_4303").arg(socket->peerAddress().toString()).arg(m_limits.perAddress));
        socket->abort();
        return;
    }
    socket->hold(std::move(place));
    socket->setParent(this);
    addPendingConnection(socket.release());
}
