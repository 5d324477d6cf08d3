/*
 * Turns a dot picture into terminal text, one line for every two dot rows: coloured half-block
 * characters, or one ramp character per column chosen by brightness.
 */
#include "PicturePrinter.h"

namespace {

// Ten characters from darkest to brightest; plainLine scales a level of 0 to 255 onto indexes 0 to
// 9, so 128 gives 128 * 9 / 255 = 4, the "=".
const QString Ramp = QStringLiteral(" .:-=+*#%@");

QString ansiColour(int layer, QRgb colour)
{
    return QStringLiteral("\x1b[%1;2;%2;%3;%4m").arg(layer).arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

int luminance(QRgb colour)
{
    // Weighted sum in thousandths, giving 0 to 255: white gives 255, pure blue 114 * 255 / 1000 =
    // 29.
    return (qRed(colour) * 299 + qGreen(colour) * 587 + qBlue(colour) * 114) / 1000;
}

} // namespace

QStringList PicturePrinter::lines(const PictureDots &dots, bool colour)
{
    QStringList lines;
    for (int row = 0; row < dots.height(); row += 2)
        lines.append(colour ? colourLine(dots, row) : plainLine(dots, row));
    return lines;
}

QString PicturePrinter::colourLine(const PictureDots &dots, int row)
{
    QString line;
    for (int column = 0; column < dots.width(); ++column) {
        // Upper half block: foreground is the upper dot, background the lower one.
        line += ansiColour(38, dots.dot(row, column)) + ansiColour(48, dots.dot(row + 1, column)) + QChar(0x2580);
    }
    // Resets the colours so that they do not carry over into later output.
    return line + QStringLiteral("\x1b[0m");
}

QString PicturePrinter::plainLine(const PictureDots &dots, int row)
{
    QString line;
    for (int column = 0; column < dots.width(); ++column) {
        const int level = (luminance(dots.dot(row, column)) + luminance(dots.dot(row + 1, column))) / 2;
        line += Ramp.at(level * (Ramp.size() - 1) / 255);
    }
    return line;
}
