#include "Cp1252.h"

#include <QString>

namespace {

// Code points of bytes 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t upperControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

struct BestFit
{
    char16_t from;
    char to;
};

// Letters whose stroke or dot is not a combining mark, so decomposition leaves them whole.
constexpr BestFit strokeLetters[] = {
    {0x0110, 'D'}, {0x0111, 'd'}, {0x0126, 'H'}, {0x0127, 'h'}, {0x0131, 'i'},
    {0x0141, 'L'}, {0x0142, 'l'}, {0x0166, 'T'}, {0x0167, 't'}, {0x0180, 'b'},
    {0x0197, 'I'}, {0x01B5, 'Z'}, {0x01B6, 'z'}, {0x01E4, 'G'}, {0x01E5, 'g'},
};

int directByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (upperControls[i] == c)
            return 0x80 + i;
    }
    // The undefined bytes round-trip as themselves.
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        return c;
    return -1;
}

char bestFit(char16_t c)
{
    for (const BestFit &fit : strokeLetters) {
        if (fit.from == c)
            return fit.to;
    }
    if (c >= 0xFF01 && c <= 0xFF5E) // full-width forms of ASCII
        return char(c - 0xFF01 + 0x21);
    const QString decomposed = QString(QChar(c)).normalized(QString::NormalizationForm_D);
    if (!decomposed.isEmpty() && decomposed.at(0).unicode() < 0x80 && decomposed.at(0).isLetter())
        return char(decomposed.at(0).unicode());
    return '?';
}

} // namespace

QByteArray toCp1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i; // one character outside the basic plane, one "?"
            bytes += '?';
            continue;
        }
        const int direct = directByte(c);
        bytes += direct >= 0 ? char(direct) : bestFit(c);
    }
    return bytes;
}

QString fromCp1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        const char16_t mapped = value >= 0x80 && value <= 0x9F ? upperControls[value - 0x80] : 0;
        text.append(QChar(mapped ? mapped : char16_t(value)));
    }
    return text;
}
