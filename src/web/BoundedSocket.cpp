#include "BoundedSocket.h"

namespace {

// Answers not yet taken by the client: more than this, and it is not reading them.
constexpr qint64 MaximumUnsent = 256 * 1024;
// "HTTP/1.1 101 Switching Protocols" and the like: the code is all that counts.
constexpr qint64 MaximumStatusLine = 64;

qsizetype headEnd(const QByteArray &head, qsizetype from)
{
    const qsizetype crlf = head.indexOf("\n\r\n", from);
    const qsizetype lf = head.indexOf("\n\n", from);
    return crlf < 0 ? lf : lf < 0 ? crlf : std::min(crlf, lf);
}

// What the request's "Connection" field asks for after the answer. HTTP/1.0 closes unless asked
// otherwise; HTTP/1.1 stays open unless asked to close.
struct Asked
{
    bool close = false;
    bool upgrade = false;
};

Asked askedOf(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    Asked asked{lines.value(0).trimmed().endsWith("HTTP/1.0")};
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed().toLower() != "connection")
            continue;
        for (const QByteArray &token : line.mid(colon + 1).split(',')) {
            const QByteArray option = token.trimmed().toLower();
            if (option == "close")
                asked.close = true;
            else if (option == "keep-alive")
                asked.close = false;
            else if (option == "upgrade")
                asked.upgrade = true;
        }
    }
    return asked;
}

} // namespace

BoundedSocket::BoundedSocket(const ConnectionLimits &limits, CutReport report, QObject *parent)
    : QTcpSocket(parent)
    , m_limits(limits)
    , m_report(std::move(report))
{
    // Past the limit the socket stops reading: the request is cut before that.
    setReadBufferSize(limits.requestBytes + 1);
    // Connected before the server's own handler, so each piece is counted before it is parsed.
    connect(this, &QTcpSocket::readyRead, this, &BoundedSocket::received);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &BoundedSocket::expired);
    m_deadline.start(limits.requestMs);
}

qint64 BoundedSocket::writeData(const char *data, qint64 size)
{
    // The status line may come in pieces: Qt writes the version and the code apart.
    if (m_phase == Phase::Request) {
        m_statusLine += QByteArrayView(data, size).first(std::min(size, MaximumStatusLine - m_statusLine.size()));
        if (m_statusLine.contains('\n') || m_statusLine.size() == MaximumStatusLine)
            answered(std::exchange(m_statusLine, {}));
    }
    // Nothing more goes out on a connection that is cut, or closing after its last answer.
    if (m_phase == Phase::Cut || m_phase == Phase::Closing)
        return size;
    return QTcpSocket::writeData(data, size);
}

void BoundedSocket::received()
{
    if (m_phase == Phase::Cut || m_phase == Phase::Closing)
        return;
    if (m_phase == Phase::Idle) {
        m_phase = Phase::Request;
        m_deadline.start(m_limits.requestMs);
    }
    if (bytesToWrite() > MaximumUnsent)
        return cut(Cut::NotReading);
    const QByteArray piece = peek(bytesAvailable());
    m_requestBytes += piece.size();
    if (m_requestBytes > m_limits.requestBytes)
        return cut(Cut::TooLarge);
    if (m_headDone)
        return;
    const qsizetype from = std::max<qsizetype>(0, m_head.size() - 2);
    m_head += piece;
    const qsizetype end = headEnd(m_head, from);
    if (end < 0)
        return;
    m_head.truncate(end);
    m_headDone = true;
    const Asked asked = askedOf(m_head);
    m_closeAfterAnswer = asked.close;
    m_upgradeAsked = asked.upgrade;
    m_head.clear();
}

void BoundedSocket::answered(const QByteArray &statusLine)
{
    const QByteArray status = statusLine.mid(statusLine.indexOf(' ') + 1);
    if (status.startsWith("101")) {
        m_phase = Phase::WebSocket;
        m_deadline.stop();
        // The handshake has been taken from the socket: what follows is frames.
        connect(this, &QTcpSocket::readyRead, this, &BoundedSocket::watchFrames);
        watchFrames();
        return;
    }
    if (status.startsWith("1"))
        return; // "100 Continue": the request goes on
    m_phase = Phase::Idle;
    m_requestBytes = 0;
    m_head.clear();
    m_headDone = false;
    m_deadline.start(m_limits.idleMs);
    if (std::exchange(m_upgradeAsked, false)) {
        // Qt upgrades a WebSocket request that a route answered all the same: the answer is the last,
        // and the handshake and frames Qt writes after it are dropped.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_phase = Phase::Closing;
                disconnectFromHost();
            },
            Qt::QueuedConnection);
    } else if (m_closeAfterAnswer) { // once the rest of the answer is written
        QMetaObject::invokeMethod(this, &QAbstractSocket::disconnectFromHost, Qt::QueuedConnection);
    }
}

void BoundedSocket::expired()
{
    if (m_phase == Phase::Request)
        return cut(Cut::TooSlow);
    if (m_phase == Phase::WebSocket || m_phase == Phase::Cut)
        return;
    // An idle connection closes in order, unless its last answer still waits for the client.
    if (bytesToWrite() > 0)
        abort();
    else
        disconnectFromHost();
}

void BoundedSocket::cut(Cut why)
{
    m_phase = Phase::Cut;
    m_deadline.stop();
    m_report(why, peerAddress());
    // Not at once: the server's handler or the WebSocket may still be reading this piece. Whatever they
    // write meanwhile is dropped.
    QMetaObject::invokeMethod(this, &QAbstractSocket::abort, Qt::QueuedConnection);
}

// The WebSocket reads the socket itself, piece by piece. The watch keeps what it reads in a transaction of
// its own, so each byte is seen once: everything since the transaction began, less what was already fed.
void BoundedSocket::watchFrames()
{
    if (m_phase != Phase::WebSocket || state() != ConnectedState)
        return;
    const qint64 unread = bytesAvailable();
    if (isTransactionStarted())
        rollbackTransaction();
    const QByteArray kept = peek(bytesAvailable());
    const qint64 read = kept.size() - unread;
    const bool masked = m_frames.feed(QByteArrayView(kept).sliced(m_watched));
    skip(read);
    m_watched = kept.size() - read;
    startTransaction();
    if (!masked)
        cut(Cut::Unmasked);
}
