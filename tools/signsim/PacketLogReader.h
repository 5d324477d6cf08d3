#pragma once

#include <QList>
#include <QString>

// Reads a day's packet log back into its packets: UTF-8 with a byte-order mark, CR LF lines, each
// packet behind its comment line. A packet holding CR may come broken over several lines; it runs
// from the header (five NUL, SOH, "Z00") to its EOT.
class PacketLogReader
{
public:
    struct Entry
    {
        QString comment; // the line before the packet, empty when there was none
        QString packet;
        int line = 0; // where the packet starts, counted from 1
    };

    struct Result
    {
        QList<Entry> entries;
        QStringList problems; // lines that could not be read as a packet
    };

    static Result parse(const QByteArray &log);
};
