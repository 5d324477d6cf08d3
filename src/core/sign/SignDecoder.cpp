/*
 * Decodes one packet's bytes into SignCommands without touching any state. parse checks the
 * framing on the raw bytes, converts the body from code page 1252, then walks the commands
 * separated by ETX and STX. Each command goes to parseCommand, which sends special functions ("E")
 * to parseSpecialFunction, text files to TextFileParser and pictures to PictureParser. The first
 * failing command fails the whole packet, so no partial list is returned; notes from every command
 * are gathered in order.
 */
#include "SignDecoder.h"

#include "Cp1252.h"
#include "PictureParser.h"
#include "TextFileParser.h"

#include <algorithm>

namespace {

// The explicit length of 9 is needed, since a QByteArray built from the literal alone would stop
// at the first NUL and be empty.
const QByteArray PacketHeader("\0\0\0\0\0\x01Z00", 9);
constexpr char Stx = 0x02;
constexpr char Eot = 0x04;
constexpr QChar StxChar(0x02);
constexpr QChar EtxChar(0x03);
constexpr qsizetype MemoryEntryLength = 11;

SignDecoder::Result failure(const QString &error)
{
    return {{}, error, {}};
}

SignDecoder::Result success(const SignCommand &command, const QStringList &notes = {})
{
    return {{command}, {}, notes};
}

bool isLabel(QChar c)
{
    // Any character above space except DEL counts as a file label, so labels are not limited to
    // "A" to "Z".
    return c.unicode() > 0x20 && c.unicode() != 0x7F;
}

bool isDigits(const QString &text)
{
    // Only ASCII digits pass. An empty string also passes, so callers check the length separately.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

SignDecoder::Result SignDecoder::parse(const QByteArray &bytes)
{
    if (!bytes.startsWith(PacketHeader))
        return failure(QStringLiteral("does not begin with five NUL, SOH, \"Z00\""));
    // The search starts after the header, so the first EOT in the body ends the packet. Bytes
    // after it are reported as an error, not ignored.
    const qsizetype eot = bytes.indexOf(Eot, PacketHeader.size());
    if (eot < 0)
        return failure(QStringLiteral("no EOT"));
    if (eot != bytes.size() - 1)
        return failure(QStringLiteral("%1 byte(s) after EOT").arg(bytes.size() - 1 - eot));
    const QByteArray body = bytes.mid(PacketHeader.size(), eot - PacketHeader.size());
    // The default Result has an empty error, so ok() is true and nothing is applied.
    if (body.isEmpty())
        return {}; // header and EOT alone: an empty page, nothing to do
    if (body.at(0) != Stx)
        return failure(QStringLiteral("no STX after the header"));

    const QString text = fromCp1252(body);
    Result packet;
    // text begins with the STX checked above, so the first command starts at index 1.
    qsizetype start = 1;
    while (true) {
        const qsizetype etx = text.indexOf(EtxChar, start);
        // With no further ETX, the rest of the text is the last command.
        const QString command = text.mid(start, etx < 0 ? -1 : etx - start);
        // An STX inside a command means a new command began without the ETX that must separate
        // them.
        if (command.contains(StxChar))
            return failure(
                QStringLiteral("command %1 holds an STX without ETX before it").arg(packet.commands.size() + 1));
        Result one = parseCommand(command);
        if (!one.ok())
            return failure(QStringLiteral("command %1: %2").arg(packet.commands.size() + 1).arg(one.error));
        packet.commands.append(one.commands);
        packet.notes.append(one.notes);
        if (etx < 0)
            break;
        // Commands are joined by ETX then STX. For "␂GAhi␃␂GBx" the first command is "GAhi", ETX
        // is at 5, STX at 6, and the next command starts at 7. An ETX right before EOT fails here.
        if (etx + 1 >= text.size() || text.at(etx + 1) != StxChar)
            return failure(QStringLiteral("ETX not followed by STX"));
        start = etx + 2;
    }
    return packet;
}

SignDecoder::Result SignDecoder::parseCommand(const QString &text)
{
    SignCommand command;
    // An empty command, as from STX directly followed by ETX, gets a null code that matches no
    // branch and is reported as "empty command".
    const QChar code = text.isEmpty() ? QChar() : text.at(0);
    if (code == u'E')
        return parseSpecialFunction(text);
    if (code != u'G' && code != u'A' && code != u'K')
        return failure(text.isEmpty()
                           ? QStringLiteral("empty command")
                           : QStringLiteral("unknown command code 0x%1").arg(code.unicode(), 2, 16, QLatin1Char('0')));
    if (code == u'K') {
        PictureParser::Result picture = PictureParser::parse(text.mid(1));
        if (!picture.error.isEmpty())
            return failure(picture.error);
        command.kind = SignCommand::Kind::WritePicture;
        command.picture = picture.picture;
        command.name = u'K' + picture.picture.name;
        return success(command, picture.notes);
    }
    // The label is the one character after the code. For "G" the rest is kept verbatim, so
    // "GAHello" writes "Hello" to string file "A".
    if (text.size() < 2 || !isLabel(text.at(1)))
        return failure(QStringLiteral("\"%1\" without a file label").arg(code));
    command.label = text.mid(1, 1);
    command.name = code + command.label;
    if (code == u'G') {
        command.kind = SignCommand::Kind::WriteString;
        command.data = text.mid(2);
        return success(command);
    }
    TextFileParser::Result file = TextFileParser::parse(text.mid(2));
    if (!file.error.isEmpty())
        return failure(file.error);
    command.kind = SignCommand::Kind::WriteText;
    command.textFile = file.file;
    return success(command);
}

SignDecoder::Result SignDecoder::parseSpecialFunction(const QString &text)
{
    SignCommand command;
    // For "E" alone, function and data are both empty, and the command falls through to the
    // unknown-function error with code 00.
    const QString function = text.mid(1, 1);
    command.data = text.mid(2);
    command.name = text.left(2);
    // Matched on the whole four-character prefix and required to be exactly five characters, as in
    // "E.SLB".
    if (text.startsWith(QLatin1String("E.SL"))) {
        if (text.size() != 5 || !isLabel(text.at(4)))
            return failure(QStringLiteral("\"E.SL\" needs exactly one text-file label"));
        command.kind = SignCommand::Kind::Select;
        command.label = text.mid(4);
        command.name = text;
    } else if (function == u'$') {
        // Entries are split every 11 characters in order; 143 characters give 13 entries, while
        // 144 fail.
        if (command.data.isEmpty() || command.data.size() % MemoryEntryLength != 0)
            return failure(QStringLiteral("memory configuration is not a run of 11-character entries"));
        command.kind = SignCommand::Kind::Memory;
        for (qsizetype i = 0; i < command.data.size(); i += MemoryEntryLength)
            command.entries.append(command.data.mid(i, MemoryEntryLength));
    } else if (function == u'8' || function == u'2' || function == u':') {
        if (command.data.isEmpty())
            return failure(QStringLiteral("\"%1\" without data").arg(command.name));
        // Only the presence of data is checked; its contents stay raw in data.
        command.kind = function == u'8' ? SignCommand::Kind::PictureMemory
            : function == u'2'          ? SignCommand::Kind::RunDay
                                        : SignCommand::Kind::DeleteRunTimes;
    } else if (function == u')') {
        // The first data character is the label and the rest is the table. "E)AFD00" gives the
        // name "E)A", the label "A" and the data "FD00".
        if (command.data.size() < 2 || !isLabel(command.data.at(0)))
            return failure(QStringLiteral("run time table needs a label and times"));
        command.kind = SignCommand::Kind::RunTimeTable;
        command.label = command.data.left(1);
        command.data = command.data.mid(1);
        command.name += command.label;
    } else if (function == u' ') {
        // Accepted only as four ASCII digits that form a real time: "0905" gives 09:05, while
        // "2460" fails isValid.
        command.time = QTime::fromString(command.data, QStringLiteral("HHmm"));
        if (command.data.size() != 4 || !isDigits(command.data) || !command.time.isValid())
            return failure(QStringLiteral("time of day \"%1\" is not hhmm").arg(command.data));
        command.kind = SignCommand::Kind::TimeOfDay;
        command.name = text;
    } else if (function == u'\'') {
        // A single "M" selects 24-hour and "S" 12-hour; empty or longer data fails.
        if (command.data != u'M' && command.data != u'S')
            return failure(QStringLiteral("time format must be \"M\" (24-hour) or \"S\" (12-hour)"));
        command.kind = SignCommand::Kind::TimeFormat;
        command.format24 = command.data == u'M';
        command.name = text;
    } else {
        const ushort code = function.isEmpty() ? 0 : function.at(0).unicode();
        return failure(QStringLiteral("unknown special function 0x%1 after \"E\"").arg(code, 2, 16, QLatin1Char('0')));
    }
    return success(command);
}
