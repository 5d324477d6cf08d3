#pragma once

#include <QObject>
#include <QTimer>
#include <QUdpSocket>

struct SharedState;
class HostChoice;
class SortedStringList;

// The host window's scan for recorders: "HELLO" three times to BroadcastIP, then, 2000 ms after the
// start, the host choice rebuilt from what the listener put into HostList meanwhile. The sends go by
// timers so the event loop (and the listener's hand-overs) keep running during the scan.
class HostScan : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 ScanPort = 58092;
    static constexpr int Sends = 3;
    static constexpr int SendGapMs = 50;
    static constexpr int AnswerMs = 2000;

    HostScan(SharedState &state, SortedStringList &hostList, HostChoice &choice, QObject *parent = nullptr);

    // The computer's own IPv4 address: the first one of an interface that is up, loopback last.
    static QString localAddress();
    // The local address with its last part replaced by 255: the scan assumes a 24-bit mask.
    static QString broadcastFor(const QString &localIP);

    // LocalIP and BroadcastIP; a BroadcastIP already set (--broadcast at start) is kept.
    void findAddresses();
    // The address the scan says HELLO to: --broadcast, the console's scan, the host window.
    void useBroadcastAddress(const QString &address);
    void setPort(quint16 port) { m_port = port; }
    quint16 port() const { return m_port; }
    bool isRunning() const { return m_endTimer.isActive(); }

    // A click while a scan runs is ignored: the running scan already asks everyone.
    void scan();

signals:
    void started();
    void finished();
    // At most once a scan; the end still comes on time.
    void sendFailed(const QString &error);

private:
    void send();
    // The answer time is over: the host choice is rebuilt from the hosts heard.
    void endScan();

    SharedState &m_state;
    SortedStringList &m_hostList;
    HostChoice &m_choice;
    QUdpSocket m_socket;
    QTimer m_sendTimer;
    QTimer m_endTimer;
    quint16 m_port = ScanPort;
    int m_sent = 0;
};
