/*
 * Builds fixed-width sign rows. Padding helpers add spaces but never cut, the upper-case rule
 * applies only to the "5" font, and numbers are formatted with the regional decimal separator. The
 * upper-case rule takes ASCII characters from a per-thread table built for the current locale. It
 * asks the locale directly only for other characters and treats a surrogate pair as one character.
 */
#include "RowRules.h"

#include "PageSettings.h"

#include <array>
#include <optional>

namespace RowRules {

namespace {

// Only '.' is replaced; e.g. "8.50" becomes "8,50" under a locale whose decimal point is a comma.
QString withDecimalPoint(QString number, const QLocale &regional)
{
    return number.replace(QLatin1Char('.'), regional.decimalPoint());
}

// One character, or a surrogate pair, in upper case by the locale; kept when that changes its length.
QString upperCharacter(const QString &character, const QLocale &regional)
{
    const QString upper = regional.toUpper(character);
    return upper.size() == character.size() ? upper : character;
}

// The rule for each ASCII character, asked of the locale once rather than for every character of every row.
const std::array<QChar, 128> &asciiUpper(const QLocale &regional)
{
    struct Table
    {
        QLocale locale;
        std::array<QChar, 128> upper;
    };
    // Each thread keeps its own table, so no locking is needed. The table is rebuilt only when the
    // locale differs from the one it was built for.
    thread_local std::optional<Table> table;
    if (!table || table->locale != regional) {
        table = Table{regional, {}};
        for (char16_t c = 0; c < 128; ++c)
            table->upper[c] = upperCharacter(QString(QChar(c)), regional).front();
    }
    return table->upper;
}

} // namespace

QString spaces(int count)
{
    return count > 0 ? QString(count, QLatin1Char(' ')) : QString();
}

QString cut(const QString &text, int count)
{
    // QString::left() of a negative count would return the whole text.
    return count > 0 ? text.left(count) : QString();
}

QString blankRow(int width)
{
    return spaces(width);
}

QString leftRow(const QString &text, int width)
{
    // A text wider than the row gets no padding and keeps its length; e.g. 14 characters in a
    // 12-wide row stay 14.
    return text + spaces(width - text.size());
}

QString rightRow(const QString &text, int width)
{
    return spaces(width - text.size()) + text;
}

QString spreadRow(const QString &left, const QString &right, int width)
{
    // The gap is the width left after both texts; e.g. a left text of 5, a right text of 4 and
    // width 12 give 3 spaces. When the texts meet or overlap there is no gap and the row grows.
    return left + spaces(width - left.size() - right.size()) + right;
}

QString awardColumn(const QString &award)
{
    // A shorter award is padded to three characters; an award of three or more characters is kept
    // whole.
    return award + spaces(3 - award.size());
}

QString substituteHalf(const QString &text, const QString &half)
{
    QString result = text;
    return result.replace(QChar(0x00BD), half);
}

QString upperCaseRule(const QString &text, const QString &displayFont, const QLocale &regional)
{
    // With any other font the text comes back unchanged, lower case included.
    if (displayFont != QLatin1String("5"))
        return text;
    const std::array<QChar, 128> &ascii = asciiUpper(regional);
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // ASCII comes from the cached table; every other character is asked of the locale.
        if (text.at(i).unicode() < 128) {
            result += ascii[text.at(i).unicode()];
            continue;
        }
        // A high surrogate with another unit after it is cased together with that unit; a lone one
        // at the end is cased alone. i then skips the second unit.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        result += upperCharacter(text.mid(i, length), regional);
        i += length - 1;
    }
    return result;
}

QString upperCaseRule(const QString &text, const PageSettings &settings)
{
    return upperCaseRule(text, settings.DisplayFont, settings.regional);
}

QString shortName(const QString &firstName, const QString &surname, const PageSettings &settings)
{
    // Taking the initial, the '.' and DisplayCharacters − 2 of the surname fills the row exactly.
    // E.g. on 12 characters, "Ana" and "Abcdefghijklmno" give "A.ABCDEFGHIJ". An empty first name
    // gives a row one shorter.
    const QString name = firstName.left(1) + QLatin1Char('.') + cut(surname, settings.DisplayCharacters - 2);
    return upperCaseRule(name, settings);
}

QString fixed(double value, int width, int precision, const QLocale &regional)
{
    // rightJustified pads on the left and does not truncate; e.g. 123.456 with width 7 and
    // precision 2 gives " 123.46".
    const QString number = QString::asprintf("%.*f", precision, value);
    return withDecimalPoint(number, regional).rightJustified(width);
}

QString integer(int value, int width)
{
    return QString::number(value).rightJustified(width);
}

QString general(double value, const QLocale &regional)
{
    // %g keeps at most six significant digits and drops trailing zeros, so 3.0 gives "3" and 7.5
    // gives "7.5".
    return withDecimalPoint(QString::asprintf("%g", value), regional);
}

} // namespace RowRules
