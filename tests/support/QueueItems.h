#pragma once

#include "output/OutputItem.h"
#include "sign/Packet.h"

#include <QList>
#include <QStringList>

namespace TestSupport {

// The output queue as the ticks will take it: "-" for a pause, "comment | command" for a pair,
// where command is the packet without its header, first STX and final EOT. A packet that is not
// framed that way shows as "comment | !" followed by the raw packet.
inline QStringList queueItems(const QList<OutputItem> &items)
{
    const QString opening = Packet::PacketHeader() + Packet::STX;
    QStringList shown;
    for (const OutputItem &item : items) {
        if (item.isPause()) {
            shown.append(QStringLiteral("-"));
            continue;
        }
        const QString &packet = item.packet;
        const bool framed = packet.startsWith(opening) && packet.endsWith(Packet::EOT);
        shown.append(
            item.comment + QStringLiteral(" | ")
            + (framed ? packet.mid(opening.size(), packet.size() - opening.size() - 1) : QStringLiteral("!") + packet));
    }
    return shown;
}

// The comment lines of the queued items, an empty string for a pause.
inline QStringList queueComments(const QList<OutputItem> &items)
{
    QStringList comments;
    for (const OutputItem &item : items)
        comments.append(item.comment);
    return comments;
}

// The command of a packet built by the Packet functions, as queueItems shows it.
inline QString commandOf(const QString &packet)
{
    const qsizetype opening = Packet::PacketHeader().size() + 1;
    return packet.mid(opening, packet.size() - opening - 1);
}

} // namespace TestSupport
