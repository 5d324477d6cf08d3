#include "PacketLogReader.h"

#include <QStringList>

namespace {

const QString PacketHeader = QString::fromLatin1("\0\0\0\0\0\x01Z00", 9);
constexpr QChar PacketEnd(0x04);

bool startsAnother(const QString &line)
{
    return line.startsWith(PacketHeader) || line.startsWith(QLatin1String("## "));
}

} // namespace

PacketLogReader::Result PacketLogReader::parse(const QByteArray &log)
{
    QString text = QString::fromUtf8(log);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Lines end with CR LF; a CR alone belongs to the packet. An edited log with bare LF still reads.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(u'\n');

    Result result;
    QString comment;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.startsWith(PacketHeader)) {
            if (!line.isEmpty())
                comment = line;
            continue;
        }
        Entry entry{comment, line, i + 1};
        // A packet broken at its CRs continues on the following lines until its EOT; a cut-off packet
        // ends where the next packet or comment begins.
        while (!entry.packet.endsWith(PacketEnd) && i + 1 < lines.size() && !startsAnother(lines.at(i + 1)))
            entry.packet += u'\r' + lines.at(++i);
        if (!entry.packet.endsWith(PacketEnd))
            result.problems.append(QStringLiteral("line %1: packet without EOT").arg(entry.line));
        result.entries.append(entry);
        comment.clear();
    }
    return result;
}
