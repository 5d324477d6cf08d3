/*
 * Keeps a Client record for each socket and counts the bytes handed to it against its bytesWritten
 * signal. publish stores the frame as m_latest and offers it to every client. send either writes
 * the frame or, when too much is still unwritten, parks it as pending, and written sends the
 * parked frame once the count falls back. A socket leaves on disconnect and is deleted later.
 */
#include "LiveClients.h"

#include <QWebSocket>

namespace {

// A few frames in flight are normal; beyond that the client is slow and frames are held back.
constexpr qint64 MaximumUnwritten = 64 * 1024;
// Added for each message on top of the text, since an unmasked server frame's header is at most 2
// + 8 bytes.
constexpr qint64 FrameOverhead = 10;
// Browsers only listen; anything they send is small or unwanted.
constexpr quint64 MaximumIncoming = 1024;

} // namespace

LiveClients::LiveClients(int maximum, QObject *parent)
    : QObject(parent)
    , m_maximum(maximum)
{
}

LiveClients::~LiveClients()
{
    // The hash is emptied and each socket's connections to this object are cut before deleting it,
    // so no disconnected signal fired during deletion reaches remove.
    const QList<QWebSocket *> sockets = m_clients.keys();
    m_clients.clear();
    for (QWebSocket *socket : sockets) {
        socket->disconnect(this);
        delete socket;
    }
}

void LiveClients::add(QWebSocket *socket)
{
    // A refused socket is never parented here; it is closed with a reason and deleted later.
    if (count() >= m_maximum) {
        socket->close(QWebSocketProtocol::CloseCodeBadOperation, QStringLiteral("too many viewers"));
        socket->deleteLater();
        return;
    }
    socket->setParent(this);
    // Caps incoming frames and messages at MaximumIncoming, so a client cannot make the socket
    // buffer a large message.
    socket->setMaxAllowedIncomingFrameSize(MaximumIncoming);
    socket->setMaxAllowedIncomingMessageSize(MaximumIncoming);
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { remove(socket); });
    connect(socket, &QWebSocket::bytesWritten, this, [this, socket](qint64 bytes) { written(socket, bytes); });
    // Indexing inserts a fresh record with nothing unwritten, so the first send always goes out at
    // once.
    send(socket, m_clients[socket], QString::fromUtf8(m_latest));
}

bool LiveClients::publish(const QByteArray &frame)
{
    // An unchanged frame reaches no client.
    if (frame == m_latest)
        return false;
    m_latest = frame;
    const QString text = QString::fromUtf8(frame);
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it)
        send(it.key(), it.value(), text);
    return true;
}

void LiveClients::send(QWebSocket *socket, Client &client, const QString &board)
{
    // Holds the frame back once more than 64 KiB is unwritten, as with 70000 bytes. A newer held
    // frame replaces the older one, so only the latest waits.
    if (client.unwritten > MaximumUnwritten) {
        client.pending = board;
        return;
    }
    client.pending.clear();
    client.unwritten += socket->sendTextMessage(board) + FrameOverhead;
}

void LiveClients::written(QWebSocket *socket, qint64 bytes)
{
    const auto found = m_clients.find(socket);
    if (found == m_clients.end())
        return;
    Client &client = found.value();
    // Clamped at zero, since the counted overhead can exceed the bytes actually written.
    client.unwritten = std::max<qint64>(0, client.unwritten - bytes);
    if (!client.pending.isEmpty() && client.unwritten <= MaximumUnwritten)
        send(socket, client, client.pending);
}

void LiveClients::remove(QWebSocket *socket)
{
    // Only a socket still held is deleted, so a second disconnected signal deletes nothing.
    if (m_clients.remove(socket))
        socket->deleteLater();
}
