#include "StripAccents.h"

#include <algorithm>
#include <array>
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

// The general rule: decomposed, a letter with diacritics is its base letter followed by non-spacing marks.
// Nothing when a character has no fit.
std::optional<QString> stripDecomposed(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const auto fit = asciiFit(c.unicode());
        if (!fit)
            return std::nullopt;
        stripped.append(QChar(*fit));
    }
    return stripped;
}

constexpr char16_t NoFit = 0xFFFF;

// The general rule applied once to each Latin-1 character. A Latin-1 text decomposes character by
// character, so stripping it through this table gives what the general rule gives, without normalising
// every name again.
const std::array<char16_t, 256> &latin1Fits()
{
    static const std::array<char16_t, 256> fits = [] {
        std::array<char16_t, 256> table{};
        for (char16_t c = 0; c < 256; ++c) {
            const std::optional<QString> fit = stripDecomposed(QString(QChar(c)));
            table[c] = fit && fit->size() == 1 ? fit->front().unicode() : NoFit;
        }
        return table;
    }();
    return fits;
}

} // namespace

QString StripAccents(const QString &text)
{
    if (text.contains(u'?'))
        return text;
    // The widest character decides: most names and titles are ASCII, with nothing to strip.
    const char16_t widest = text.isEmpty() ? 0 : std::max_element(text.cbegin(), text.cend())->unicode();
    if (widest < 0x80)
        return text;
    if (widest < 0x100) {
        const std::array<char16_t, 256> &fits = latin1Fits();
        QString stripped(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t fit = fits[text.at(i).unicode()];
            if (fit == NoFit)
                return text;
            stripped[i] = QChar(fit);
        }
        return stripped;
    }
    return stripDecomposed(text).value_or(text);
}
