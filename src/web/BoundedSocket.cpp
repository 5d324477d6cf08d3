#include "BoundedSocket.h"

BoundedSocket::BoundedSocket(qint64 maximumRequestBytes, QObject *parent)
    : QTcpSocket(parent)
    , m_maximum(maximumRequestBytes)
{
    setReadBufferSize(maximumRequestBytes);
    // Connected before the server's own handler, so the size is checked before anything is parsed.
    connect(this, &QTcpSocket::readyRead, this, &BoundedSocket::received);
}

void BoundedSocket::received()
{
    if (bytesAvailable() >= m_maximum)
        abort();
}
