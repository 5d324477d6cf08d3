#include "UdpListener.h"

#include "MessageGrammar.h"
#include "app/LumenError.h"
#include "app/SharedState.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QUdpSocket>

// Lives on the listener's thread together with its socket.
class UdpListener::Reader : public QObject
{
public:
    Reader(UdpListener &owner, quint16 replyPort)
        : m_owner(owner)
        , m_replyPort(replyPort)
    {
    }

    // Runs on the listener's thread; returns the bound port, 0 on failure with the cause in error.
    quint16 bind(quint16 port, QString &error)
    {
        m_socket = new QUdpSocket(this);
        // Not shared: a second program on the same port must fail here, not steal half the messages.
        if (!m_socket->bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress)) {
            error = m_socket->errorString();
            return 0;
        }
        connect(m_socket, &QUdpSocket::readyRead, this, [this] { UDPServerUDPRead(); });
        return m_socket->localPort();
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
                = MessageGrammar::scoreboardReply(state.ScoreboardName, state.selectedHost(), state.boardStyle());
            m_socket->writeDatagram(reply.toUtf8(), datagram.senderAddress(), m_replyPort);
            break;
        }
        case MessageGrammar::Action::AddHost:
            handOver(&UdpListener::hostAnnounced, verdict.text);
            break;
        case MessageGrammar::Action::AddMessage:
            handOver(&UdpListener::messageReceived, verdict.text);
            break;
        case MessageGrammar::Action::Incomplete:
            m_owner.m_incomplete.fetch_add(1);
            qCDebug(lcIntake) << "message with a missing field ignored:" << verdict.text;
            break;
        case MessageGrammar::Action::Drop:
            break;
        }
    }

    // Emitted on the owner's thread; the listener's thread does not wait for it.
    void handOver(void (UdpListener::*signal)(const QString &), const QString &text)
    {
        UdpListener *owner = &m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, signal, text] { (owner->*signal)(text); }, Qt::QueuedConnection);
    }

    UdpListener &m_owner;
    const quint16 m_replyPort;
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
    m_reader = new Reader(*this, replyPort);
    m_reader->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_reader, &QObject::deleteLater);
    m_thread.start();

    // Binding happens on the listener's thread, so the socket belongs to it; start-up waits that short moment.
    QString error;
    quint16 bound = 0;
    Reader *reader = m_reader;
    QMetaObject::invokeMethod(
        m_reader, [reader, udpPort, &error] { return reader->bind(udpPort, error); }, Qt::BlockingQueuedConnection,
        &bound);
    if (bound == 0) {
        stop();
        throw LumenError(QStringLiteral("Cannot listen on UDP port %1: %2").arg(udpPort).arg(error));
    }
    m_port = bound;
}

void UdpListener::stop()
{
    if (!m_reader)
        return;
    m_thread.quit();
    m_thread.wait();
    m_reader = nullptr; // deleted on its own thread as the thread finished
    // Hand-overs still waiting for the event loop are dropped: after stop nothing arrives.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_port = 0;
}
