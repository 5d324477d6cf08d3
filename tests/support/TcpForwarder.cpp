#include "TcpForwarder.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

// One forwarded connection: what either side sends reaches the other; a close on one side closes the other
// once the data received so far has been passed on.
void forward(QTcpSocket *in, quint16 target)
{
    auto *out = new QTcpSocket(in);
    QObject::connect(out, &QTcpSocket::connected, in, [in, out] { out->write(in->readAll()); });
    QObject::connect(in, &QTcpSocket::readyRead, out, [in, out] {
        if (out->state() == QAbstractSocket::ConnectedState)
            out->write(in->readAll());
    });
    QObject::connect(out, &QTcpSocket::readyRead, in, [in, out] { in->write(out->readAll()); });
    QObject::connect(out, &QTcpSocket::disconnected, in, [in, out] {
        in->write(out->readAll());
        in->disconnectFromHost();
    });
    QObject::connect(out, &QTcpSocket::errorOccurred, in, [in](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            in->abort();
    });
    QObject::connect(in, &QTcpSocket::disconnected, in, [in, out] {
        out->disconnectFromHost();
        in->deleteLater();
    });
    out->connectToHost(QHostAddress::LocalHost, target);
}

} // namespace

TcpForwarder::TcpForwarder()
    : m_server(new QTcpServer)
{
    // Not listening yet, so the server has no notifiers to take along.
    m_server->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_server,
        [this] {
            QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] { passOn(); });
            if (m_server->listen(QHostAddress::LocalHost, 0))
                m_port = m_server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

TcpForwarder::~TcpForwarder()
{
    QMetaObject::invokeMethod(
        m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void TcpForwarder::setTarget(quint16 port)
{
    QMetaObject::invokeMethod(
        m_server,
        [this, port] {
            m_target = port;
            passOn();
        },
        Qt::BlockingQueuedConnection);
}

// Forwarding thread. Connections that come before there is a target wait for one.
void TcpForwarder::passOn()
{
    if (m_target == 0)
        return;
    while (QTcpSocket *in = m_server->nextPendingConnection())
        forward(in, m_target);
}
