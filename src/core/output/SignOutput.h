#pragma once

#include "Pacer.h"

#include <QList>
#include <QObject>
#include <QTimer>

class OutputQueue;
class PacketLog;
class SignSender;
class SignTransport;
struct SharedState;

// The output tick: takes one pair or one pause from the OutputQueue per OutputInterval,
// logs the pair when logging is on, and sends the packet when the display is in use.
class SignOutput : public QObject
{
    Q_OBJECT

public:
    SignOutput(SharedState &state, OutputQueue &queue, PacketLog &log, SignTransport &transport,
               QObject *parent = nullptr);

    // One item taken from the queue: what the timer runs each OutputInterval.
    void tick();
    // The main window's "Interval": the pace changes from the next tick on.
    void setOutputInterval(int ms);
    bool isRunning() const { return m_running; }
    // Packets taken since the queue last started to drain, and those plus the packets still waiting.
    int packetsTaken() const { return m_taken; }
    int packetsQueued() const;
    // With more than one sign, each item taken goes to every sign's sender instead of the transport; the next
    // is taken as soon as one of them is ready for it. Packets reach each sign in the queue's order.
    void fanOutTo(const QList<SignSender *> &senders);
    bool isFannedOut() const { return !m_senders.isEmpty(); }

signals:
    // The queue has drained: the busy cursor goes back to normal.
    void drained();
    void sendFailed(const QString &cause);
    // Every packet taken from the queue, sent or not: the views show the board even without a sign.
    void packetTaken(const QString &packet);
    // A packet was queued or taken while the queue drains: the views show how far it has got.
    void progressed(int taken, int queued);

private:
    void enable();
    void schedule();
    void timerFired();
    void sendEnded();
    void fanOut();
    bool allSendersReady() const;

    SharedState &m_state;
    OutputQueue &m_queue;
    PacketLog &m_log;
    SignTransport &m_transport;
    // One shot per tick, armed from when the previous item was done with: a repeating timer keeps
    // its own schedule, so a late tick would be followed by a short gap.
    QTimer m_timer;
    Pacer m_pacer;
    bool m_running = false;
    int m_taken = 0;
    QList<SignSender *> m_senders;
};
