#include "ColumnConversion.h"

#include "base/LumenError.h"

#include <cmath>
#include <optional>

namespace {

[[noreturn]] void refuse(const QString &columnName, const QString &text, const QString &expected)
{
    //% "Cannot convert \"%1\" for column \"%2\" (%3)"
    throw LumenError(qtTrId("IDS_3175").arg(text, columnName, expected));
}

// Optional sign and ASCII digits only: no spaces, no hexadecimal, no group separators.
std::optional<int> decimalInteger(const QString &text)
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

std::optional<double> decimalNumber(const QString &text, const QLocale &locale)
{
    // QLocale skips surrounding spaces and reads "inf" and "nan": neither is a number on the board.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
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

QVariant listPlaceFromText(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (const auto value = decimalInteger(text))
        return *value;
    refuse(QStringLiteral("Place"), text, anInteger());
}

QVariant listScoreFromText(const QString &text)
{
    if (text.isEmpty())
        return {};
    static const QLocale c = rejectingGroups(QLocale::c());
    if (const auto value = decimalNumber(text, c))
        return *value;
    refuse(QStringLiteral("Score"), text, aDecimalNumber());
}

int listIntegerFromText(const QString &columnName, const QString &text)
{
    if (const auto value = decimalInteger(text))
        return *value;
    refuse(columnName, text, anInteger());
}

} // namespace ColumnConversion
