#pragma once

#include "display/Packet.h"

#include <QStringList>

namespace TestSupport {

// The output queue as the ticks will take it: "-" for a pause, "comment | command" for a pair,
// where command is the packet without its header, first STX and final EOT. A packet that is not
// framed that way shows as "comment | !" followed by the raw packet.
inline QStringList queueItems(const QStringList &entries)
{
    const QString opening = Packet::PacketHeader() + Packet::STX;
    QStringList items;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).isEmpty()) {
            items.append(QStringLiteral("-"));
            continue;
        }
        const QString comment = entries.at(i);
        const QString packet = i + 1 < entries.size() ? entries.at(++i) : QString();
        const bool framed = packet.startsWith(opening) && packet.endsWith(Packet::EOT);
        items.append(
            comment + QStringLiteral(" | ")
            + (framed ? packet.mid(opening.size(), packet.size() - opening.size() - 1) : QStringLiteral("!") + packet));
    }
    return items;
}

// The command of a packet built by the Packet functions, as queueItems shows it.
inline QString commandOf(const QString &packet)
{
    const qsizetype opening = Packet::PacketHeader().size() + 1;
    return packet.mid(opening, packet.size() - opening - 1);
}

} // namespace TestSupport
