/*
 * Collects the bytes of one accepted socket and reports once, through finished(), that the
 * connection is over: on a peer close, a socket error, passing the byte limit or the idle timer
 * running out. Each read restarts the timer, with the short wait once the data ends with EOT;
 * finish() records the reason and aborts the socket.
 */
#include "SignConnection.h"

#include <QTcpSocket>

namespace {

constexpr int AfterEotMs = 1000;
constexpr int SilenceMs = 10000;
constexpr qsizetype MaximumBytes = 1024 * 1024;
constexpr char Eot = 0x04;

} // namespace

SignConnection::SignConnection(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.start(SilenceMs);
    connect(&m_idleTimer, &QTimer::timeout, this,
            [this] { finish(m_bytes.endsWith(Eot) ? QString() : QStringLiteral("peer went silent without closing")); });
    connect(m_socket, &QTcpSocket::readyRead, this, &SignConnection::readAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        readAvailable();
        finish({});
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A remote close is left to the disconnected handler, which reads the rest and finishes
        // without a problem.
        if (error != QAbstractSocket::RemoteHostClosedError) {
            readAvailable();
            finish(m_socket->errorString());
        }
    });
    readAvailable(); // bytes may have arrived before the signals were connected
    // A socket already closed gets its finished() only from the event loop, after the caller has
    // had the chance to connect to it.
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(
            this, [this] { finish({}); }, Qt::QueuedConnection);
}

void SignConnection::readAvailable()
{
    if (m_finished)
        return;
    m_bytes += m_socket->readAll();
    if (m_bytes.size() > MaximumBytes) {
        finish(QStringLiteral("more than %1 bytes").arg(MaximumBytes));
        return;
    }
    m_idleTimer.start(m_bytes.endsWith(Eot) ? AfterEotMs : SilenceMs);
}

void SignConnection::finish(const QString &problem)
{
    if (m_finished)
        return;
    m_finished = true;
    m_problem = problem;
    m_idleTimer.stop();
    m_socket->abort();
    emit finished();
}
