/*
 * Builds the sign's packets as QStrings, not bytes. Most builders pass one command to frame, which
 * wraps it in PacketHeader, STX and EOT. stringFiles and stringFilesByLabel instead put several
 * "G" string-file commands into one packet, joined by ETX then STX. Text files A and B share the
 * opening sequence and ten rows from textFileRows, each row pairing RowAttributePrefix and a
 * colour with a call. Text file C puts 0x1F and a picture call after the opening.
 */
#include "Packet.h"

namespace Packet {

namespace {

// The opening sequence ESC, "0b", 0x17; TextFileParser rejects any text file that does not begin
// with it.
QString textFileOpening()
{
    return QString(ESC) + QStringLiteral("0b") + QChar(0x17);
}

// Ten rows separated by CR; row 9 of text file B shows the sign's clock.
QString textFileRows(const QString &colour, bool clockOnRow9)
{
    QString rows;
    for (int i = 0; i < TextFileRows; ++i) {
        if (i > 0)
            rows += CR;
        rows += RowAttributePrefix() + colour;
        // Index 8 is the ninth row, which gets DC3, the clock, in text file B. Every other row
        // gets DLE plus a label, so row 0 calls "A" and row 9 calls "J".
        rows += (clockOnRow9 && i == 8) ? QString(DC3) : QString(DLE) + QChar('A' + i);
    }
    return rows;
}

} // namespace

QString PacketHeader()
{
    return QString(5, QChar(0)) + QChar(0x01) + QStringLiteral("Z00");
}

QString RowAttributePrefix()
{
    return QChar(0x1D) + QStringLiteral("40") + QChar(0x1A) + QStringLiteral("1") + QChar(0x1C) + QStringLiteral("Z");
}

QString frame(const QString &command)
{
    return PacketHeader() + STX + command + EOT;
}

QString stringFiles(const QStringList &rows)
{
    QString packet = PacketHeader();
    // Labels follow the index as 'A' + i, so rows[2] goes to string file "C". An empty list gives
    // the header then EOT alone, which SignDecoder reads as an empty page.
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0)
            packet += ETX;
        packet += STX + QStringLiteral("G") + QChar('A' + i) + rows.at(i);
    }
    return packet + EOT;
}

QString stringFilesByLabel(const QMap<QString, QString> &files)
{
    QString packet = PacketHeader();
    // QMap iterates in key order, so files go out sorted by label whatever order they were
    // inserted in. An empty map gives the header and EOT only.
    for (auto file = files.begin(); file != files.end(); ++file) {
        if (file != files.begin())
            packet += ETX;
        packet += STX + QStringLiteral("G") + file.key() + file.value();
    }
    return packet + EOT;
}

QString stringFile(QChar label, const QString &text)
{
    return frame(QStringLiteral("G") + label + text);
}

QString selectTextFile(QChar label)
{
    return frame(QStringLiteral("E.SL") + label);
}

QString memoryConfiguration()
{
    static const char *const entries[] = {
        "AAU0200FF00", "BAU0200FF00", "CAU0021FE00", "ABL00200000", "BBL00200000", "CBL00200000", "DBL00200000",
        "EBL00200000", "FBL00200000", "GBL00200000", "HBL00200000", "IBL00200000", "JBL00200000",
    };
    QString command = QStringLiteral("E$");
    for (const char *entry : entries)
        command += QLatin1String(entry);
    return frame(command);
}

QString pictureMemory()
{
    return frame(QStringLiteral("E8000000000L00400040080000"));
}

QString runDay()
{
    return frame(QStringLiteral("E2AA1BA1CA1"));
}

QString deleteRunTimes()
{
    return frame(QStringLiteral("E:0999999999999999999999999"));
}

QString runTimeTable(QChar label)
{
    return frame(QStringLiteral("E)") + label + QStringLiteral("FD00"));
}

QString timeOfDay(QTime time)
{
    // Four digits with no seconds: 09:05:40 becomes "E 0905".
    return frame(QStringLiteral("E ") + time.toString(QStringLiteral("HHmm")));
}

QString timeFormat24()
{
    return frame(QStringLiteral("E'M"));
}

QString picture(const QString &logoPicture)
{
    return frame(QStringLiteral("K00000000000400040") + logoPicture);
}

QString textFileA(const QString &colour)
{
    return frame(QStringLiteral("AA") + textFileOpening() + textFileRows(colour, false));
}

QString textFileB(const QString &colour)
{
    return frame(QStringLiteral("AB") + textFileOpening() + textFileRows(colour, true));
}

QString textFileC()
{
    return frame(QStringLiteral("AC") + textFileOpening() + QChar(0x1F) + QStringLiteral("P0000000000000"));
}

} // namespace Packet
