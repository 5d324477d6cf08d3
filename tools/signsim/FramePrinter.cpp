/*
 * Turns a SignState into terminal text: frame() joins a header line, built from the packet number,
 * a summary of the last commands, the selected text file and the clock, with body(), which gives a
 * note when the selected file is missing, the picture through PicturePrinter, or a ruled box of
 * the shown rows. Names and rows from the sign pass through visible(), so control characters print
 * as a middle dot instead of acting on the terminal. Colour escape codes are added only when the
 * printer was made with colour on.
 */
#include "FramePrinter.h"

#include "PicturePrinter.h"
#include "painting/PictureDots.h"

#include <algorithm>

namespace {

// The box is at least this wide, so short or empty rows still draw a readable frame.
constexpr qsizetype MinimumWidth = 12;

QString visible(QString text)
{
    // C0 controls below 0x20, DEL and the C1 block up to 0x9F become a middle dot; everything else
    // stays.
    for (QChar &c : text) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            c = QChar(0x00B7);
    }
    return text;
}

} // namespace

QString FramePrinter::summary(const QStringList &commandNames)
{
    // Ten string files in a row read as "GA..GJ".
    QStringList parts;
    // i starts a run and end grows while the name at i and the next one start with G; runs of
    // three or more print as first..last, shorter runs and other names one by one, so GA GB GC X
    // gives "GA..GC X" and GA GB gives "GA GB".
    for (qsizetype i = 0; i < commandNames.size();) {
        qsizetype end = i;
        while (commandNames.at(i).startsWith(u'G') && end + 1 < commandNames.size()
               && commandNames.at(end + 1).startsWith(u'G'))
            ++end;
        parts.append(end - i >= 2 ? commandNames.at(i) + QStringLiteral("..") + commandNames.at(end)
                                  : QStringList(commandNames.mid(i, end - i + 1)).join(u' '));
        i = end + 1;
    }
    // An empty list still yields text, so the header never has a blank command field.
    return parts.isEmpty() ? QStringLiteral("(no commands)") : visible(parts.join(u' '));
}

QString FramePrinter::frame(int packetNumber, const SignState &state, const QTime &now) const
{
    return (QStringList{header(packetNumber, state, now)} + body(state, now)).join(u'\n') + u'\n';
}

QString FramePrinter::header(int packetNumber, const SignState &state, const QTime &now) const
{
    return QStringLiteral("#%1 %2 | text file %3 at %4")
        .arg(packetNumber)
        .arg(summary(state.lastCommands()), visible(state.selected()), state.clock().text(now));
}

QStringList FramePrinter::body(const SignState &state, const QTime &now) const
{
    const TextFile *file = state.shownTextFile();
    if (!file)
        return {QStringLiteral("    (text file %1 is not in memory: the sign is dark)").arg(visible(state.selected()))};
    if (file->kind == TextFile::Kind::Picture)
        return pictureLines(state, *file);
    return rowLines(state, *file, now);
}

// A picture counts as lit whatever its dots; only text rows are checked, and trimmed() makes rows
// of spaces blank.
bool FramePrinter::isBlank(const SignState &state, const QTime &now)
{
    const TextFile *file = state.shownTextFile();
    if (!file)
        return true;
    if (file->kind == TextFile::Kind::Picture)
        return false;
    const QStringList rows = state.shownRows(now);
    return std::all_of(rows.begin(), rows.end(), [](const QString &row) { return row.trimmed().isEmpty(); });
}

QStringList FramePrinter::rowLines(const SignState &state, const TextFile &file, const QTime &now) const
{
    const QStringList rows = state.shownRows(now);
    // The width is the longest shown row, at least 12: rows of 5 and 20 characters give a box 20
    // wide, with every row padded to it.
    qsizetype width = MinimumWidth;
    for (const QString &row : rows)
        width = std::max(width, row.size());
    const QString rule = QStringLiteral("    +") + QString(width, u'-') + u'+';
    QStringList lines{rule};
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Rows are matched by index to the file's row calls, so this relies on shownRows() giving
        // no more rows than file.rows holds.
        const RowCall &call = file.rows.at(i);
        const QString label = call.show == RowCall::Clock ? QStringLiteral("clk") : visible(call.show);
        const int percent = PictureDots::brightnessPercent(PictureDots::parseColour(call.colour));
        // A line reads label, edge, padded row, edge, colour and brightness, e.g. "  1 |TEXT
        // | <colour>  50%"; padding happens before paint(), so escape codes never count toward the
        // width.
        lines.append(label.rightJustified(3) + QStringLiteral(" |")
                     + paint(visible(rows.at(i)).leftJustified(width), call.colour) + QStringLiteral("| ") + call.colour
                     + QStringLiteral(" %1%").arg(percent, 3));
    }
    lines.append(rule);
    return lines;
}

QStringList FramePrinter::pictureLines(const SignState &state, const TextFile &file) const
{
    // A picture text file can be selected before any picture is loaded; a note then stands in for
    // the dots.
    if (!state.picture())
        return {QStringLiteral("    (picture text file %1, but no picture in memory)").arg(visible(file.pictureCall))};
    const Picture &picture = *state.picture();
    QStringList lines;
    for (const QString &line : PicturePrinter::lines(PictureDots(picture), m_colour))
        lines.append(QStringLiteral("    ") + line);
    lines.append(QStringLiteral("    picture %1: %2 rows of %3 dots, called by %4")
                     .arg(visible(picture.name), QString::number(picture.rows.size()), QString::number(picture.width),
                          visible(file.pictureCall)));
    return lines;
}

QString FramePrinter::paint(const QString &text, const QString &colour) const
{
    if (!m_colour)
        return text;
    const QRgb rgb = PictureDots::parseColour(colour);
    // Black background, the row's colour as 24-bit foreground, then a reset so the next box edge
    // prints uncoloured.
    return QStringLiteral("\x1b[48;2;0;0;0m\x1b[38;2;%1;%2;%3m%4\x1b[0m")
        .arg(qRed(rgb))
        .arg(qGreen(rgb))
        .arg(qBlue(rgb))
        .arg(text);
}
