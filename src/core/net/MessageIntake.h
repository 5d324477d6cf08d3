#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class ErrorReport;
class SortedStringList;
struct SharedState;

// The main thread's side of the message intake: the waiting messages and the update timer, which
// hands one of them per tick to the operation it asks for.
class MessageIntake : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QString &message)>;
    // A flood of distinct messages must not take the memory: past this many waiting messages, or
    // hosts heard, new ones are dropped (texts already there still count as there).
    static constexpr int MaxWaiting = 3000;
    static constexpr int MaxHosts = 3000;
    // What the update timer calls; each may throw LumenError, which goes to the error report.
    struct Handlers
    {
        Handler GetUpdateFile;
        Handler DoConfiguration;
        Handler DoClock;
    };

    MessageIntake(SharedState &state, SortedStringList &UpdateQueue, SortedStringList &HostList, ErrorReport &errors,
                  QObject *parent = nullptr);

    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

    // The add-message procedure: queued (once) and the update timer started.
    void addMessage(const QString &message);
    // The add-host procedure.
    void addHost(const QString &host);
    void UpdateTimerTimer();
    // An update has ended: messages that waited meanwhile are taken up again, one per tick.
    void resumeIfWaiting();

    bool isTimerRunning() const { return m_updateTimer.isActive(); }
    // Queued texts ignored for a missing field, for the debug report.
    int incompleteCount() const { return m_incomplete; }

private:
    // null for a text that asks for nothing
    const Handler *handlerFor(const QString &message);

    SharedState &m_state;
    SortedStringList &m_UpdateQueue;
    SortedStringList &m_HostList;
    ErrorReport &m_errors;
    Handlers m_handlers;
    QTimer m_updateTimer;
    int m_incomplete = 0;
    bool m_queueFullReported = false; // until the queue has drained
    bool m_hostsFullReported = false;
};
