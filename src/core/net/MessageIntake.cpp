#include "MessageIntake.h"

#include "MessageGrammar.h"
#include "RecorderAddress.h"
#include "base/ErrorReport.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "base/SortedStringList.h"

namespace {

// The address an "UPDATE" is fetched from, as one host however it is written: empty when not a literal.
QString fetchHost(const QString &message)
{
    const std::optional<QHostAddress> address = RecorderAddress::parseLiteral(message.section(QLatin1Char('|'), 4, 4));
    return address ? address->toString() : QString();
}

} // namespace

MessageIntake::MessageIntake(SharedState &state, SortedStringList &UpdateQueue, SortedStringList &HostList,
                             ErrorReport &errors, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_UpdateQueue(UpdateQueue)
    , m_HostList(HostList)
    , m_errors(errors)
    , m_fetches(state.regional())
{
    m_updateTimer.setInterval(60);
    connect(&m_updateTimer, &QTimer::timeout, this, &MessageIntake::tick);
    m_clock.start();
}

void MessageIntake::addMessage(const QString &message)
{
    switch (MessageGrammar::dispatchOf(message)) {
    case MessageGrammar::Dispatch::Update: {
        const QString host = fetchHost(message);
        if (host.isEmpty()) {
            // The listener refuses these; a text that reaches here anyway is not fetched.
            qCDebug(lcIntake) << "update without a literal address ignored:" << MessageGrammar::excerpt(message);
            break;
        }
        if (!m_fetches.isWaiting(host) && !roomFor(message))
            break;
        if (!m_fetches.add(host, message) && !m_fetchesFullReported) {
            m_fetchesFullReported = true;
            //% "Updates from more than %1 recorder addresses are waiting: updates from further addresses are "
            //% "dropped until they are handled."
            m_errors.report(qtTrId("IDS_4207").arg(FetchQueue::MaxHosts));
        }
        break;
    }
    case MessageGrammar::Dispatch::Configuration:
    case MessageGrammar::Dispatch::Clock:
        if (m_UpdateQueue.contains(message) || !roomFor(message))
            break;
        if (m_UpdateQueue.add(message))
            m_waitingChars += message.size();
        break;
    case MessageGrammar::Dispatch::Incomplete:
        ++m_incomplete;
        qCDebug(lcIntake) << "message with a missing field ignored:" << MessageGrammar::excerpt(message);
        break;
    case MessageGrammar::Dispatch::Drop:
        break;
    }
    if (!m_updateTimer.isActive())
        m_updateTimer.start();
}

bool MessageIntake::roomFor(const QString &message)
{
    const bool tooMany = m_UpdateQueue.size() + m_fetches.waiting() >= MaxWaiting;
    const bool tooLong = m_waitingChars + m_fetches.waitingChars() + message.size() > MaxWaitingChars;
    if (!tooMany && !tooLong)
        return true;
    if (!m_queueFullReported) {
        m_queueFullReported = true;
        if (tooMany)
            //% "More than %1 messages are waiting: new messages are dropped until the waiting ones are handled."
            m_errors.report(qtTrId("IDS_3970").arg(MaxWaiting));
        else
            //% "More than %1 KiB of messages are waiting: new messages are dropped until the waiting ones are "
            //% "handled."
            m_errors.report(qtTrId("IDS_4208").arg(MaxWaitingChars * qsizetype(sizeof(QChar)) / 1024));
    }
    return false;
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

bool MessageIntake::hasWaiting() const
{
    return !m_UpdateQueue.isEmpty() || m_fetches.hasWaiting();
}

void MessageIntake::resumeIfWaiting()
{
    if (hasWaiting() && !m_updateTimer.isActive())
        m_updateTimer.start();
}

void MessageIntake::tick()
{
    if (!m_state.updateIdle()) {
        m_updateTimer.stop();
        return;
    }
    // One message per tick: configurations and clocks first (they sort before "UPDATE"), then an update
    // of a host that answers, else one of another host, which is fetched beside them.
    if (m_UpdateQueue.isEmpty()) {
        if (!startFetch(Lane::Answering))
            startFetch(Lane::Others);
    } else {
        const QString message = m_UpdateQueue.takeFirst();
        m_waitingChars -= message.size();
        const bool isClock = MessageGrammar::dispatchOf(message) == MessageGrammar::Dispatch::Clock;
        run(isClock ? m_handlers.DoClock : m_handlers.DoConfiguration, message);
    }
    if (!hasWaiting()) {
        m_queueFullReported = false;
        m_fetchesFullReported = false;
        m_waitingChars = 0;
    }
}

bool MessageIntake::run(const Handler &handler, const QString &message)
{
    if (!handler)
        return false;
    // The timer tick is an event handler: its errors end here, in the operator's report.
    try {
        handler(message);
    } catch (const LumenError &error) {
        m_errors.report(error.text());
        return false;
    }
    return true;
}

bool MessageIntake::startFetch(Lane lane)
{
    if (!m_fetching.at(int(lane)).isEmpty())
        return false;
    const std::optional<FetchQueue::Fetch> fetch
        = lane == Lane::Answering ? m_fetches.takeAnswering() : m_fetches.takeOthers(nowMs());
    if (!fetch)
        return false;
    m_fetching.at(int(lane)) = fetch->host;
    if (!run(lane == Lane::Answering ? m_handlers.GetUpdateFile : m_handlers.TryUpdateFile, fetch->text))
        fetchEnded(lane, FetchOutcome::Failed);
    return true;
}

void MessageIntake::fetchEnded(Lane lane, FetchOutcome outcome)
{
    const QString host = std::exchange(m_fetching.at(int(lane)), {});
    if (!host.isEmpty())
        m_fetches.ended(host, outcome, nowMs());
}
