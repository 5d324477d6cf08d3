#include "TcpSignLink.h"

#include "base/UpdateTimeline.h"

#include <QNetworkProxy>
#include <QTcpSocket>

TcpSignLink::TcpSignLink(int timeoutMs, QObject *parent)
    : SignTransport(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        //% "no answer from the sign at %1 within %2 ms"
        finish(qtTrId("IDS_3120").arg(m_peer).arg(m_timeout.interval()));
    });
}

TcpSignLink::~TcpSignLink()
{
    if (m_socket)
        m_socket->abort();
}

void TcpSignLink::send(const QString &host, quint16 port, const QByteArray &bytes)
{
    Q_ASSERT(!m_socket);
    m_peer = QStringLiteral("%1:%2").arg(host).arg(port);
    m_pending = bytes.size();
    m_socket = new QTcpSocket(this);
    QTcpSocket *socket = m_socket;
    // The sign is on the LAN: never look up or go through a proxy.
    socket->setProxy(QNetworkProxy::NoProxy);

    connect(socket, &QTcpSocket::connected, this, [socket, bytes] {
        UpdateTimeline::mark("connect");
        socket->write(bytes);
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 written) {
        m_pending -= written;
        if (m_pending <= 0)
            socket->disconnectFromHost(); // FIN after the last byte, never a reset that could cut the packet
    });
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        //% "the sign at %1 closed the connection early"
        finish(m_pending <= 0 ? QString() : qtTrId("IDS_3121").arg(m_peer));
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError && m_pending <= 0)
            return; // the sign closed after taking the whole packet; disconnected() follows
        //% "cannot send to the sign at %1: %2"
        finish(qtTrId("IDS_3122").arg(m_peer, socket->errorString()));
    });

    m_timeout.start();
    socket->connectToHost(host, port);
}

void TcpSignLink::finish(const QString &failure)
{
    if (!m_socket)
        return;
    m_timeout.stop();
    QTcpSocket *socket = std::exchange(m_socket, nullptr);
    socket->disconnect(this);
    if (!failure.isEmpty())
        socket->abort();
    socket->deleteLater();
    if (failure.isEmpty())
        emit sent();
    else
        emit failed(failure);
}
