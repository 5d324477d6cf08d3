#pragma once

#include <QTcpServer>

// A listening socket that refuses connections beyond a maximum and cuts a peer that sends more
// than a request's worth of bytes without getting an answer.
class BoundedTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    BoundedTcpServer(int maximumConnections, qint64 maximumRequestBytes, QObject *parent = nullptr);

    int openConnections() const { return m_open; }

protected:
    void incomingConnection(qintptr handle) override;

private:
    int m_maximumConnections;
    qint64 m_maximumRequestBytes;
    int m_open = 0;
};
