/*
 * Builds the pieces of list-page rows: place marks, names split and abbreviated to fit, synchro
 * pair halves, score columns and padded rows. Widths come from the caller's DisplayCharacters, and
 * every cut goes through RowRules::cut.
 */
#include "ListRules.h"

#include "PageSettings.h"
#include "RowRules.h"

#include <cmath>
#include <limits>

namespace ListRules {

namespace {

constexpr QChar noBreakSpace(0x00A0);

} // namespace

QString placeText(const QVariant &place)
{
    // A null place gives empty text and so "-". A place that is not a number converts to 0 and
    // gives "0-".
    const QString text = place.isNull() ? QString() : QString::number(place.toInt());
    if (text.startsWith(QLatin1Char('-')))
        return text.mid(1) + QLatin1Char('+');
    return text + QLatin1Char('-');
}

NameParts splitName(const QString &name)
{
    const qsizetype mark = name.indexOf(noBreakSpace);
    if (mark >= 0)
        return {name.mid(mark + 1, 1), name.left(mark)};
    const qsizetype space = name.indexOf(QLatin1Char(' '));
    // When there is no space, mid(0) keeps the whole name as the surname: "Ann" gives "A" and
    // "Ann".
    return {name.left(1), name.mid(space + 1)};
}

QString abbreviation(const QString &prefix, const QString &name, int displayCharacters)
{
    const NameParts parts = splitName(name);
    // The 2 covers the initial and its point. A prefix of "10-" with width 12 leaves 7 characters
    // for the surname.
    return prefix + parts.initial + QLatin1Char('.')
        + RowRules::cut(parts.surname, displayCharacters - int(prefix.size()) - 2);
}

QString medalName(const QString &name, int displayCharacters)
{
    NameParts parts = splitName(name);
    if (!name.contains(noBreakSpace))
        parts.surname = before(parts.surname, QStringLiteral(" -"));
    return parts.initial + QLatin1Char('.') + RowRules::cut(parts.surname, displayCharacters - 2);
}

QString firstDiver(const QString &pair)
{
    return before(pair, QStringLiteral(" +"));
}

QString secondDiver(const QString &pair)
{
    // Without a "+" this starts at the second character, as the recorder's pairs always have one.
    return pair.mid(pair.indexOf(QLatin1Char('+')) + 2);
}

QString before(const QString &text, const QString &marker)
{
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? QString() : text.left(at);
}

QString scoreRow(double score, const PageSettings &settings)
{
    // A value out of float's range has no single-precision form; it is printed as it is.
    const bool fits = std::abs(score) <= std::numeric_limits<float>::max();
    const double single = fits ? double(float(score)) : score;
    return RowRules::spaces(settings.DisplayCharacters - 7) + RowRules::fixed(single, 7, 2, settings.regional);
}

QString asciiUpper(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return result;
}

QString titleRow(const QString &title, const PageSettings &settings)
{
    return RowRules::upperCaseRule(RowRules::cut(title, settings.DisplayCharacters), settings);
}

QString padToRow(const QString &row, const PageSettings &settings)
{
    return RowRules::leftRow(row, settings.DisplayCharacters);
}

QString padPastRow(const QString &row, const PageSettings &settings)
{
    return RowRules::leftRow(row, settings.DisplayCharacters + 1);
}

} // namespace ListRules
