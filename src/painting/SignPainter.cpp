/*
 * Renders the sign's current content as an image of LEDs. The constructor takes either the shown
 * picture's dots or the shown text rows with their colour codes, and sizes the grid of dots to fit
 * them. dotPixelsToFit() picks a whole-pixel scale for an area, and paint() draws every dot at
 * that scale through Leds.
 */
#include "SignPainter.h"

#include "BitmapFont.h"
#include "sign/SignState.h"

#include <QPainter>
#include <algorithm>

namespace {

// Each cell is a glyph plus one dot of gap; the grid adds one more dot on its left and top, which
// is why the size gets +1 and paint() offsets by 1.
constexpr int CellWidth = BitmapFont::Width + 1;
constexpr int CellHeight = BitmapFont::Height + 1;
const QRgb Unlit = qRgb(0x1A, 0x1A, 0x1A);
const QRgb Background = qRgb(0, 0, 0);
// The sign's LEDs are yellow; a row's colour code only dims them.
constexpr int Yellow[] = {255, 200, 0};

int trimmedLength(const QString &row)
{
    qsizetype length = row.size();
    // Trailing spaces do not widen the grid: a row padded to 20 characters that holds 12 letters
    // counts as 12.
    while (length > 0 && row.at(length - 1) == u' ')
        --length;
    return static_cast<int>(length);
}

// One LED: a square with a pixel of gap to the right and below once there is room for it, round once large.
class Leds
{
public:
    Leds(QImage &image, int dotPixels)
        : m_painter(&image)
        , m_pitch(dotPixels)
        , m_size(dotPixels > 2 ? dotPixels - 1 : dotPixels)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setRenderHint(QPainter::Antialiasing, dotPixels > 5);
    }

    void light(int x, int y, QRgb colour)
    {
        m_painter.setBrush(QColor(colour));
        const QRectF dot(x * m_pitch, y * m_pitch, m_size, m_size);
        // Above 5 pixels a dot is drawn round, matching the antialiasing turned on in the
        // constructor.
        if (m_pitch > 5)
            m_painter.drawEllipse(dot);
        else
            m_painter.fillRect(dot, QColor(colour));
    }

private:
    QPainter m_painter;
    int m_pitch;
    int m_size;
};

} // namespace

SignPainter::SignPainter(const SignState &state, const QTime &now, QSize minimumCells)
{
    const TextFile *file = state.shownTextFile();
    if (file && file->kind == TextFile::Kind::Picture && state.picture()) {
        m_picture.emplace(*state.picture());
        // A picture with no rows or no dots still gets a 1x1 grid, so paint() never makes an empty
        // image.
        m_dots = QSize(std::max(1, m_picture->width()), std::max(1, m_picture->height()));
        return;
    }
    m_rows = state.shownRows(now);
    m_colours = state.rowColours();
    int characters = std::max(1, minimumCells.width());
    for (const QString &row : m_rows)
        characters = std::max(characters, trimmedLength(row));
    // The grid never falls below minimumCells: 2 rows shown with a minimum of 4 give 4 * 8 + 1 =
    // 33 dots high.
    const int rows = std::max({1, minimumCells.height(), static_cast<int>(m_rows.size())});
    m_dots = QSize(characters * CellWidth + 1, rows * CellHeight + 1);
}

int SignPainter::dotPixelsToFit(QSize area) const
{
    // Whole pixels per dot only, and never below 1: a 400x200 area for 121x33 dots gives min(3, 6)
    // = 3.
    return std::max(1, std::min(area.width() / m_dots.width(), area.height() / m_dots.height()));
}

QRgb SignPainter::rowColour(const QString &code)
{
    // A missing or unreadable code leaves the row at full brightness.
    bool ok = false;
    const uint value = code.size() == 6 ? code.toUInt(&ok, 16) : 0;
    const int level = ok ? std::max({(value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF}) : 255;
    // Maps the code's brightest channel onto a scale from a quarter to full: level 0 gives red
    // (255 * 255 + 510) / 1020 = 64, and level 255 gives 255.
    const auto dimmed = [level](int channel) { return (channel * (255 + 3 * level) + 510) / 1020; };
    return qRgb(dimmed(Yellow[0]), dimmed(Yellow[1]), dimmed(Yellow[2]));
}

QImage SignPainter::paint(int dotPixels) const
{
    dotPixels = std::max(1, dotPixels);
    // The image is the dot grid scaled by the pitch, and it is opaque; everything outside the dots
    // stays background black.
    QImage image(m_dots * dotPixels, QImage::Format_RGB32);
    image.fill(Background);
    Leds leds(image, dotPixels);
    if (m_picture) {
        for (int y = 0; y < m_picture->height(); ++y) {
            for (int x = 0; x < m_picture->width(); ++x)
                leds.light(x, y, m_picture->dot(y, x));
        }
        return image;
    }
    // Every dot is first painted unlit, so the dark grid shows, and lit dots are then painted over
    // it.
    for (int y = 0; y < m_dots.height(); ++y) {
        for (int x = 0; x < m_dots.width(); ++x)
            leds.light(x, y, Unlit);
    }
    for (int r = 0; r < m_rows.size(); ++r) {
        // A row without a colour code gets an empty string from value(), which rowColour() reads
        // as full brightness.
        const QRgb colour = rowColour(m_colours.value(r));
        const QString &row = m_rows.at(r);
        for (int c = 0; c < row.size(); ++c) {
            const BitmapFont::Glyph glyph = BitmapFont::glyph(row.at(c));
            for (int gx = 0; gx < BitmapFont::Width; ++gx) {
                for (int gy = 0; gy < BitmapFont::Height; ++gy) {
                    if (BitmapFont::isLit(glyph, gx, gy))
                        leds.light(1 + c * CellWidth + gx, 1 + r * CellHeight + gy, colour);
                }
            }
        }
    }
    return image;
}
