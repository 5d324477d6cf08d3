/*
 * Serves the current update file over TCP, with one request per connection. Each accepted socket
 * gets a request timer, and readRequest waits for a whole line and compares it to
 * "XFER|Update.txt". A match is answered with a 4-byte big-endian length followed by the file, and
 * then the connection closes. m_open counts live sockets, and idle fires when the last one is
 * destroyed.
 */
#include "UpdateServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

namespace {

const QByteArray Request("XFER|Update.txt");
constexpr qsizetype MaxRequest = 1024;
constexpr int RequestTimeoutMs = 5000; // a client that connects and says nothing is dropped

QString peerOf(const QTcpSocket *socket)
{
    return socket->peerAddress().toString();
}

} // namespace

UpdateServer::UpdateServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &UpdateServer::acceptConnections);
}

UpdateServer::~UpdateServer()
{
    // Disconnecting first means deleting these sockets does not run the destroyed handler that
    // decrements m_open and emits idle.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>()) {
        socket->disconnect(this);
        delete socket;
    }
}

bool UpdateServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void UpdateServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_open;
        connect(socket, &QObject::destroyed, this, [this] {
            if (--m_open == 0)
                emit idle();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, socket] {
            emit requestRefused(peerOf(socket), QStringLiteral("no request within %1 ms").arg(RequestTimeoutMs));
            socket->abort();
            socket->deleteLater();
        });
        timer->start(RequestTimeoutMs);
    }
}

void UpdateServer::readRequest(QTcpSocket *socket)
{
    if (!socket->canReadLine()) {
        // Keeps waiting while no full line has arrived. More than 1024 bytes without a newline
        // aborts the connection.
        if (socket->bytesAvailable() <= MaxRequest)
            return;
        emit requestRefused(peerOf(socket), QStringLiteral("request line too long"));
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Removing the readyRead handler and stopping the timer means each connection is answered at
    // most once and is not dropped as silent.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    for (QTimer *timer : socket->findChildren<QTimer *>())
        timer->stop();
    const QString peer = peerOf(socket);
    const QByteArray line = socket->readLine(MaxRequest).trimmed();
    if (line != Request) {
        emit requestRefused(peer, QStringLiteral("unknown request \"%1\"").arg(QString::fromUtf8(line)));
        socket->disconnectFromHost();
        return;
    }
    const QByteArray file = m_file;
    QByteArray length(4, '\0');
    // A 300-byte file is preceded by the length bytes 00 00 01 2C.
    qToBigEndian<qint32>(qint32(file.size()), length.data());
    socket->write(length + file);
    socket->disconnectFromHost(); // closes once the bytes are written
    emit fileServed(peer, file.size());
}
