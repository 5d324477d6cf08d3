/*
 * Accepts TCP connections, wraps each in a SignConnection kept in acceptance order, and emits
 * packetReceived only for finished connections at the front of that queue.
 */
#include "SignServer.h"

#include "SignConnection.h"

namespace {

// Room for a fast sender's burst while earlier packets are still being shown.
constexpr int Backlog = 1024;

} // namespace

SignServer::SignServer(QObject *parent)
    : QObject(parent)
{
    // Both limits are raised so that a burst of connections is held rather than refused.
    m_server.setListenBacklogSize(Backlog);
    m_server.setMaxPendingConnections(Backlog);
    connect(&m_server, &QTcpServer::newConnection, this, &SignServer::acceptConnections);
}

bool SignServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void SignServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *connection = new SignConnection(socket, this);
        m_connections.push_back(connection);
        connect(connection, &SignConnection::finished, this, &SignServer::handOnFinished, Qt::QueuedConnection);
    }
}

void SignServer::handOnFinished()
{
    // A finished connection behind an unfinished one waits; once the earlier one finishes, both
    // are emitted in turn.
    while (!m_connections.empty() && m_connections.front()->isFinished()) {
        SignConnection *connection = m_connections.front();
        m_connections.pop_front();
        emit packetReceived(connection->bytes(), connection->problem());
        connection->deleteLater();
    }
}
