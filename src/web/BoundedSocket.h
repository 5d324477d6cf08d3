#pragma once

#include <QTcpSocket>

// A socket whose read buffer holds at most one request's worth of bytes: the server reads requests
// in transactions, so a request that fills the buffer is one that will never fit, and it is cut.
class BoundedSocket : public QTcpSocket
{
    Q_OBJECT

public:
    BoundedSocket(qint64 maximumRequestBytes, QObject *parent = nullptr);

private:
    void received();

    qint64 m_maximum;
};
