/*
 * Takes the single record from a dive table and decides whether a station's record belongs to the
 * event on the board. station combines both tests, and diveNumber formats the dive number for a
 * four-character column.
 */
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

bool isStationDive(const BoardRecord &station, const BoardRecord &ScoreB)
{
    // Each name part is trimmed first, so a record whose names are only spaces does not count as a
    // dive.
    const bool named
        = !station.text(Col::FirstNameA).trimmed().isEmpty() || !station.text(Col::SurnameA).trimmed().isEmpty();
    return named && station.text(Col::ShortTitle) == ScoreB.text(Col::ShortTitle);
}

std::optional<BoardRecord> station(const BoardTables &tables, BoardTable table, const BoardRecord &ScoreB)
{
    std::optional<BoardRecord> record = single(tables, table);
    if (record && !isStationDive(*record, ScoreB))
        record.reset();
    return record;
}

QString diveNumber(const BoardRecord &record)
{
    const QString text = record.text(Col::DiveNo);
    bool whole = false;
    const int number = text.toInt(&whole, 10);
    return whole ? RowRules::integer(number, 4) : text.rightJustified(4);
}

} // namespace DiveRecord
