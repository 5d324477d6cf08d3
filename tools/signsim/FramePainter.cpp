#include "FramePainter.h"

#include "AtomicFile.h"
#include "BitmapFont.h"
#include "PictureDots.h"

#include <QBuffer>
#include <algorithm>

namespace {

constexpr int TextDot = 4; // pixels per dot of a text row
constexpr int PictureDot = 8; // pixels per dot of the picture
constexpr int CellWidth = BitmapFont::Width + 1;
constexpr int CellHeight = BitmapFont::Height + 1;
constexpr int MinimumCharacters = 12;
constexpr int MinimumRows = 10;
constexpr int PngQuality = 80; // light compression: a frame is written after every packet
const QRgb DarkDot = qRgb(0x1A, 0x1A, 0x1A);
const QRgb Background = qRgb(0, 0, 0);

// One LED: a square with a pixel of dark gap on the right and below.
void drawDot(QImage &image, int x, int y, int size, QRgb colour)
{
    for (int row = 0; row < size - 1; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y * size + row));
        std::fill(line + x * size, line + x * size + size - 1, colour);
    }
}

} // namespace

QImage FramePainter::paint(const SignState &state, const QTime &now)
{
    const TextFile *file = state.shownTextFile();
    if (file && file->kind == TextFile::Kind::Picture && state.picture())
        return paintPicture(*state.picture());
    return paintRows(state.shownRows(now), state.rowColours());
}

QImage FramePainter::paintRows(const QStringList &rows, const QStringList &colours)
{
    int characters = MinimumCharacters;
    for (const QString &row : rows)
        characters = std::max(characters, static_cast<int>(row.size()));
    const int rowCount = std::max(MinimumRows, static_cast<int>(rows.size()));
    const int dotsWide = characters * CellWidth + 1;
    const int dotsHigh = rowCount * CellHeight + 1;
    QImage image(dotsWide * TextDot, dotsHigh * TextDot, QImage::Format_RGB32);
    image.fill(Background);
    for (int y = 0; y < dotsHigh; ++y) {
        for (int x = 0; x < dotsWide; ++x)
            drawDot(image, x, y, TextDot, DarkDot);
    }
    for (int r = 0; r < rows.size(); ++r) {
        const QRgb colour = PictureDots::parseColour(colours.value(r));
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const BitmapFont::Glyph glyph = BitmapFont::glyph(rows.at(r).at(c));
            for (int gx = 0; gx < BitmapFont::Width; ++gx) {
                for (int gy = 0; gy < BitmapFont::Height; ++gy) {
                    if (BitmapFont::isLit(glyph, gx, gy))
                        drawDot(image, 1 + c * CellWidth + gx, 1 + r * CellHeight + gy, TextDot, colour);
                }
            }
        }
    }
    return image;
}

QImage FramePainter::paintPicture(const Picture &picture)
{
    const PictureDots dots(picture);
    QImage image(std::max(1, dots.width()) * PictureDot, std::max(1, dots.height()) * PictureDot, QImage::Format_RGB32);
    image.fill(Background);
    for (int y = 0; y < dots.height(); ++y) {
        for (int x = 0; x < dots.width(); ++x)
            drawDot(image, x, y, PictureDot, dots.dot(y, x));
    }
    return image;
}

bool FramePainter::save(const QString &path, const SignState &state, const QTime &now, QString *error)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!paint(state, now).save(&buffer, "PNG", PngQuality)) {
        *error = QStringLiteral("cannot encode the frame as PNG");
        return false;
    }
    return AtomicFile::write(path, png, error);
}
