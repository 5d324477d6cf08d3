#pragma once

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QUdpSocket>

// Answers a scoreboard's host scan: for every "HELLO" datagram, one "SPLASHLEDGER|host|^" per
// recorder, sent to the asker's address at the scoreboard's message port.
class ScanResponder : public QObject
{
    Q_OBJECT

public:
    ScanResponder(const QStringList &hosts, quint16 replyPort, QObject *parent = nullptr);

    // Also listens on the broadcast address of `address`'s network (127.255.255.255 for loopback), since
    // a socket bound to a unicast address does not receive broadcasts. Returns false when `address`
    // itself cannot be bound.
    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_socket.localPort(); }
    QString errorString() const { return m_socket.errorString(); }
    QHostAddress broadcastAddress() const; // null when not listening there

signals:
    void helloAnswered(const QString &asker);

private:
    void readDatagrams(QUdpSocket &socket);

    QStringList m_hosts;
    quint16 m_replyPort;
    QUdpSocket m_socket;
    QUdpSocket m_broadcastSocket;
};
