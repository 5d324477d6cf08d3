#include "UpdateTransfer.h"

#include "base/UpdateTimeline.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <cerrno>

namespace {
// Bounds what the socket holds at once, so a negative-length stream is checked against the limit
// in small steps instead of being swallowed whole.
constexpr qint64 ReadChunk = 64 * 1024;
constexpr int RetryDelayMs = 50;
} // namespace

UpdateTransfer::UpdateTransfer(int timeoutMs, qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_timeoutMs(timeoutMs)
    , m_maxBytes(maxBytes)
    , m_reader(maxBytes)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        QString why;
        if (!m_connected) {
            //% "no connection to the recorder at %1 within %2 ms"
            why = qtTrId("IDS_3100").arg(peer()).arg(m_timeoutMs);
        } else if (!m_reader.lengthRead()) {
            //% "the recorder at %1 sent no answer within %2 ms"
            why = qtTrId("IDS_3101").arg(peer()).arg(m_timeoutMs);
        } else if (m_reader.expected() >= 0) {
            //% "the recorder at %1 sent nothing for %2 ms after %3 of %4 bytes"
            why = qtTrId("IDS_3102").arg(peer()).arg(m_timeoutMs).arg(m_reader.received()).arg(m_reader.expected());
        } else {
            //% "the recorder at %1 sent nothing for %2 ms after %3 bytes"
            why = qtTrId("IDS_3103").arg(peer()).arg(m_timeoutMs).arg(m_reader.received());
        }
        finish(why, FetchOutcome::TimedOut);
    });
    m_wholeTransfer.setSingleShot(true);
    m_wholeTransfer.setInterval(WholeTransferTimeouts * timeoutMs);
    connect(&m_wholeTransfer, &QTimer::timeout, this, [this] {
        //% "the transfer from the recorder at %1 took more than %2 ms (%3 bytes received) and was abandoned"
        finish(qtTrId("IDS_3975").arg(peer()).arg(m_wholeTransfer.interval()).arg(m_reader.received()),
               FetchOutcome::TimedOut);
    });
    m_retryDelay.setSingleShot(true);
    m_retryDelay.setInterval(RetryDelayMs);
    connect(&m_retryDelay, &QTimer::timeout, this, &UpdateTransfer::connectSocket);
}

UpdateTransfer::~UpdateTransfer()
{
    dropSocket();
}

void UpdateTransfer::start(const QHostAddress &host, quint16 port, const QString &filePath)
{
    if (m_active)
        //% "the transfer from %1 was abandoned for a new one"
        finish(qtTrId("IDS_3104").arg(peer()), FetchOutcome::Failed);
    ++m_generation;
    m_active = m_busy = true;
    m_host = host;
    m_port = port;
    m_filePath = filePath;
    m_reader = TransferReader(m_maxBytes);
    m_retried = false;
    m_started.start();

    QFile old(filePath);
    if (old.exists() && !old.remove()) {
        //% "cannot delete the old update file %1: %2"
        finish(qtTrId("IDS_3105").arg(QDir::toNativeSeparators(filePath), old.errorString()), FetchOutcome::Failed);
        return;
    }
    m_wholeTransfer.start();
    connectSocket();
}

void UpdateTransfer::connectSocket()
{
    m_connected = false;
    m_socket = new QTcpSocket(this);
    // A LAN peer: never look up or go through a proxy.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_socket->setReadBufferSize(ReadChunk);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_connected = true;
        m_timeout.start();
        m_socket->write(requestLine());
        UpdateTimeline::start();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &UpdateTransfer::readAnswer);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &UpdateTransfer::socketFailed);
    connect(m_socket, &QTcpSocket::disconnected, this, &UpdateTransfer::peerClosed);
    m_timeout.start();
    m_socket->connectToHost(m_host, m_port);
}

void UpdateTransfer::readAnswer()
{
    const QByteArray bytes = m_socket->readAll();
    if (!bytes.isEmpty())
        m_timeout.start(); // silence counts from the last byte received
    switch (m_reader.feed(bytes)) {
    case TransferReader::Status::Reading:
        break;
    case TransferReader::Status::Complete:
        UpdateTimeline::mark("transfer read");
        store();
        break;
    case TransferReader::Status::TooLong:
        if (m_reader.expected() >= 0)
            //% "the recorder at %1 announced an update file of %2 bytes, more than the limit of %3 bytes"
            finish(qtTrId("IDS_3106").arg(m_host.toString()).arg(m_reader.expected()).arg(m_maxBytes),
                   FetchOutcome::Failed);
        else
            //% "the update file from the recorder at %1 runs past the limit of %2 bytes"
            finish(qtTrId("IDS_3107").arg(m_host.toString()).arg(m_maxBytes), FetchOutcome::Failed);
        break;
    }
}

void UpdateTransfer::peerClosed()
{
    readAnswer(); // what arrived before the close still counts
    if (!m_active)
        return;
    if (!m_reader.lengthRead()) {
        // An orderly close before any answer is taken for a refusal at connect: one more attempt.
        if (!m_retried && m_reader.nothingReceived()) {
            m_retried = true;
            dropSocket();
            m_timeout.stop();
            m_retryDelay.start();
            return;
        }
        //% "the recorder at %1 closed the connection without sending the file's length"
        finish(qtTrId("IDS_3108").arg(m_host.toString()), FetchOutcome::Failed);
    } else if (m_reader.close() == TransferReader::Status::Complete) {
        store();
    } else {
        //% "the recorder at %1 closed the connection after %2 of %3 bytes"
        finish(qtTrId("IDS_3109").arg(m_host.toString()).arg(m_reader.received()).arg(m_reader.expected()),
               FetchOutcome::Failed);
    }
}

void UpdateTransfer::socketFailed()
{
    switch (m_socket->error()) {
    case QAbstractSocket::RemoteHostClosedError:
        peerClosed();
        break;
    case QAbstractSocket::ConnectionRefusedError:
        //% "the recorder at %1 refused the connection"
        finish(qtTrId("IDS_3110").arg(peer()), FetchOutcome::Failed);
        break;
    default:
        //% "the connection to the recorder at %1 failed: %2"
        const QString failedAfterConnect = qtTrId("IDS_3112");
        //% "cannot connect to the recorder at %1: %2"
        const QString failedToConnect = qtTrId("IDS_3113");
        finish((m_connected ? failedAfterConnect : failedToConnect).arg(peer(), m_socket->errorString()),
               FetchOutcome::Failed);
    }
}

void UpdateTransfer::store()
{
    const QByteArray content = m_reader.takeContent();
    dropSocket();
    // One write and no sync: the file is fetched anew with every update, and the update is loaded from
    // these bytes rather than read back. A file that could not be written whole is removed and nothing is
    // loaded. Unbuffered, so a full disk fails in write() itself and errno still names it.
    QFile file(m_filePath);
    errno = 0;
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
        && file.write(content) == content.size();
    const int cause = errno;
    if (!written) {
        const QString why = cause != 0 ? qt_error_string(cause) : file.errorString();
        file.close();
        file.remove();
        //% "cannot write the update file %1: %2"
        // The recorder did answer: the fault is this computer's.
        finish(qtTrId("IDS_3114").arg(QDir::toNativeSeparators(m_filePath), why), answered());
        return;
    }
    file.close();
    UpdateTimeline::mark("file written");
    finish(QString(), answered(), content);
}

void UpdateTransfer::dropSocket()
{
    if (!m_socket)
        return;
    QTcpSocket *socket = std::exchange(m_socket, nullptr);
    socket->disconnect(this);
    socket->abort(); // also discards whatever was received and not yet read
    socket->deleteLater();
}

FetchOutcome UpdateTransfer::answered() const
{
    return m_started.elapsed() > m_timeoutMs / SlowFraction ? FetchOutcome::Slow : FetchOutcome::Answered;
}

void UpdateTransfer::finish(const QString &error, FetchOutcome outcome, const QByteArray &content)
{
    if (!m_active)
        return;
    m_active = false;
    m_timeout.stop();
    m_wholeTransfer.stop();
    m_retryDelay.stop();
    dropSocket();
    m_reader = TransferReader(m_maxBytes);
    const quint64 generation = m_generation;
    // Queued, so no caller sees the end of a transfer inside its own start().
    QMetaObject::invokeMethod(
        this,
        [this, generation, error, content, outcome] {
            if (generation == m_generation)
                m_busy = false;
            emit finished(error.isEmpty(), error, content, outcome);
        },
        Qt::QueuedConnection);
}

QString UpdateTransfer::peer() const
{
    const QString host = m_host.toString();
    return (m_host.protocol() == QAbstractSocket::IPv6Protocol ? QStringLiteral("[%1]:%2") : QStringLiteral("%1:%2"))
        .arg(host)
        .arg(m_port);
}
