#pragma once

#include "sign/SignCommand.h"

#include <QColor>

// The dots of a picture as colours, one list per row; missing dots of a short row read as dark.
class PictureDots
{
public:
    explicit PictureDots(const Picture &picture);

    int width() const { return m_width; }
    int height() const { return static_cast<int>(m_rows.size()); }
    QRgb dot(int row, int column) const;

    static QRgb parseColour(QStringView hex); // "RRGGBB"; bad digits read as 0
    static int brightnessPercent(QRgb colour);

private:
    QList<QList<QRgb>> m_rows;
    int m_width = 0;
};
