#include "BoundedTcpServer.h"

#include "BoundedSocket.h"

BoundedTcpServer::BoundedTcpServer(int maximumConnections, qint64 maximumRequestBytes, QObject *parent)
    : QTcpServer(parent)
    , m_maximumConnections(maximumConnections)
    , m_maximumRequestBytes(maximumRequestBytes)
{
}

void BoundedTcpServer::incomingConnection(qintptr handle)
{
    auto *socket = new BoundedSocket(m_maximumRequestBytes, this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    if (m_open >= m_maximumConnections) {
        socket->abort();
        delete socket;
        return;
    }
    ++m_open;
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    addPendingConnection(socket);
}
