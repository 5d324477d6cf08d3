/*
 * Parses a picture's rows of six-digit hex colours into one list of RGB dots per row, and keeps
 * the widest row as the width. dot() and parseColour() read anything that is out of range or
 * malformed as black.
 */
#include "PictureDots.h"

#include <algorithm>

namespace {

constexpr qsizetype DotLength = 6;

} // namespace

PictureDots::PictureDots(const Picture &picture)
{
    for (const QString &line : picture.rows) {
        QList<QRgb> dots;
        // A tail too short for a whole dot is dropped: a 15-character row gives two dots.
        for (qsizetype i = 0; i + DotLength <= line.size(); i += DotLength)
            dots.append(parseColour(QStringView(line).mid(i, DotLength)));
        m_width = std::max(m_width, static_cast<int>(dots.size()));
        m_rows.append(dots);
    }
}

QRgb PictureDots::dot(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).size())
        return qRgb(0, 0, 0);
    return m_rows.at(row).at(column);
}

QRgb PictureDots::parseColour(QStringView hex)
{
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    return ok && hex.size() == DotLength ? qRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)
                                         : qRgb(0, 0, 0);
}

int PictureDots::brightnessPercent(QRgb colour)
{
    const int brightest = std::max({qRed(colour), qGreen(colour), qBlue(colour)});
    // Rounds to the nearest percent: 128 gives (12800 + 127) / 255 = 50.
    return (brightest * 100 + 127) / 255;
}
