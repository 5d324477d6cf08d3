#include "StripAccents.h"

#include <algorithm>
#include <optional>

namespace {

struct BestFit
{
    char16_t from;
    char16_t to;
};

// Letters whose stroke or dot is part of the letter, so decomposition leaves them whole.
constexpr BestFit strokeLetters[] = {
    {u'Ł', u'L'}, {u'ł', u'l'}, {u'Ø', u'O'}, {u'ø', u'o'}, {u'Đ', u'D'},
    {u'đ', u'd'}, {u'ı', u'i'}, {u'Ħ', u'H'}, {u'ħ', u'h'},
};

std::optional<char16_t> asciiFit(char16_t c)
{
    // The no-break space parts surname and first name in list names: it must survive.
    if (c < 0x80 || c == 0xA0)
        return c;
    for (const BestFit &fit : strokeLetters) {
        if (fit.from == c)
            return fit.to;
    }
    if (c >= 0xFF01 && c <= 0xFF5E) // full-width forms of "!" to "~"
        return char16_t(c - 0xFF01 + 0x21);
    return std::nullopt;
}

} // namespace

QString StripAccents(const QString &text)
{
    if (text.contains(u'?'))
        return text;
    // Most names and titles: nothing to strip.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    // Decomposed, a letter with diacritics is its base letter followed by non-spacing marks.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const auto fit = asciiFit(c.unicode());
        if (!fit)
            return text;
        stripped.append(QChar(*fit));
    }
    return stripped;
}
