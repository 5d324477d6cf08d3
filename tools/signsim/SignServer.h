#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <deque>

class SignConnection;

// Accepts one packet per connection and hands the packets on in the order the connections were
// accepted, so that a burst of packets is applied in the order it was sent.
class SignServer : public QObject
{
    Q_OBJECT

public:
    explicit SignServer(QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port);
    QString errorString() const { return m_server.errorString(); }
    quint16 port() const { return m_server.serverPort(); }

signals:
    void packetReceived(const QByteArray &bytes, const QString &problem);

private:
    void acceptConnections();
    void handOnFinished();

    QTcpServer m_server;
    std::deque<SignConnection *> m_connections; // in order of acceptance
};
