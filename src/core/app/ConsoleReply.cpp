/*
 * Fills translated templates to build every console reply line, so each command's answer keeps one
 * shape in the interface language active at the call. refused goes through error, so a refusal
 * begins with the word for "error"; queued builds on count, which picks between "nothing", one
 * count alone, or both joined.
 */
#include "ConsoleReply.h"

namespace ConsoleReply {

QString result(const QString &subject, const QString &now, const QString &before)
{
    // Compares the shown texts, not the values behind them, so two texts that differ read as a
    // change.
    if (now == before) {
        //% "%1: %2 (unchanged)"
        return qtTrId("IDS_4710").arg(subject, now);
    }
    //% "%1: %2 (was %3)"
    return qtTrId("IDS_4711").arg(subject, now, before);
}

QString line(const QString &subject, const QString &text)
{
    //% "%1: %2"
    return qtTrId("IDS_4721").arg(subject, text);
}

QString refused(const QString &problem, const QString &kept)
{
    //% "%1 (still %2)"
    return error(qtTrId("IDS_4712").arg(problem, kept));
}

QString error(const QString &text)
{
    //% "error: %1"
    return qtTrId("IDS_4713").arg(text);
}

QString joined(const QString &first, const QString &then)
{
    //% "%1; %2"
    return qtTrId("IDS_4722").arg(first, then);
}

QString onOff(bool on)
{
    if (on) {
        //% "on"
        return qtTrId("IDS_4714");
    }
    //% "off"
    return qtTrId("IDS_4715");
}

// The %n forms choose the plural from the count, cast to int; for example, count(2, 0) gives "2
// packets" and count(0, 0) gives "nothing".
QString count(qsizetype packets, qsizetype pauses)
{
    //% "%n packet(s)"
    const QString packetCount = qtTrId("IDS_4717", int(packets));
    //% "%n pause(s)"
    const QString pauseCount = qtTrId("IDS_4718", int(pauses));
    if (packets == 0 && pauses == 0) {
        //% "nothing"
        return qtTrId("IDS_4716");
    }
    if (pauses == 0)
        return packetCount;
    if (packets == 0)
        return pauseCount;
    //% "%1 and %2"
    return qtTrId("IDS_4719").arg(packetCount, pauseCount);
}

QString queued(qsizetype packets, qsizetype pauses)
{
    //% "%1 queued"
    return qtTrId("IDS_4720").arg(count(packets, pauses));
}

} // namespace ConsoleReply
