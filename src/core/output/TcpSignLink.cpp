#include "TcpSignLink.h"

#include "base/UpdateTimeline.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// How often the link looks again whether the sign has acknowledged our close, once it has closed its end.
constexpr int AcknowledgePollMs = 5;

void dropNotifier(QSocketNotifier *&notifier)
{
    if (!notifier)
        return;
    notifier->setEnabled(false);
    // It may be the one whose signal is being handled.
    notifier->deleteLater();
    notifier = nullptr;
}

// Closes with a reset: a packet given up on must not linger in the system's buffers.
void closeAbortively(int fd)
{
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(fd);
}

int pendingError(int fd)
{
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return errno;
    return error;
}

} // namespace

TcpSignLink::TcpSignLink(int timeoutMs, QObject *parent)
    : SignTransport(parent)
    , m_timeoutMs(timeoutMs)
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(timeoutText()); });
    m_acknowledgePoll.setSingleShot(true);
    m_acknowledgePoll.setInterval(AcknowledgePollMs);
    connect(&m_acknowledgePoll, &QTimer::timeout, this, &TcpSignLink::checkAcknowledged);
}

TcpSignLink::~TcpSignLink()
{
    delete m_readNotifier;
    delete m_writeNotifier;
    if (m_fd >= 0)
        closeAbortively(m_fd);
}

void TcpSignLink::send(const QString &host, quint16 port, const QByteArray &bytes)
{
    Q_ASSERT(!m_busy);
    m_busy = true;
    m_peer = QStringLiteral("%1:%2").arg(host).arg(port);
    m_bytes = bytes;
    m_written = 0;
    m_phase = Phase::Connecting;
    m_timeout.start(m_timeoutMs);
    QString failure;
    if (!open(host, port, &failure)) {
        // Every send ends after send() has returned, a failed one too.
        QMetaObject::invokeMethod(
            this, [this, failure] { finish(failure); }, Qt::QueuedConnection);
    }
}

bool TcpSignLink::open(const QString &host, quint16 port, QString *failure)
{
    const QHostAddress address(host);
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto *in = reinterpret_cast<sockaddr_in *>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, &bytes, sizeof bytes);
        length = sizeof(sockaddr_in6);
    } else {
        // A name would need the name server: the sign is addressed by number only.
        //% "the sign's address \"%1\" is not an IP address"
        *failure = qtTrId("IDS_4103").arg(host);
        return false;
    }

    m_fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0 || (::connect(m_fd, reinterpret_cast<sockaddr *>(&storage), length) != 0 && errno != EINPROGRESS)) {
        //% "cannot send to the sign at %1: %2"
        *failure = qtTrId("IDS_3122").arg(m_peer, qt_error_string(errno));
        return false;
    }
    m_readNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    m_readNotifier->setEnabled(false);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &TcpSignLink::readable);
    // Writable once the connection is made or has failed.
    m_writeNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &TcpSignLink::writable);
    return true;
}

void TcpSignLink::writable()
{
    if (m_phase == Phase::Connecting) {
        if (const int error = pendingError(m_fd)) {
            finish(failureText(error));
            return;
        }
        UpdateTimeline::mark("connect");
        m_phase = Phase::Writing;
        // From now on, a close or a reset from the sign is seen as soon as it comes.
        m_readNotifier->setEnabled(true);
    }
    writeRest();
}

void TcpSignLink::writeRest()
{
    while (m_written < m_bytes.size()) {
        const ssize_t written
            = ::send(m_fd, m_bytes.constData() + m_written, size_t(m_bytes.size() - m_written), MSG_NOSIGNAL);
        if (written >= 0) {
            m_written += written;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            m_writeNotifier->setEnabled(true);
            return;
        } else if (errno != EINTR) {
            finish(failureText(errno));
            return;
        }
    }
    m_writeNotifier->setEnabled(false);
    // Our close follows the last byte; the sign's own close then says that it has read them all.
    if (::shutdown(m_fd, SHUT_WR) != 0) {
        finish(failureText(errno));
        return;
    }
    m_phase = Phase::Closing;
}

void TcpSignLink::readable()
{
    char discarded[512];
    const ssize_t read = ::recv(m_fd, discarded, sizeof discarded, 0);
    if (read > 0)
        return; // nothing the sign says needs an answer
    if (read < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            finish(failureText(errno));
        return;
    }
    if (m_phase != Phase::Closing) {
        //% "the sign at %1 closed the connection before taking the whole packet"
        finish(qtTrId("IDS_4102").arg(m_peer));
        return;
    }
    // The end of the input stays readable: from here on the link looks, it is not told.
    m_readNotifier->setEnabled(false);
    checkAcknowledged();
}

void TcpSignLink::checkAcknowledged()
{
    // Bytes written that the sign has not acknowledged, our close counting as one. A sign that closed before
    // our bytes reached it answers them with a reset and never acknowledges them.
    int unacknowledged = 0;
    if (::ioctl(m_fd, SIOCOUTQ, &unacknowledged) != 0) {
        finish(failureText(errno));
        return;
    }
    if (unacknowledged == 0) {
        finish({});
        return;
    }
    if (const int error = pendingError(m_fd)) {
        finish(failureText(error));
        return;
    }
    m_acknowledgePoll.start();
}

QString TcpSignLink::failureText(int error) const
{
    // A call that finds the connection gone says so; the socket keeps why it went.
    if (error == EPIPE || error == ENOTCONN) {
        if (const int cause = pendingError(m_fd))
            error = cause;
    }
    // Gone after it was made, the connection can only have been reset.
    if (error == ECONNRESET || error == EPIPE || error == ENOTCONN) {
        //% "the sign at %1 reset the connection: the packet was not taken"
        return qtTrId("IDS_4100").arg(m_peer);
    }
    return qtTrId("IDS_3122").arg(m_peer, qt_error_string(error));
}

QString TcpSignLink::timeoutText() const
{
    if (m_phase == Phase::Connecting) {
        //% "no answer from the sign at %1 within %2 ms"
        return qtTrId("IDS_3120").arg(m_peer).arg(m_timeoutMs);
    }
    //% "the sign at %1 did not take the packet within %2 ms"
    return qtTrId("IDS_4101").arg(m_peer).arg(m_timeoutMs);
}

void TcpSignLink::finish(const QString &failure)
{
    if (!m_busy)
        return;
    m_timeout.stop();
    m_acknowledgePoll.stop();
    dropNotifier(m_readNotifier);
    dropNotifier(m_writeNotifier);
    if (m_fd >= 0) {
        if (failure.isEmpty())
            ::close(m_fd);
        else
            closeAbortively(m_fd);
        m_fd = -1;
    }
    m_busy = false;
    m_bytes.clear();
    if (failure.isEmpty())
        emit sent();
    else
        emit failed(failure);
}
