/*
 * Keeps at most one waiting update per host in a hash. add replaces a host's text and sets its
 * turn; take scans every host for the lowest turn and then the collator order; ended records how
 * the fetch went and when the host may be tried again. m_waiting and m_waitingChars follow the
 * waiting texts through add and take. A host that has been taken must go through ended before it
 * can be taken again, because only ended clears inFetch.
 */
#include "FetchQueue.h"

FetchQueue::FetchQueue(const QLocale &locale)
    : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

bool FetchQueue::add(const QString &host, const QString &text)
{
    auto it = m_hosts.find(host);
    if (it == m_hosts.end()) {
        // makeRoom forgets only a host with nothing waiting and no fetch running, so when every
        // host is busy the new one is refused.
        if (m_hosts.size() >= MaxHosts && !makeRoom())
            return false;
        it = m_hosts.insert(host, Host{});
    }
    Host &h = *it;
    h.lastUsed = ++m_uses;
    // Replacing a text that already waits keeps both the count and the turn.
    if (h.text.isEmpty()) {
        ++m_waiting;
        // Served in the running turn: it waits for the next one, behind every host already waiting.
        h.round = h.servedRound == m_round ? m_round + 1 : m_round;
    }
    // The total changes by the difference: 10 waiting characters replaced by 4 subtract 6.
    m_waitingChars += text.size() - h.text.size();
    h.text = text;
    return true;
}

std::optional<FetchQueue::Fetch> FetchQueue::takeAnswering()
{
    return take(true, 0);
}

std::optional<FetchQueue::Fetch> FetchQueue::takeOthers(qint64 nowMs)
{
    return take(false, nowMs);
}

std::optional<FetchQueue::Fetch> FetchQueue::take(bool answering, qint64 nowMs)
{
    auto chosen = m_hosts.end();
    for (auto it = m_hosts.begin(); it != m_hosts.end(); ++it) {
        const Host &h = *it;
        if (h.text.isEmpty() || h.inFetch || h.answering != answering || (!answering && h.readyAtMs > nowMs))
            continue;
        if (chosen == m_hosts.end() || h.round < chosen->round
            || (h.round == chosen->round && m_collator.compare(h.text, chosen->text) < 0))
            chosen = it;
    }
    if (chosen == m_hosts.end())
        return std::nullopt;
    Host &h = *chosen;
    // Taking a host from a later turn moves the running turn on to that turn.
    m_round = std::max(m_round, h.round);
    h.servedRound = m_round;
    h.inFetch = true;
    h.lastUsed = ++m_uses;
    --m_waiting;
    m_waitingChars -= h.text.size();
    return Fetch{chosen.key(), std::exchange(h.text, {})};
}

void FetchQueue::ended(const QString &host, FetchOutcome outcome, qint64 nowMs)
{
    const auto it = m_hosts.find(host);
    if (it == m_hosts.end())
        return;
    Host &h = *it;
    h.inFetch = false;
    h.answering = outcome == FetchOutcome::Answered;
    // A failure neither counts as a time-out nor ends a run of them.
    if (outcome == FetchOutcome::TimedOut)
        ++h.timeOuts;
    else if (outcome != FetchOutcome::Failed)
        h.timeOuts = 0;
    h.readyAtMs = nowMs + delayOf(host);
}

bool FetchQueue::isWaiting(const QString &host) const
{
    const auto it = m_hosts.constFind(host);
    return it != m_hosts.cend() && !it->text.isEmpty();
}

qint64 FetchQueue::delayOf(const QString &host) const
{
    const auto it = m_hosts.constFind(host);
    if (it == m_hosts.cend() || it->timeOuts == 0)
        return 0;
    // Doubled with each time-out in a row: 1 s, 2 s, 4 s ... 30 s.
    const int doublings = std::min(it->timeOuts - 1, 15);
    // Three time-outs give 1000 << 2 = 4000 ms; six give 32000 ms, which is capped at 30000 ms.
    return std::min(FirstDelayMs << doublings, LongestDelayMs);
}

bool FetchQueue::makeRoom()
{
    auto oldest = m_hosts.end();
    for (auto it = m_hosts.begin(); it != m_hosts.end(); ++it) {
        if (it->text.isEmpty() && !it->inFetch && (oldest == m_hosts.end() || it->lastUsed < oldest->lastUsed))
            oldest = it;
    }
    if (oldest == m_hosts.end())
        return false;
    m_hosts.erase(oldest);
    return true;
}
