/*
 * Paces one sign's backlog on its own timer and link. push() appends an item, trims the backlog
 * and arms the timer when nothing is on its way. timerFired() takes one item once the pacer is
 * due, sending a pair or passing over a pause. sendEnded() marks when the send ended, trims again
 * and hands on to next(), which either arms the timer or emits ready() when the backlog is empty.
 */
#include "SignSender.h"

#include "PacketLog.h"
#include "SignStatus.h"
#include "SignTransport.h"
#include "base/SharedState.h"
#include "sign/Cp1252.h"

SignSender::SignSender(int number, SharedState &state, PacketLog &log, SignTransport &transport, SignStatus &status,
                       AddressOf address, QObject *parent)
    : QObject(parent)
    , m_number(number)
    , m_state(state)
    , m_log(log)
    , m_transport(transport)
    , m_status(status)
    , m_address(std::move(address))
    , m_pacer(Pacer::Ms(state.outputInterval()))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SignSender::timerFired);
    connect(&m_transport, &SignTransport::sent, this, &SignSender::sendEnded);
    connect(&m_transport, &SignTransport::failed, this, &SignSender::sendEnded);
}

QString SignSender::address() const
{
    const Address a = m_address();
    return QStringLiteral("%1:%2").arg(a.ip).arg(a.port);
}

bool SignSender::isReady() const
{
    return m_backlog.isEmpty() && !m_sending;
}

void SignSender::push(const OutputItem &item)
{
    if (item.isPause())
        m_backlog.appendPauses(1);
    else
        m_backlog.appendPair(item.comment, item.packet);
    trim();
    if (!m_sending && !m_timer.isActive())
        schedule();
}

void SignSender::trim()
{
    const bool silent = m_status.state() == SignStatus::State::NotAnswering;
    // Trimming takes from the front, so a sign that is not answering keeps only the newest item.
    // An answering sign keeps MaxBacklog items: 257 waiting leave 256. Only pairs count as
    // dropped; pauses go uncounted.
    const qsizetype keep = silent ? 1 : MaxBacklog;
    int dropped = 0;
    while (m_backlog.size() > keep) {
        if (!m_backlog.takeFirst().isPause())
            ++dropped;
    }
    if (dropped == 0)
        return;
    m_status.packetsDropped(dropped);
    if (!silent) {
        //% "The sign at %1 does not keep up with the others: the oldest packets waiting for it are dropped."
        emit fellBehind(qtTrId("IDS_5004").arg(address()));
    }
}

void SignSender::schedule()
{
    // The interval is read again at each arming, so a changed OutputInterval applies from this
    // sender's next wait.
    m_pacer.setInterval(Pacer::Ms(m_state.outputInterval()));
    m_timer.start(m_pacer.waitFrom(Pacer::now()));
}

void SignSender::timerFired()
{
    if (m_sending)
        return; // the send's end goes on
    if (!m_pacer.isDue(Pacer::now())) {
        schedule();
        return;
    }
    if (m_backlog.isEmpty()) {
        emit ready();
        return;
    }
    const OutputItem item = m_backlog.takeFirst();
    // A pause, or a pair while the display is not in use, is done with the moment it is taken.
    if (item.isPause() || !m_state.useDisplay()) {
        m_pacer.doneAt(Pacer::now());
        next();
        return;
    }
    m_sending = true;
    const Address to = m_address();
    m_transport.send(to.ip, to.port, toCp1252(item.packet));
    if (m_state.loggingOn()) {
        // The log names the sign: each is sent the packet at its own moment.
        m_log.writeLine(item.comment + QStringLiteral(" [sign %1, %2:%3]").arg(m_number).arg(to.ip).arg(to.port));
        m_log.writeLine(item.packet);
    }
}

void SignSender::sendEnded()
{
    // An end that arrives while this sender has no send on its way changes nothing.
    if (!m_sending)
        return;
    m_sending = false;
    m_pacer.doneAt(Pacer::now());
    // Not answering now: what waits goes but the newest.
    trim();
    next();
}

void SignSender::next()
{
    if (m_backlog.isEmpty())
        emit ready();
    else
        schedule();
}
