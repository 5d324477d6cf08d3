#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <mutex>
#include <vector>

struct SharedState;

// The UDP server: a socket on its own thread, bound to every local IPv4 address. The thread decodes each
// datagram, answers "SBCONTROL" itself and hands the rest to this object's thread, never waiting for it.
// It only reads SelectedHost, BoardStyle and ScoreboardName, through their thread-safe accessors.
class UdpListener : public QObject
{
    Q_OBJECT

public:
    explicit UdpListener(const SharedState &state, QObject *parent = nullptr);
    ~UdpListener() override;

    // Listens on udpPort (0: a free port, see port()); replies go to the asker's replyPort.
    // Throws LumenError naming the port when it cannot be bound.
    void start(quint16 udpPort, quint16 replyPort);
    // Waits for the listener's thread to end; hand-overs not yet delivered are dropped.
    void stop();
    bool isActive() const { return m_thread.isRunning(); }
    quint16 port() const { return m_port; }
    // Datagrams ignored for a missing field, for the debug report.
    int incompleteCount() const { return m_incomplete.load(); }

signals:
    // "SPLASHLEDGER": the add-host procedure.
    void hostAnnounced(const QString &host);
    // A state message that passed the host filter: the add-message procedure.
    void messageReceived(const QString &message);

protected:
    bool event(QEvent *event) override;

private:
    class Reader;
    friend class Reader;
    struct HandOver
    {
        bool isHost;
        QString text;
    };

    // Listener thread.
    void handOver(bool isHost, const QString &text);

    const SharedState &m_state;
    QThread m_thread;
    Reader *m_reader = nullptr;
    quint16 m_port = 0;
    std::atomic<int> m_incomplete = 0;
    // What the listener's thread hands over, in arrival order. A standard mutex rather than the event's own
    // payload keeps the hand-over visible to ThreadSanitizer, which cannot see inside the Qt libraries.
    std::mutex m_mailboxLock;
    std::vector<HandOver> m_mailbox;
};
