/*
 * Fills the four rows for one station: the short name padded to the row, then either three rows
 * announcing the dive or three rows of judges' awards with points and total. J1 alone decides
 * which set is used, and awardRow changes only the width of the first award row.
 */
#include "StationBlock.h"

#include "PageSettings.h"
#include "RowRules.h"
#include "store/BoardRecord.h"

using namespace RowRules;

namespace StationBlock {

namespace {

// The height with 'M' (e.g. 3 gives "3M") against the round, then "PL start/divers" right-aligned,
// then the dive number and position against the tariff, shown to one decimal in four characters.
QStringList announced(const BoardRecord &r, const PageSettings &s)
{
    const int dc = s.DisplayCharacters;
    return {
        spreadRow(general(r.real(Col::Board), s.regional) + QLatin1Char('M'),
                  QLatin1String("TR ") + r.text(Col::ERound), dc),
        rightRow(QLatin1String("PL ") + r.text(Col::EStart) + QLatin1Char('/') + r.text(Col::NoOfDivers), dc),
        spreadRow(r.text(Col::DiveNo) + QLatin1Char(' ') + r.text(Col::Position),
                  fixed(r.real(Col::Tariff), 4, 1, s.regional), dc),
    };
}

// Judges share columns: 1 with 4, 2 with 5, and 3 alone. The points, 6 wide, end the second row
// and the total, 7 wide, ends the third.
QStringList scored(const BoardRecord &r, const PageSettings &s, AwardRow awardRow)
{
    const int dc = s.DisplayCharacters;
    const auto pair = [&](Col::Column first, Col::Column second) {
        return substituteHalf(awardColumn(r.text(first)) + r.text(second), s.Half);
    };
    const QString first = pair(Col::J1, Col::J4);
    const QString second = pair(Col::J2, Col::J5);
    const QString third = substituteHalf(r.text(Col::J3), s.Half);
    const QString points = fixed(r.real(Col::Points), 6, 2, s.regional);
    const QString total = fixed(r.real(Col::CumPoints), 7, 2, s.regional);
    // PastTheRow pads the first row one character beyond the width, e.g. to 13 on a 12-character
    // sign.
    return {
        awardRow == AwardRow::RowWide ? leftRow(first, dc) : first + spaces(dc - first.size() + 1),
        second + spaces(dc - second.size() - points.size()) + points,
        third + spaces(dc - third.size() - total.size()) + total,
    };
}

} // namespace

QStringList rows(const BoardRecord &station, const PageSettings &settings, AwardRow awardRow)
{
    const QString name = leftRow(shortName(station.text(Col::FirstNameA), station.text(Col::SurnameA), settings),
                                 settings.DisplayCharacters);
    // A single space in J1 marks a dive not yet scored; an empty J1 counts as scored.
    const bool beforeTheDive = station.text(Col::J1) == QLatin1String(" ");
    return QStringList{name} + (beforeTheDive ? announced(station, settings) : scored(station, settings, awardRow));
}

} // namespace StationBlock
