#include "MessageIntake.h"

#include "MessageGrammar.h"
#include "base/ErrorReport.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "base/SortedStringList.h"

MessageIntake::MessageIntake(SharedState &state, SortedStringList &UpdateQueue, SortedStringList &HostList,
                             ErrorReport &errors, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_UpdateQueue(UpdateQueue)
    , m_HostList(HostList)
    , m_errors(errors)
{
    m_updateTimer.setInterval(60);
    connect(&m_updateTimer, &QTimer::timeout, this, &MessageIntake::UpdateTimerTimer);
}

void MessageIntake::addMessage(const QString &message)
{
    if (m_UpdateQueue.size() < MaxWaiting)
        m_UpdateQueue.add(message);
    else if (!m_UpdateQueue.contains(message) && !m_queueFullReported) {
        m_queueFullReported = true;
        //% "More than %1 messages are waiting: new messages are dropped until the waiting ones are handled."
        m_errors.report(qtTrId("IDS_3970").arg(MaxWaiting));
    }
    if (!m_updateTimer.isActive())
        m_updateTimer.start();
}

void MessageIntake::addHost(const QString &host)
{
    if (m_HostList.size() < MaxHosts)
        m_HostList.add(host);
    else if (!m_HostList.contains(host) && !m_hostsFullReported) {
        m_hostsFullReported = true;
        //% "More than %1 recorder hosts have been heard: the names of further hosts are ignored."
        m_errors.report(qtTrId("IDS_3971").arg(MaxHosts));
    }
}

void MessageIntake::resumeIfWaiting()
{
    if (!m_UpdateQueue.isEmpty() && !m_updateTimer.isActive())
        m_updateTimer.start();
}

void MessageIntake::UpdateTimerTimer()
{
    if (!m_state.updateIdle()) {
        m_updateTimer.stop();
        return;
    }
    // Texts that ask for nothing cost no tick, so a queue filled by a flood of them empties at once;
    // one message that asks for work is handled per tick.
    QString message;
    const Handler *handler = nullptr;
    while (!handler && !m_UpdateQueue.isEmpty()) {
        message = m_UpdateQueue.takeFirst();
        handler = handlerFor(message);
    }
    if (m_UpdateQueue.isEmpty())
        m_queueFullReported = false;
    if (!handler || !*handler)
        return;
    // The timer tick is an event handler: its errors end here, in the operator's report.
    try {
        (*handler)(message);
    } catch (const LumenError &error) {
        m_errors.report(error.text());
    }
}

const MessageIntake::Handler *MessageIntake::handlerFor(const QString &message)
{
    switch (MessageGrammar::dispatchOf(message)) {
    case MessageGrammar::Dispatch::Update:
        return &m_handlers.GetUpdateFile;
    case MessageGrammar::Dispatch::Configuration:
        return &m_handlers.DoConfiguration;
    case MessageGrammar::Dispatch::Clock:
        return &m_handlers.DoClock;
    case MessageGrammar::Dispatch::Incomplete:
        ++m_incomplete;
        qCDebug(lcIntake) << "queued message with a missing field ignored:" << MessageGrammar::excerpt(message);
        return nullptr;
    case MessageGrammar::Dispatch::Drop:
        return nullptr;
    }
    return nullptr;
}
