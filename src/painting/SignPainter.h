#pragma once

#include "PictureDots.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <optional>

class SignState;
class QTime;

// What the sign shows, drawn as its LEDs: rows in the 5x7 dot font, yellow at each row's brightness, on a
// grid of unlit dots; or the picture, dot for dot. The board is at least `minimumCells` characters by rows
// and widens for a row that runs past it, as the live view lays it out.
class SignPainter
{
public:
    static constexpr QSize DefaultCells{12, 10};

    SignPainter(const SignState &state, const QTime &now, QSize minimumCells = DefaultCells);

    bool showsPicture() const { return m_picture.has_value(); }
    // The board's size in dots.
    QSize dots() const { return m_dots; }
    // The largest dot, in pixels, with which the board fits into the area; at least 1.
    int dotPixelsToFit(QSize area) const;
    QImage paint(int dotPixels) const;

    static QRgb rowColour(const QString &code);

private:
    QStringList m_rows;
    QStringList m_colours;
    std::optional<PictureDots> m_picture;
    QSize m_dots;
};
