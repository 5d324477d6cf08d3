#include "SignOutput.h"

#include "OutputQueue.h"
#include "PacketLog.h"
#include "SignSender.h"
#include "SignTransport.h"
#include "base/SharedState.h"
#include "base/UpdateTimeline.h"
#include "sign/Cp1252.h"

#include <algorithm>

SignOutput::SignOutput(SharedState &state, OutputQueue &queue, PacketLog &log, SignTransport &transport,
                       QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_queue(queue)
    , m_log(log)
    , m_transport(transport)
    , m_pacer(Pacer::Ms(state.outputInterval()))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SignOutput::timerFired);
    connect(&m_queue, &OutputQueue::appended, this, &SignOutput::enable);
    connect(&m_transport, &SignTransport::sent, this, &SignOutput::sendEnded);
    connect(&m_transport, &SignTransport::failed, this, &SignOutput::sendEnded);
    connect(&m_transport, &SignTransport::failed, this, &SignOutput::sendFailed);
}

int SignOutput::packetsQueued() const
{
    return m_taken + int(m_queue.pairCount());
}

void SignOutput::enable()
{
    if (m_running) {
        emit progressed(m_taken, packetsQueued());
        return;
    }
    m_running = true;
    m_taken = 0;
    emit progressed(m_taken, packetsQueued());
    // As an enabled timer does, the first tick comes one interval later.
    m_pacer.doneAt(Pacer::now());
    schedule();
}

void SignOutput::schedule()
{
    if (m_running)
        m_timer.start(m_pacer.waitFrom(Pacer::now()));
}

void SignOutput::timerFired()
{
    // Within the last millisecond, or after a change of interval: not yet.
    if (!m_pacer.isDue(Pacer::now())) {
        schedule();
        return;
    }
    tick();
}

void SignOutput::fanOutTo(const QList<SignSender *> &senders)
{
    m_senders = senders;
    for (SignSender *sender : senders) {
        connect(sender, &SignSender::ready, this, [this] {
            if (m_running)
                tick();
        });
    }
}

bool SignOutput::allSendersReady() const
{
    return std::all_of(m_senders.begin(), m_senders.end(), [](const SignSender *s) { return s->isReady(); });
}

void SignOutput::sendEnded()
{
    // Fanned out, the first sign's sender waits for its link.
    if (isFannedOut())
        return;
    m_pacer.doneAt(Pacer::now());
    schedule();
}

void SignOutput::setOutputInterval(int ms)
{
    m_state.setOutputIntervalMs(ms);
    m_pacer.setInterval(Pacer::Ms(ms));
    if (m_timer.isActive())
        schedule();
}

void SignOutput::tick()
{
    if (m_queue.isEmpty()) {
        m_timer.stop();
        // Drained once every sign has had what it was given; the last sender to be ready comes back here.
        if (!allSendersReady())
            return;
        m_running = false;
        m_pacer.setInterval(Pacer::Ms(m_state.outputInterval()));
        emit drained();
        return;
    }
    if (isFannedOut() && m_state.useDisplay()) {
        fanOut();
        return;
    }
    // The previous packet is still on its way: this tick waits for its end, so packets keep their
    // order and the sign gets its interval after it.
    if (!isFannedOut() && m_transport.isBusy())
        return;

    const Pacer::Time tick = Pacer::now();
    const OutputItem OutPacket = m_queue.takeFirst();
    UpdateTimeline::mark("tick");
    const bool toSign = !OutPacket.isPause() && m_state.useDisplay();
    if (toSign) {
        const bool wired = m_state.lanType() == Connection::Wired;
        // The send's end (sent or failed) arms the next tick. It starts first: the log and the previews
        // of the packet must not delay it.
        m_transport.send(wired ? m_state.settings().WiredIP : m_state.settings().WifiIP,
                         quint16(wired ? m_state.settings().WiredPort : m_state.settings().WifiPort),
                         toCp1252(OutPacket.packet));
    }
    if (!OutPacket.isPause()) {
        if (m_state.loggingOn()) {
            m_log.writeLine(OutPacket.comment);
            m_log.writeLine(OutPacket.packet);
        }
        ++m_taken;
        emit packetTaken(OutPacket.packet);
        emit progressed(m_taken, packetsQueued());
    }
    if (!toSign) {
        m_pacer.doneAt(tick);
        schedule();
    }
}

void SignOutput::fanOut()
{
    // The quickest sign sets the pace; the others' backlogs hold what they have still to send. None ready: the
    // first to be ready comes back here.
    if (std::none_of(m_senders.begin(), m_senders.end(), [](const SignSender *s) { return s->isReady(); }))
        return;
    const OutputItem OutPacket = m_queue.takeFirst();
    UpdateTimeline::mark("tick");
    for (SignSender *sender : std::as_const(m_senders))
        sender->push(OutPacket);
    m_pacer.doneAt(Pacer::now());
    if (!OutPacket.isPause()) {
        ++m_taken;
        emit packetTaken(OutPacket.packet);
        emit progressed(m_taken, packetsQueued());
    }
}
