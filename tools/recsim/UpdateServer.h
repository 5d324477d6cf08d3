#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// Serves the current update file: reads "XFER|Update.txt" CR LF, answers a 32-bit big-endian
// length and the bytes, then closes. One request per connection, as the scoreboard expects.
class UpdateServer : public QObject
{
    Q_OBJECT

public:
    explicit UpdateServer(QObject *parent = nullptr);
    ~UpdateServer() override;

    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

    void setFile(const QByteArray &bytes) { m_file = bytes; }
    bool isIdle() const { return m_open == 0; } // no transfer under way

signals:
    void fileServed(const QString &peer, qsizetype size);
    void requestRefused(const QString &peer, const QString &reason);
    void idle();

private:
    void acceptConnections();
    void readRequest(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_file;
    int m_open = 0;
};
