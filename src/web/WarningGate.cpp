/*
 * Limits warnings per cause id. The first warn() of a cause is logged at once, and later ones
 * within the minute are counted with the latest text kept. sumUp() logs one line for each cause
 * whose minute has passed. A single-shot timer is armed for the earliest pending minute end, and
 * sumUp() rearms it while any cause still holds lines.
 */
#include "WarningGate.h"

#include <QDebug>

namespace {

constexpr qint64 MinuteMs = 60 * 1000;

void say(const QString &text)
{
    qWarning().noquote() << text;
}

} // namespace

WarningGate::WarningGate(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    m_minute.setSingleShot(true);
    connect(&m_minute, &QTimer::timeout, this, &WarningGate::sumUp);
}

void WarningGate::warn(const char *cause, const QString &text)
{
    auto found = m_causes.find(cause);
    // A minute over with lines held: their sum comes first, and counts as the minute's line.
    if (found != m_causes.end() && found->held > 0 && m_clock.elapsed() - found->saidAt >= MinuteMs) {
        sumUp();
        found = m_causes.find(cause);
    }
    if (found == m_causes.end() || m_clock.elapsed() - found->saidAt >= MinuteMs) {
        // Saying a line restarts the cause's minute with nothing held.
        m_causes.insert(cause, Cause{m_clock.elapsed(), 0, {}});
        say(text);
        return;
    }
    ++found->held;
    found->last = text;
    if (!m_minute.isActive())
        m_minute.start(int(MinuteMs - (m_clock.elapsed() - found->saidAt)));
}

void WarningGate::sumUp()
{
    const qint64 now = m_clock.elapsed();
    qint64 next = MinuteMs;
    for (auto it = m_causes.begin(); it != m_causes.end(); ++it) {
        if (it->held == 0)
            continue;
        const qint64 age = now - it->saidAt;
        if (age < MinuteMs) {
            // Tracks the soonest minute end among causes still waiting, so the timer is rearmed
            // for it.
            next = std::min(next, MinuteMs - age);
            continue;
        }
        //% "%1 (and %2 more like it in the last minute)"
        say(it->held == 1 ? it->last : qtTrId("IDS_4309").arg(it->last).arg(it->held - 1));
        *it = Cause{now, 0, {}};
    }
    if (std::any_of(m_causes.cbegin(), m_causes.cend(), [](const Cause &cause) { return cause.held > 0; }))
        m_minute.start(int(next));
}
