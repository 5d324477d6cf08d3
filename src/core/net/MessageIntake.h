#pragma once

#include "FetchQueue.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

class ErrorReport;
class SortedStringList;
struct SharedState;

// The main thread's side of the message intake: the waiting messages and the update timer, which
// hands one of them per tick to the operation it asks for. Configurations and clocks wait in
// UpdateQueue; updates wait in a FetchQueue, one per recorder address.
class MessageIntake : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QString &message)>;
    // A flood of distinct messages must not take the memory: past this many waiting messages, or
    // characters of them, or hosts heard, new ones are dropped (texts already there still count as there).
    static constexpr int MaxWaiting = 3000;
    static constexpr qsizetype MaxWaitingChars = 512 * 1024;
    static constexpr int MaxHosts = 3000;
    // The two ways an update is fetched: from a host that answers, holding UpdateIdle as the design has
    // it, or from any other, beside them.
    enum class Lane { Answering, Others };
    // What the update timer calls; each may throw LumenError, which goes to the error report. The end
    // of a fetch started by GetUpdateFile or TryUpdateFile must come back through fetchEnded().
    struct Handlers
    {
        Handler GetUpdateFile;
        Handler DoConfiguration;
        Handler DoClock;
        // An update from a host not known to answer.
        Handler TryUpdateFile;
    };

    MessageIntake(SharedState &state, SortedStringList &UpdateQueue, SortedStringList &HostList, ErrorReport &errors,
                  QObject *parent = nullptr);

    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

    // The add-message procedure: queued (once) and the update timer started.
    void addMessage(const QString &message);
    // The add-host procedure.
    void addHost(const QString &host);
    // The update timer's tick: one waiting message taken up, or the timer stopped while an update runs.
    void tick();
    // The fetch handed to lane has ended; a host that answered may be fetched first from now on.
    void fetchEnded(Lane lane, FetchOutcome outcome);
    // An update has ended: messages that waited meanwhile are taken up again, one per tick.
    void resumeIfWaiting();

    bool isTimerRunning() const { return m_updateTimer.isActive(); }
    bool hasWaiting() const;
    const FetchQueue &fetches() const { return m_fetches; }
    // Queued texts ignored for a missing field, for the debug report.
    int incompleteCount() const { return m_incomplete; }

private:
    // false when the handler is missing or threw (reported)
    bool run(const Handler &handler, const QString &message);
    bool roomFor(const QString &message);
    // One fetch at a time in each lane; false when the lane is busy or nothing waits for it.
    bool startFetch(Lane lane);
    qint64 nowMs() const { return m_clock.elapsed(); }

    SharedState &m_state;
    SortedStringList &m_UpdateQueue;
    SortedStringList &m_HostList;
    ErrorReport &m_errors;
    Handlers m_handlers;
    QTimer m_updateTimer;
    FetchQueue m_fetches;
    QElapsedTimer m_clock;
    std::array<QString, 2> m_fetching; // the host each lane fetches from, empty when idle
    qsizetype m_waitingChars = 0; // of UpdateQueue
    int m_incomplete = 0;
    bool m_queueFullReported = false; // until the queue has drained
    bool m_fetchesFullReported = false;
    bool m_hostsFullReported = false;
};
