/*
 * Collapses repeated errors: occurred fires for every report, and reported fires only after
 * quietMs without that text.
 */
#include "ErrorReport.h"

ErrorReport::ErrorReport(int quietMs, QObject *parent)
    : QObject(parent)
    , m_quietMs(quietMs)
{
}

void ErrorReport::report(const QString &error)
{
    emit occurred(error);
    auto it = m_seen.find(error);
    // With 10000 ms, three repeats within 10 s are counted; the next report after that reads
    // "(repeated 3 more times)".
    if (it != m_seen.end() && it->since.elapsed() < m_quietMs) {
        ++it->suppressed;
        return;
    }
    // Only entries past their quiet time are dropped, so the table can still grow beyond 256.
    if (it == m_seen.end() && m_seen.size() >= 256) // distinct errors must not pile up for the whole run
        m_seen.removeIf([this](const auto &entry) { return entry.value().since.elapsed() >= m_quietMs; });

    Seen &seen = m_seen[error];
    const int repeats = seen.suppressed;
    seen.suppressed = 0;
    seen.since.start();
    //% "%1 (repeated %2 more times)"
    emit reported(repeats > 0 ? qtTrId("IDS_3192").arg(error).arg(repeats) : error);
}
