#pragma once

#include "FetchOutcome.h"

#include <QCollator>
#include <QHash>
#include <QString>
#include <optional>

// The "UPDATE" messages waiting for their fetch, one per recorder address: a recorder serves only its
// current file, so its latest message stands for all of its earlier ones. Hosts take turns: one that was
// just served waits behind every host that was already waiting. Within a turn the texts keep their
// alphabetical order (the user's locale, case ignored), as the update queue always had it.
//
// A host that answered its last fetch promptly is fetched first. Any other host (not tried yet, slow,
// refusing, silent) waits for a turn of its own that runs beside them, so it never holds them up; a
// host whose fetches time out waits longer after each time-out before it is tried again.
// No sockets and no clock: the caller passes the time.
class FetchQueue
{
public:
    // Recorder addresses remembered; past it an address with nothing waiting is forgotten, and when
    // every one has an update waiting, an update from a new address is refused.
    static constexpr int MaxHosts = 256;
    static constexpr qint64 FirstDelayMs = 1000;
    static constexpr qint64 LongestDelayMs = 30000;

    struct Fetch
    {
        QString host;
        QString text;
    };

    explicit FetchQueue(const QLocale &locale);

    // host is the address as the program connects to it. false when refused (MaxHosts).
    bool add(const QString &host, const QString &text);
    // The next update of a host that answered promptly; nullopt when none waits.
    std::optional<Fetch> takeAnswering();
    // The next update of any other host whose delay has passed.
    std::optional<Fetch> takeOthers(qint64 nowMs);
    // A fetch taken from this queue has ended; a host that sent another update meanwhile waits again.
    void ended(const QString &host, FetchOutcome outcome, qint64 nowMs);

    bool hasWaiting() const { return m_waiting > 0; }
    int waiting() const { return m_waiting; }
    qsizetype waitingChars() const { return m_waitingChars; }
    // Whether add() would replace an update already waiting rather than add one.
    bool isWaiting(const QString &host) const;
    // The delay after the host's time-outs, 0 when it has none.
    qint64 delayOf(const QString &host) const;

private:
    struct Host
    {
        QString text; // the waiting update; empty when none waits
        int round = 0; // the turn it waits for
        int servedRound = -1;
        bool answering = false;
        bool inFetch = false;
        int timeOuts = 0; // in a row
        qint64 readyAtMs = 0;
        quint64 lastUsed = 0;
    };

    std::optional<Fetch> take(bool answering, qint64 nowMs);
    bool makeRoom();

    QCollator m_collator;
    QHash<QString, Host> m_hosts;
    int m_round = 0;
    int m_waiting = 0;
    qsizetype m_waitingChars = 0;
    quint64 m_uses = 0;
};
