/*
 * Reads a record's column values with fixed fallbacks. A null value reads as empty text, and
 * booleans read as "True" or "False". The number and boolean readers use QVariant's conversions,
 * which give 0 or false for a null value.
 */
#include "BoardRecord.h"

QString BoardRecord::text(Col::Column column) const
{
    const QVariant &v = m_values.at(column);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

int BoardRecord::integer(Col::Column column) const
{
    return m_values.at(column).toInt();
}

double BoardRecord::real(Col::Column column) const
{
    return m_values.at(column).toDouble();
}

bool BoardRecord::boolean(Col::Column column) const
{
    return m_values.at(column).toBool();
}
