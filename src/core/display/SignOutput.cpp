/*
 * Paces the queue onto the sign: an append starts the timer, each tick takes one pause or one
 * comment-and-packet pair, and the timer stops once the queue is empty. A tick does nothing while
 * the transport is still busy, so packets leave in queue order.
 */
#include "SignOutput.h"

#include "Cp1252.h"
#include "OutputQueue.h"
#include "PacketLog.h"
#include "SignTransport.h"
#include "base/SharedState.h"

SignOutput::SignOutput(SharedState &state, OutputQueue &queue, PacketLog &log, SignTransport &transport,
                       QObject *parent)
    : QObject(parent), m_state(state), m_queue(queue), m_log(log), m_transport(transport)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_state.outputInterval());
    connect(&m_timer, &QTimer::timeout, this, &SignOutput::OutputTimerTimer);
    connect(&m_queue, &OutputQueue::appended, this, &SignOutput::enable);
    connect(&m_transport, &SignTransport::failed, this, &SignOutput::sendFailed);
}

void SignOutput::enable()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void SignOutput::setOutputInterval(int ms)
{
    m_state.setOutputInterval(ms);
    m_timer.setInterval(ms);
}

void SignOutput::OutputTimerTimer()
{
    if (m_queue.isEmpty()) {
        m_timer.stop();
        // The interval is read again from the shared state, so the next run uses the value stored
        // there.
        m_timer.setInterval(m_state.outputInterval());
        emit drained();
        return;
    }
    // The previous packet is still on its way: this tick waits, so packets keep their order.
    if (m_transport.isBusy())
        return;

    QString OutPacket = m_queue.takeFirst();
    // An empty entry is a pause: it uses up this tick, and nothing is logged or sent.
    if (OutPacket.isEmpty())
        return;
    if (m_state.loggingOn())
        m_log.writeLine(OutPacket);
    if (m_queue.isEmpty())
        return; // a comment without its packet: producers never leave one
    OutPacket = m_queue.takeFirst();
    if (m_state.loggingOn())
        m_log.writeLine(OutPacket);

    // Logging does not depend on the display: the pair is logged even when nothing is sent.
    if (!m_state.useDisplay())
        return;
    // Wired picks the wired address and port and any other type the Wi-Fi ones; the packet is
    // converted to CP1252 bytes before sending.
    const bool wired = m_state.lanType() == Connection::Wired;
    m_transport.send(wired ? m_state.WiredIP : m_state.WifiIP, quint16(wired ? m_state.WiredPort : m_state.WifiPort),
                     toCp1252(OutPacket));
}
