#include "ColumnConversion.h"

#include "base/LumenError.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

[[noreturn]] void refuse(const QString &columnName, QStringView text, const QString &expected)
{
    //% "Cannot convert \"%1\" for column \"%2\" (%3)"
    throw LumenError(qtTrId("IDS_3175").arg(text.toString(), columnName, expected));
}

// Optional sign and ASCII digits only: no spaces, no hexadecimal, no group separators.
std::optional<int> decimalInteger(QStringView text)
{
    qsizetype i = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    if (i == text.size())
        return std::nullopt;
    for (; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10); // refuses values beyond 32 bits
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Without this, German would read "3.4" as 34.
QLocale rejectingGroups(QLocale locale)
{
    if (!(locale.numberOptions() & QLocale::RejectGroupSeparator))
        locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

std::optional<double> decimalNumber(QStringView text, const QLocale &locale)
{
    // QLocale skips surrounding spaces and reads "inf" and "nan": neither is a number on the board.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Scores as recorders write them, "-123.45": read directly, as QLocale would read them (both round
// correctly), without its cost per row. Anything else is left to QLocale.
std::optional<double> plainDecimal(QStringView text)
{
    char ascii[24];
    const qsizetype size = text.size();
    if (size == 0 || size > qsizetype(sizeof ascii))
        return std::nullopt;
    qsizetype point = -1;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        const bool digit = c >= u'0' && c <= u'9';
        const bool sign = c == u'-' && i == 0;
        if (c == u'.' && point < 0)
            point = i;
        else if (!digit && !sign)
            return std::nullopt;
        ascii[i] = char(c);
    }
    // Digits on both sides of the point: "5." and ".5" are QLocale's to judge.
    const qsizetype firstDigit = ascii[0] == '-' ? 1 : 0;
    if (point == firstDigit || point == size - 1 || firstDigit == size)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii, ascii + size, value);
    return error == std::errc() && end == ascii + size ? std::optional<double>(value) : std::nullopt;
}

std::optional<bool> booleanPrefix(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (QStringLiteral("True").startsWith(text, Qt::CaseInsensitive))
        return true;
    if (QStringLiteral("False").startsWith(text, Qt::CaseInsensitive))
        return false;
    return std::nullopt;
}

// What a column expects, named in the refusal.
QString anInteger()
{
    //% "an integer"
    return qtTrId("IDS_3176");
}

QString aDecimalNumber()
{
    //% "a decimal number"
    return qtTrId("IDS_3177");
}

QString trueOrFalse()
{
    //% "True or False"
    return qtTrId("IDS_3178");
}

} // namespace

namespace ColumnConversion {

QVariant columnFromText(Col::Column column, const QString &text, const QLocale &regional)
{
    if (text.isEmpty())
        return {};
    const ColumnInfo &info = columnInfo(column);
    const auto name = [&info] { return QString::fromLatin1(info.name); }; // only a refusal names it
    switch (info.type) {
    case ColumnType::Integer:
        if (const auto value = decimalInteger(text))
            return *value;
        refuse(name(), text, anInteger());
    case ColumnType::Float:
        if (const auto value = decimalNumber(text, rejectingGroups(regional)))
            return *value;
        refuse(name(), text, aDecimalNumber());
    case ColumnType::Boolean:
        if (const auto value = booleanPrefix(text))
            return *value;
        refuse(name(), text, trueOrFalse());
    case ColumnType::Text:
        break;
    }
    return text;
}

QVariant listPlaceFromText(QStringView text)
{
    if (text.isEmpty())
        return {};
    if (const auto value = decimalInteger(text))
        return *value;
    refuse(QStringLiteral("Place"), text, anInteger());
}

QVariant listScoreFromText(QStringView text)
{
    if (text.isEmpty())
        return {};
    if (const auto value = plainDecimal(text))
        return *value;
    static const QLocale c = rejectingGroups(QLocale::c());
    if (const auto value = decimalNumber(text, c))
        return *value;
    refuse(QStringLiteral("Score"), text, aDecimalNumber());
}

int listIntegerFromText(const QString &columnName, QStringView text)
{
    if (const auto value = decimalInteger(text))
        return *value;
    refuse(columnName, text, anInteger());
}

} // namespace ColumnConversion
