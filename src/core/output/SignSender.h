#pragma once

#include "OutputQueue.h"
#include "Pacer.h"

#include <QObject>
#include <QTimer>
#include <functional>

class PacketLog;
class SignStatus;
class SignTransport;
struct SharedState;

// One sign's share of the output when there are several: the items taken from the queue wait in its own
// backlog and go to the sign through its own link, each an interval after the previous one was done with,
// so a sign that does not answer holds no other up.
class SignSender : public QObject
{
    Q_OBJECT

public:
    struct Address
    {
        QString ip;
        quint16 port = 0;
    };
    using AddressOf = std::function<Address()>;

    // Items that may wait for a sign that answers but is slower than the others; past it the oldest go.
    static constexpr qsizetype MaxBacklog = 256;

    SignSender(int number, SharedState &state, PacketLog &log, SignTransport &transport, SignStatus &status,
               AddressOf address, QObject *parent = nullptr);

    int number() const { return m_number; }
    // "ip:port", as the link names its peer.
    QString address() const;
    // Nothing waits for the sign and no packet is on its way: it may be given the next item.
    bool isReady() const;
    // The item goes after those waiting. A sign that is not answering keeps only the newest: the others would
    // be lost one time-out after the other, and it is sent what the previews show once it answers again.
    void push(const OutputItem &item);
    OutputQueue &backlog() { return m_backlog; }
    const OutputQueue &backlog() const { return m_backlog; }

signals:
    // Ready again after a send or a pause.
    void ready();
    // The sign answers, yet falls so far behind that packets waiting for it were dropped.
    void fellBehind(const QString &report);

private:
    void schedule();
    void timerFired();
    void sendEnded();
    void next();
    void trim();

    int m_number;
    SharedState &m_state;
    PacketLog &m_log;
    SignTransport &m_transport;
    SignStatus &m_status;
    AddressOf m_address;
    OutputQueue m_backlog;
    QTimer m_timer;
    Pacer m_pacer;
    bool m_sending = false;
};
