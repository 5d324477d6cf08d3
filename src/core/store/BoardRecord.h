#pragma once

#include "Columns.h"

#include <QVariant>
#include <QVector>

// One row of ScoreB, S1, S2 or S3. A null value is an empty column.
class BoardRecord
{
public:
    BoardRecord()
        : m_values(Col::Count)
    {
    }

    QVariant value(Col::Column column) const { return m_values.at(column); }
    void setValue(Col::Column column, const QVariant &value) { m_values[column] = value; }
    bool isNull(Col::Column column) const { return m_values.at(column).isNull(); }

    // Reading rules shared by the pages: an empty column reads as "", 0 or false.
    QString text(Col::Column column) const;
    int integer(Col::Column column) const;
    double real(Col::Column column) const;
    bool boolean(Col::Column column) const;

    const QVector<QVariant> &values() const { return m_values; }

private:
    QVector<QVariant> m_values;
};
