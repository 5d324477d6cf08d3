#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QWebSocket;

// The browsers watching one WebSocket path. Each gets the latest frame when it comes and every change after,
// except one that cannot keep up: it misses frames and gets the latest when its socket has drained, so it
// never holds up the others.
class LiveClients : public QObject
{
    Q_OBJECT

public:
    explicit LiveClients(int maximum, QObject *parent = nullptr);
    ~LiveClients() override;

    // Takes the socket and sends it the latest frame; a socket beyond the maximum is closed at once.
    void add(QWebSocket *socket);
    // Sends the frame to every client unless it is the latest already; false then.
    bool publish(const QByteArray &frame);
    int count() const { return int(m_clients.size()); }

private:
    struct Client
    {
        qint64 unwritten = 0; // bytes handed to the socket and not yet written
        QString pending; // the latest frame held back while the socket is full
    };

    void send(QWebSocket *socket, Client &client, const QString &board);
    void written(QWebSocket *socket, qint64 bytes);
    void remove(QWebSocket *socket);

    int m_maximum;
    QHash<QWebSocket *, Client> m_clients;
    QByteArray m_latest;
};
