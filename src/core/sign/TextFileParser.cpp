/*
 * Checks text-file contents and turns them into a TextFile, either a picture call or one RowCall
 * per CR-separated row. The first bad row fails the whole file with its row number, and no partial
 * file is returned. isHex is also used by PictureParser for its dot rows.
 */
#include "TextFileParser.h"

namespace {

// The literal is split so that a hex escape cannot swallow the following characters; "\x1b0b"
// would be read as a single escape.
const QString OpeningSequence = QStringLiteral("\x1b"
                                               "0b\x17");
const QString RowAttributePrefix = QStringLiteral("\x1d"
                                                  "40\x1a"
                                                  "1\x1c"
                                                  "Z");
constexpr QChar PictureMark(0x1F);
constexpr QChar Dle(0x10);
constexpr QChar Dc3(0x13);
constexpr qsizetype ColourLength = 6;

} // namespace

// Accepts both letter cases. An empty string passes, so callers check the length first.
bool TextFileParser::isHex(const QString &text)
{
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

TextFileParser::Result TextFileParser::parse(const QString &contents)
{
    if (!contents.startsWith(OpeningSequence))
        return {{}, QStringLiteral("text file does not begin with ESC \"0b\" 0x17")};
    const QString rest = contents.mid(OpeningSequence.size());
    if (rest.startsWith(PictureMark)) {
        TextFile file;
        file.kind = TextFile::Kind::Picture;
        // Everything after 0x1F is kept raw; only the leading "P" is checked.
        file.pictureCall = rest.mid(1);
        if (!file.pictureCall.startsWith(u'P'))
            return {{}, QStringLiteral("picture text file lacks \"P\" after 0x1F")};
        return {file, {}};
    }
    return parseRows(rest);
}

TextFileParser::Result TextFileParser::parseRows(const QString &rows)
{
    TextFile file;
    // Empty contents give a row-kind file with no rows. Splitting would instead give one empty
    // line, which fails the prefix check.
    if (rows.isEmpty())
        return {file, {}};
    // A trailing CR leaves an empty last line that fails the prefix check, so rows must be
    // separated by CR, not ended by it.
    const QStringList lines = rows.split(u'\r');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QString where = QStringLiteral("text file row %1: ").arg(i + 1);
        if (!line.startsWith(RowAttributePrefix))
            return {{}, where + QStringLiteral("missing row attribute prefix")};
        const QString colour = line.mid(RowAttributePrefix.size(), ColourLength);
        if (colour.size() != ColourLength || !isHex(colour))
            return {{}, where + QStringLiteral("colour \"%1\" is not six hex digits").arg(colour)};
        const QString call = line.mid(RowAttributePrefix.size() + ColourLength);
        // DLE plus one character at or above space calls that string file, so DLE "C" shows file
        // "C". A lone DC3 is the clock.
        if (call.size() == 2 && call.at(0) == Dle && call.at(1) >= QChar(0x20))
            file.rows.append({call.mid(1), colour});
        else if (call == QString(Dc3))
            file.rows.append({RowCall::Clock, colour});
        else
            return {{}, where + QStringLiteral("expected DLE and a label, or DC3")};
    }
    return {file, {}};
}
