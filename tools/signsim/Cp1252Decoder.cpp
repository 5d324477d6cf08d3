/*
 * Decodes bytes one to one into UTF-16: 0x80 to 0x9F are looked up in a 32-entry table, and every
 * other byte becomes the code point of the same value.
 */
#include "Cp1252Decoder.h"

#include <array>

namespace {

// 0x80-0x9F; the five unassigned bytes keep their C1 code points, as Windows decodes them.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar Cp1252Decoder::decode(char byte)
{
    // Read through unsigned char, so where char is signed 0xE9 stays 233 instead of -23.
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x80 && value <= 0x9F)
        return QChar(HighControlBlock[value - 0x80]);
    return QChar(value);
}

QString Cp1252Decoder::decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(decode(byte));
    return text;
}
