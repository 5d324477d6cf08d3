#include "DiveRecord.h"

#include "RowRules.h"
#include "store/BoardTables.h"

namespace DiveRecord {

std::optional<BoardRecord> single(const BoardTables &tables, BoardTable table)
{
    if (tables.recordCount(table) != 1)
        return std::nullopt;
    return tables.record(table);
}

QString diveNumber(const BoardRecord &record)
{
    const QString text = record.text(Col::DiveNo);
    bool whole = false;
    const int number = text.toInt(&whole, 10);
    return whole ? RowRules::integer(number, 4) : text.rightJustified(4);
}

} // namespace DiveRecord
