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

// "%4d" of DiveNo. A number that is not whole (or none at all) is shown as it was entered,
// right-aligned in the same four characters, so a stray entry never stops the page.
QString diveNumber(const BoardRecord &record);

} // namespace DiveRecord
