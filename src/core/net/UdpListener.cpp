#include "UdpListener.h"

#include "MessageGrammar.h"
#include "base/LumenError.h"
#include "base/PortHolder.h"
#include "base/SharedState.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>
#include <future>

namespace {

const QEvent::Type handOverEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

// Lives on the listener's thread together with its socket.
class UdpListener::Reader : public QObject
{
public:
    // What binding gave: the port, or why not.
    struct Bound
    {
        quint16 port = 0;
        QString error;
    };

    Reader(UdpListener &owner, quint16 port, quint16 replyPort)
        : m_owner(owner)
        , m_port(port)
        , m_replyPort(replyPort)
    {
    }

    std::future<Bound> binding() { return m_bound.get_future(); }

    // First thing on the listener's thread.
    void bind()
    {
        m_socket = new QUdpSocket(this);
        // A LAN peer: never look up or go through a proxy.
        m_socket->setProxy(QNetworkProxy::NoProxy);
        // Not shared: a second program on the same port must fail here, not steal half the messages.
        if (!m_socket->bind(QHostAddress::AnyIPv4, m_port, QAbstractSocket::DontShareAddress)) {
            const bool taken = m_socket->error() == QAbstractSocket::AddressInUseError;
            m_bound.set_value(
                {0, taken ? PortHolder::inUse(PortHolder::Protocol::Udp, m_port) : m_socket->errorString()});
            return;
        }
        connect(m_socket, &QUdpSocket::readyRead, this, [this] { UDPServerUDPRead(); });
        m_bound.set_value({m_socket->localPort(), {}});
    }

private:
    void UDPServerUDPRead()
    {
        while (m_socket->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = m_socket->receiveDatagram();
            if (!datagram.isValid())
                break;
            handle(datagram);
        }
    }

    void handle(const QNetworkDatagram &datagram)
    {
        const SharedState &state = m_owner.m_state;
        const MessageGrammar::Verdict verdict = MessageGrammar::read(datagram.data(), state.selectedHost());
        switch (verdict.action) {
        case MessageGrammar::Action::Reply: {
            const QString reply
                = MessageGrammar::scoreboardReply(state.ScoreboardName, state.selectedHost(), int(state.boardStyle()));
            m_socket->writeDatagram(reply.toUtf8(), datagram.senderAddress(), m_replyPort);
            break;
        }
        case MessageGrammar::Action::AddHost:
            m_owner.handOver(true, verdict.text);
            break;
        case MessageGrammar::Action::AddMessage:
            m_owner.handOver(false, verdict.text);
            break;
        case MessageGrammar::Action::Incomplete:
            m_owner.m_incomplete.fetch_add(1);
            qCDebug(lcIntake) << "message with a missing field ignored:" << MessageGrammar::excerpt(verdict.text);
            break;
        case MessageGrammar::Action::Drop:
            break;
        }
    }

    UdpListener &m_owner;
    const quint16 m_port;
    const quint16 m_replyPort;
    std::promise<Bound> m_bound;
    QUdpSocket *m_socket = nullptr;
};

UdpListener::UdpListener(const SharedState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
    m_thread.setObjectName(QStringLiteral("UDPServer"));
}

UdpListener::~UdpListener()
{
    stop();
}

void UdpListener::start(quint16 udpPort, quint16 replyPort)
{
    stop();
    m_reader = new Reader(*this, udpPort, replyPort);
    std::future<Reader::Bound> bound = m_reader->binding();
    m_reader->moveToThread(&m_thread);
    // The socket is made and bound on the listener's thread, so it belongs there; start-up waits that moment.
    connect(&m_thread, &QThread::started, m_reader, &Reader::bind);
    // Deleted on its own thread as the thread ends, without an event for a loop that has stopped. The lock
    // tells ThreadSanitizer that what the thread did comes before stop() returns (Qt's own wait is hidden from it).
    connect(
        &m_thread, &QThread::finished, m_reader,
        [this, reader = m_reader] {
            delete reader;
            std::lock_guard lock(m_mailboxLock);
        },
        Qt::DirectConnection);
    m_thread.start();

    const Reader::Bound result = bound.get();
    if (result.port == 0) {
        stop();
        //% "Cannot listen on UDP port %1: %2"
        throw LumenError(qtTrId("IDS_3130").arg(udpPort).arg(result.error));
    }
    m_port = result.port;
}

void UdpListener::stop()
{
    if (!m_reader)
        return;
    m_thread.quit();
    m_thread.wait();
    m_reader = nullptr; // deleted on its own thread as the thread finished
    m_port = 0;
    QCoreApplication::removePostedEvents(this, handOverEvent);
    std::lock_guard lock(m_mailboxLock);
    m_mailbox.clear();
}

void UdpListener::handOver(bool isHost, const QString &text)
{
    std::lock_guard lock(m_mailboxLock);
    m_mailbox.push_back({isHost, text});
    // One wake-up for a burst; posted under the lock, so its delivery is ordered after this append.
    if (m_mailbox.size() == 1)
        QCoreApplication::postEvent(this, new QEvent(handOverEvent));
}

bool UdpListener::event(QEvent *event)
{
    std::vector<HandOver> arrived;
    bool isHandOver = false;
    {
        // Taken before the event is read: the listener posted it under this lock.
        std::lock_guard lock(m_mailboxLock);
        isHandOver = event->type() == handOverEvent;
        if (isHandOver)
            arrived.swap(m_mailbox);
    }
    if (!isHandOver)
        return QObject::event(event);
    for (const HandOver &item : arrived) {
        if (item.isHost)
            emit hostAnnounced(item.text);
        else
            emit messageReceived(item.text);
    }
    return true;
}
