#include "UdpListener.h"

#include "MessageGrammar.h"
#include "RecorderAddress.h"
#include "base/LumenError.h"
#include "base/PortHolder.h"
#include "base/SharedState.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QSet>
#include <QUdpSocket>
#include <future>
#include <optional>

namespace {

const QEvent::Type handOverEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

// Lives on the listener's thread together with its socket.
class UdpListener::Reader : public QObject
{
public:
    // What binding gave: the port and the receive buffer granted, or why not.
    struct Bound
    {
        quint16 port = 0;
        int receiveBuffer = 0;
        QString error;
    };

    Reader(UdpListener &owner, quint16 port, quint16 replyPort, const RecorderList &recorders,
           const QList<QHostAddress> &localBroadcasts)
        : m_owner(owner)
        , m_port(port)
        , m_replyPort(replyPort)
        , m_recorders(recorders)
        , m_localBroadcasts(localBroadcasts)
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
                {0, 0, taken ? PortHolder::inUse(PortHolder::Protocol::Udp, m_port) : m_socket->errorString()});
            return;
        }
        m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, ReceiveBufferBytes);
        const int granted = m_socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
        connect(m_socket, &QUdpSocket::readyRead, this, [this] { readDatagrams(); });
        m_bound.set_value({m_socket->localPort(), granted, {}});
    }

private:
    void readDatagrams()
    {
        // One byte more than a message may have: a datagram that fills it cannot be one, and the system
        // drops its rest without copying it.
        std::array<char, MessageGrammar::MaxMessageBytes + 1> buffer;
        while (m_socket->hasPendingDatagrams()) {
            QHostAddress sender;
            const qint64 size = m_socket->readDatagram(buffer.data(), qint64(buffer.size()), &sender);
            if (size < 0)
                break;
            handle(QByteArrayView(buffer.data(), size), sender);
        }
    }

    void handle(QByteArrayView datagram, const QHostAddress &sender)
    {
        if (!m_recorders.admits(sender)) {
            refuse(Refusal::NotARecorder, sender, {});
            return;
        }
        const SharedState &state = m_owner.m_state;
        const MessageGrammar::Verdict verdict = MessageGrammar::read(datagram, state.selectedHost());
        switch (verdict.action) {
        case MessageGrammar::Action::Reply: {
            const QString reply
                = MessageGrammar::scoreboardReply(state.ScoreboardName, state.selectedHost(), int(state.boardStyle()));
            m_socket->writeDatagram(reply.toUtf8(), sender, m_replyPort);
            break;
        }
        case MessageGrammar::Action::AddHost:
            m_owner.handOver({HandOver::Host, verdict.text});
            break;
        case MessageGrammar::Action::AddMessage:
            if (const std::optional<Refusal> problem = addressProblem(verdict.text))
                refuse(*problem, sender, verdict.text.section(QLatin1Char('|'), 4, 4));
            else
                m_owner.handOver({HandOver::Message, verdict.text});
            break;
        case MessageGrammar::Action::HostTooLong:
            refuse(Refusal::HostTooLong, sender, verdict.text);
            break;
        case MessageGrammar::Action::Incomplete:
            m_owner.m_incomplete.fetch_add(1);
            qCDebug(lcIntake) << "message with a missing field ignored:" << MessageGrammar::excerpt(verdict.text);
            break;
        case MessageGrammar::Action::Drop:
            break;
        }
    }

    // The address of an "UPDATE" is where the program will connect: a literal, one computer, a listed one.
    std::optional<Refusal> addressProblem(const QString &message) const
    {
        if (MessageGrammar::dispatchOf(message) != MessageGrammar::Dispatch::Update)
            return std::nullopt;
        const std::optional<QHostAddress> address
            = RecorderAddress::parseLiteral(message.section(QLatin1Char('|'), 4, 4));
        if (!address)
            return Refusal::AddressNotLiteral;
        if (RecorderAddress::namesNoHost(*address, m_localBroadcasts))
            return Refusal::AddressNamesNoHost;
        if (!m_recorders.admits(*address))
            return Refusal::AddressNotListed;
        return std::nullopt;
    }

    // Counted always; reported for the first MaxNamedSenders senders of each cause, then once more.
    void refuse(Refusal cause, const QHostAddress &sender, const QString &detail)
    {
        m_owner.countRefusal(cause);
        QSet<QHostAddress> &named = m_named.at(int(cause));
        if (named.contains(sender))
            return;
        if (named.size() < MaxNamedSenders) {
            named.insert(sender);
            m_owner.handOver({HandOver::Refused, detail, cause, sender.toString()});
        } else if (!m_namedAll.at(int(cause))) {
            m_namedAll.at(int(cause)) = true;
            m_owner.handOver({HandOver::Refused, {}, cause, {}});
        }
    }

    UdpListener &m_owner;
    const quint16 m_port;
    const quint16 m_replyPort;
    const RecorderList m_recorders;
    const QList<QHostAddress> m_localBroadcasts;
    std::promise<Bound> m_bound;
    QUdpSocket *m_socket = nullptr;
    std::array<QSet<QHostAddress>, RefusalKinds> m_named;
    std::array<bool, RefusalKinds> m_namedAll{};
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

void UdpListener::start(quint16 udpPort, quint16 replyPort, const RecorderList &recorders)
{
    stop();
    m_recorders = recorders;
    m_reader = new Reader(*this, udpPort, replyPort, recorders, RecorderAddress::localBroadcasts());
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
    m_receiveBuffer = result.receiveBuffer;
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
    m_mailboxBytes = 0;
    m_countPending = false;
}

void UdpListener::handOver(HandOver item)
{
    std::lock_guard lock(m_mailboxLock);
    // Only what carries outside text is bounded: refusals are few by construction, and one count is pending
    // at most.
    if (item.kind == HandOver::Host || item.kind == HandOver::Message) {
        const qsizetype bytes = qsizetype(sizeof(HandOver)) + item.text.size() * qsizetype(sizeof(QChar));
        if (m_mailboxBytes + bytes > MaxHandOverBytes) {
            m_refused.at(int(Refusal::Backlog)).fetch_add(1);
            if (!m_backlogReported) {
                m_backlogReported = true;
                push({HandOver::Refused, QString::number(MaxHandOverBytes / 1024), Refusal::Backlog, {}});
            }
            if (!m_countPending.exchange(true))
                push({HandOver::Counted, {}});
            return;
        }
        m_mailboxBytes += bytes;
    }
    push(std::move(item));
}

void UdpListener::countRefusal(Refusal cause)
{
    m_refused.at(int(cause)).fetch_add(1);
    if (!m_countPending.exchange(true))
        handOver({HandOver::Counted, {}});
}

void UdpListener::push(HandOver &&item)
{
    m_mailbox.push_back(std::move(item));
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
        if (isHandOver) {
            arrived.swap(m_mailbox);
            m_mailboxBytes = 0;
        }
    }
    if (!isHandOver)
        return QObject::event(event);
    for (const HandOver &item : arrived) {
        switch (item.kind) {
        case HandOver::Host:
            emit hostAnnounced(item.text);
            break;
        case HandOver::Message:
            emit messageReceived(item.text);
            break;
        case HandOver::Refused:
            emit refused(item.cause, item.sender, item.text);
            break;
        case HandOver::Counted:
            // Cleared before the counts are read, so a refusal after the reading posts a new one.
            m_countPending = false;
            emit refusalsCounted();
            break;
        }
    }
    return true;
}
