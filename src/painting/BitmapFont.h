#pragma once

#include <QChar>
#include <array>

// A 5x7 dot font for drawing rows as the sign would, without needing a font system.
class BitmapFont
{
public:
    static constexpr int Width = 5;
    static constexpr int Height = 7;

    // One byte per column, left to right; bit 0 is the top dot.
    using Glyph = std::array<unsigned char, Width>;

    static Glyph glyph(QChar c);
    static bool isLit(const Glyph &glyph, int column, int row) { return (glyph[column] >> row) & 1; }
};
