#pragma once

#include "painting/PictureDots.h"

#include <QStringList>

// Draws a picture for a terminal, two dot rows per text line so that it keeps its proportions:
// half blocks in 24-bit colour, or a brightness ramp of plain characters.
class PicturePrinter
{
public:
    static QStringList lines(const PictureDots &dots, bool colour);

private:
    static QString colourLine(const PictureDots &dots, int row);
    static QString plainLine(const PictureDots &dots, int row);
};
