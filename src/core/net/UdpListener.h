#pragma once

#include "RecorderList.h"
#include "Refusal.h"

#include <QObject>
#include <QThread>
#include <array>
#include <atomic>
#include <mutex>
#include <vector>

struct SharedState;

// The UDP server: a socket on its own thread, bound to every local IPv4 address. The thread decodes each
// datagram, answers "SBCONTROL" itself and hands the rest to this object's thread, never waiting for it.
// It only reads SelectedHost, BoardStyle and ScoreboardName, through their thread-safe accessors, and the
// recorder list, which is fixed while it runs.
class UdpListener : public QObject
{
    Q_OBJECT

public:
    // What may wait for the main thread, in bytes of text: a main thread held up (a long update, a locked
    // database) must not let a flood take the memory.
    static constexpr qsizetype MaxHandOverBytes = 1024 * 1024;
    // Asked of the system for the socket: a burst of large datagrams must not push a recorder's message
    // out before the thread reads it. The system may grant less (net.core.rmem_max).
    static constexpr int ReceiveBufferBytes = 4 * 1024 * 1024;

    explicit UdpListener(const SharedState &state, QObject *parent = nullptr);
    ~UdpListener() override;

    // Listens on udpPort (0: a free port, see port()); replies go to the asker's replyPort. Only senders on
    // recorders are heard, and an update is fetched only from an address on it.
    // Throws LumenError naming the port when it cannot be bound.
    void start(quint16 udpPort, quint16 replyPort, const RecorderList &recorders = {});
    // Waits for the listener's thread to end; hand-overs not yet delivered are dropped.
    void stop();
    bool isActive() const { return m_thread.isRunning(); }
    quint16 port() const { return m_port; }
    const RecorderList &recorders() const { return m_recorders; }
    // What the system granted for the socket's receive buffer; 0 before start.
    int receiveBufferBytes() const { return m_receiveBuffer; }
    // Datagrams ignored for a missing field, for the debug report.
    int incompleteCount() const { return m_incomplete.load(); }
    // Datagrams refused for cause since start.
    quint64 refusedCount(Refusal cause) const { return m_refused.at(int(cause)).load(); }

signals:
    // "SPLASHLEDGER": the add-host procedure.
    void hostAnnounced(const QString &host);
    // A state message that passed the host filter: the add-message procedure.
    void messageReceived(const QString &message);
    // The first refusal of a sender for a cause, to report; see refusalText().
    void refused(Refusal cause, const QString &sender, const QString &detail);
    // refusedCount() has grown; delivered after the last refusal of a burst, not after every one.
    void refusalsCounted();

protected:
    bool event(QEvent *event) override;

private:
    class Reader;
    friend class Reader;
    struct HandOver
    {
        enum Kind { Host, Message, Refused, Counted };
        HandOver(Kind what, const QString &payload = {}, Refusal why = Refusal::NotARecorder, const QString &from = {})
            : kind(what)
            , text(payload)
            , cause(why)
            , sender(from)
        {
        }
        Kind kind;
        QString text;
        Refusal cause;
        QString sender;
    };

    // Listener thread.
    void handOver(HandOver item);
    void countRefusal(Refusal cause);
    // Under m_mailboxLock.
    void push(HandOver &&item);

    const SharedState &m_state;
    QThread m_thread;
    Reader *m_reader = nullptr;
    quint16 m_port = 0;
    int m_receiveBuffer = 0;
    RecorderList m_recorders; // written only while the thread is stopped
    std::atomic<int> m_incomplete = 0;
    std::array<std::atomic<quint64>, RefusalKinds> m_refused{};
    std::atomic<bool> m_countPending = false;
    // What the listener's thread hands over, in arrival order. A standard mutex rather than the event's own
    // payload keeps the hand-over visible to ThreadSanitizer, which cannot see inside the Qt libraries.
    std::mutex m_mailboxLock;
    std::vector<HandOver> m_mailbox;
    qsizetype m_mailboxBytes = 0; // under m_mailboxLock
    bool m_backlogReported = false; // under m_mailboxLock
};
