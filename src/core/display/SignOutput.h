#pragma once

#include <QObject>
#include <QTimer>

class OutputQueue;
class PacketLog;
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

    void OutputTimerTimer();
    // The main window's "Interval": the pace changes from the next tick on.
    void setOutputInterval(int ms);
    bool isRunning() const { return m_timer.isActive(); }

signals:
    // The queue has drained: the busy cursor goes back to normal.
    void drained();
    void sendFailed(const QString &cause);
    // Every packet taken from the queue, sent or not: the views show the board even without a sign.
    void packetTaken(const QString &packet);

private:
    void enable();

    SharedState &m_state;
    OutputQueue &m_queue;
    PacketLog &m_log;
    SignTransport &m_transport;
    QTimer m_timer;
};
