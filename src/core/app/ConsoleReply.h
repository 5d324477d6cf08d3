#pragma once

#include <QString>

// The shapes of the console's reply lines, in the interface language active at the call. A subject is
// the caption of the main window's control that the command stands for ("Memory", "Mémoire").
namespace ConsoleReply {

// "Memory: 12 (was 9)", or "Memory: 9 (unchanged)" when the value stayed.
QString result(const QString &subject, const QString &now, const QString &before);
// "Memory: 12"
QString line(const QString &subject, const QString &text);
// "error: Memory: 25 is outside 5 to 19 (still 9)"
QString refused(const QString &problem, const QString &kept);
// "error: ..."
QString error(const QString &text);
// "first; then"
QString joined(const QString &first, const QString &then);
// A check box's state.
QString onOff(bool on);
// "2 packets and 8 pauses", "1 packet", "nothing".
QString count(qsizetype packets, qsizetype pauses);
// "2 packets and 8 pauses queued", or "nothing queued".
QString queued(qsizetype packets, qsizetype pauses);

} // namespace ConsoleReply
