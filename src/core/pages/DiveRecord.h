#pragma once

#include "store/BoardRecord.h"

#include <QString>
#include <optional>

class BoardTables;
enum class BoardTable;

// Reading the dive tables for the pages that show one record per table.
namespace DiveRecord {

// The table's record when it holds exactly one; an empty table or several records give nothing.
std::optional<BoardRecord> single(const BoardTables &tables, BoardTable table);

// Whether a circuit page shows a station's record: a dive of the event on the board (its "ShortTitle" is
// ScoreB's, the title the page stands under) with a diver named. A record left by an earlier event, or a
// recorder's record of a station that has no dive yet, shows as an empty station.
bool isStationDive(const BoardRecord &station, const BoardRecord &ScoreB);
// The station table's record when it holds exactly one that isStationDive.
std::optional<BoardRecord> station(const BoardTables &tables, BoardTable table, const BoardRecord &ScoreB);

// "%4d" of DiveNo. A number that is not whole (or none at all) is shown as it was entered,
// right-aligned in the same four characters, so a stray entry never stops the page.
QString diveNumber(const BoardRecord &record);

} // namespace DiveRecord
