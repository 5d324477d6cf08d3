#pragma once

#include <QStringList>

class BoardRecord;
struct PageSettings;

// The four rows one event or station fills on the dual and 2-station circuit pages: the diver,
// then the dive announced (J1 is one space) or the awards of judges 1 to 5 with points and total.
namespace StationBlock {

// How wide the first award row is: the dual page runs it one character past the row,
// the circuit page keeps it to the row.
enum class AwardRow { PastTheRow, RowWide };

QStringList rows(const BoardRecord &station, const PageSettings &settings, AwardRow awardRow);

} // namespace StationBlock
