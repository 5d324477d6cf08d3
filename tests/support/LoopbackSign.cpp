/*
 * Listens on a system-picked loopback port and, for each accepted connection, gathers every byte
 * until the peer disconnects, then records the packet and decodes it onto the sign state. The port
 * is kept after a stop so restart binds the same number again.
 */
#include "LoopbackSign.h"

#include "base/Clock.h"
#include "sign/SignDecoder.h"

#include <QTcpSocket>
#include <QTime>

LoopbackSign::LoopbackSign()
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackSign::accept);
    // If listening fails, m_port stays 0, which WindowRig checks before writing its settings.
    if (m_server.listen(QHostAddress::LocalHost, 0))
        m_port = m_server.serverPort();
}

void LoopbackSign::stop()
{
    m_server.close();
}

bool LoopbackSign::restart()
{
    return m_server.listen(QHostAddress::LocalHost, m_port);
}

void LoopbackSign::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *bytes = new QByteArray;
        connect(socket, &QTcpSocket::readyRead, socket, [socket, bytes] { *bytes += socket->readAll(); });
        // Reading the sender's close closes this end too.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, bytes] {
            *bytes += socket->readAll();
            const QByteArray packet = *bytes;
            delete bytes;
            socket->deleteLater();
            packets.append(packet);
            const SignDecoder::Result decoded = SignDecoder::parse(packet);
            if (decoded.ok())
                sign.apply(decoded.commands, decoded.notes, Clock::currentTime());
            else
                sign.countError(decoded.error);
        });
    }
}
