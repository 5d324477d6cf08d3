/*
 * Splits picture-command data into a Picture: a fixed-width header with the name, the height and
 * the width, then the rows of hex dots. Hard faults return an error and an empty picture: a short
 * header, a size that is not digits, or a row that is not whole RRGGBB hex dots. Blank lines, rows
 * of the wrong width and a row count that differs from the header are only recorded as notes, and
 * the picture is still returned.
 */
#include "PictureParser.h"

#include "TextFileParser.h"

namespace {

constexpr qsizetype NameLength = 9;
constexpr qsizetype SizeLength = 4;
constexpr qsizetype DotLength = 6;

// Returns -1 for any character that is not an ASCII digit; isDigit alone would also pass digits
// from other scripts. parse checks the length first, so each field here has four characters.
int decimalField(const QString &field)
{
    for (const QChar c : field) {
        if (!c.isDigit() || c.unicode() > 0x7F)
            return -1;
    }
    return field.toInt();
}

} // namespace

PictureParser::Result PictureParser::parse(const QString &data)
{
    Result result;
    if (data.size() < NameLength + 2 * SizeLength)
        return {{}, QStringLiteral("picture header shorter than name, rows and dots"), {}};
    Picture &picture = result.picture;
    picture.name = data.left(NameLength);
    picture.height = decimalField(data.mid(NameLength, SizeLength));
    picture.width = decimalField(data.mid(NameLength + SizeLength, SizeLength));
    if (picture.height < 0 || picture.width < 0)
        return {{}, QStringLiteral("picture size is not two 4-digit numbers"), {}};

    QString body = data.mid(NameLength + 2 * SizeLength);
    // A logo file copied with LF or CR LF line ends still reads as the same rows.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    if (!body.isEmpty() && !body.endsWith(u'\r'))
        result.notes.append(QStringLiteral("last picture line is not ended by CR"));
    // An empty body gives no rows, rather than one empty line that would be counted as skipped.
    const QStringList lines = body.isEmpty() ? QStringList() : body.split(u'\r');
    int skipped = 0;
    int wrongWidth = 0;
    for (const QString &line : lines) {
        if (line.isEmpty()) {
            ++skipped;
            continue;
        }
        // Each dot is six hex characters, so a 12-character line is two dots and a 13-character
        // line fails here.
        if (line.size() % DotLength != 0 || !TextFileParser::isHex(line))
            return {{}, QStringLiteral("picture row %1 is not RRGGBB hex dots").arg(picture.rows.size() + 1), {}};
        if (line.size() / DotLength != picture.width)
            ++wrongWidth;
        picture.rows.append(line);
    }
    // A trailing CR makes split yield one empty last element, which the loop counted. For
    // "AAAAAA\rBBBBBB\r" the split gives three parts, so skipped goes from 1 back to 0.
    if (body.endsWith(u'\r'))
        --skipped; // the split after the last CR
    if (skipped > 0)
        result.notes.append(QStringLiteral("%1 empty picture line(s) skipped").arg(skipped));
    if (wrongWidth > 0)
        result.notes.append(QStringLiteral("%1 picture row(s) not %2 dots wide").arg(wrongWidth).arg(picture.width));
    // Only a note: a picture whose row count differs from the header is still returned and
    // applied.
    if (picture.rows.size() != picture.height)
        result.notes.append(
            QStringLiteral("picture has %1 rows, header says %2").arg(picture.rows.size()).arg(picture.height));
    return result;
}
