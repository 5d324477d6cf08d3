#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QWebSocket;

// The browsers watching the board. Each gets every change, except one that cannot keep up: it
// misses frames and gets the latest when its socket has drained, so it never holds up the others.
class LiveClients : public QObject
{
    Q_OBJECT

public:
    explicit LiveClients(int maximum, QObject *parent = nullptr);
    ~LiveClients() override;

    // Takes the socket; a socket beyond the maximum is closed at once.
    void add(QWebSocket *socket, const QString &board);
    void broadcast(const QString &board);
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
};
