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
    m_UpdateQueue.add(message);
    if (!m_updateTimer.isActive())
        m_updateTimer.start();
}

void MessageIntake::addHost(const QString &host)
{
    m_HostList.add(host);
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
    if (m_UpdateQueue.isEmpty())
        return;
    const QString message = m_UpdateQueue.takeFirst();

    const Handler *handler = nullptr;
    switch (MessageGrammar::dispatchOf(message)) {
    case MessageGrammar::Dispatch::Update:
        handler = &m_handlers.GetUpdateFile;
        break;
    case MessageGrammar::Dispatch::Configuration:
        handler = &m_handlers.DoConfiguration;
        break;
    case MessageGrammar::Dispatch::Clock:
        handler = &m_handlers.DoClock;
        break;
    case MessageGrammar::Dispatch::Incomplete:
        ++m_incomplete;
        qCDebug(lcIntake) << "queued message with a missing field ignored:" << MessageGrammar::excerpt(message);
        return;
    case MessageGrammar::Dispatch::Drop:
        return;
    }
    if (!*handler)
        return;
    // The timer tick is an event handler: its errors end here, in the operator's report.
    try {
        (*handler)(message);
    } catch (const LumenError &error) {
        m_errors.report(error.text());
    }
}
