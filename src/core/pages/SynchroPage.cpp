/*
 * Composes the synchro dive page from one ScoreB record: both divers' short names, then eight
 * rows, ten in all. The eight rows either announce the dive or list execution and synchronisation
 * awards with points and total. composePage composes only when DiveRecord::single yields a record,
 * and otherwise returns no page.
 */
#include "SynchroPage.h"

#include "DiveRecord.h"
#include "RowRules.h"
#include "store/BoardTables.h"

using namespace RowRules;

namespace {

// Right-aligned rows: the dive number and position in upper case, the height with 'M', the tariff
// to one decimal, three blank rows, then the running total.
QStringList announced(const BoardRecord &r, const PageSettings &s)
{
    const int dc = s.DisplayCharacters;
    const QString dive = DiveRecord::diveNumber(r) + QLatin1Char(' ') + r.text(Col::Position);
    return {
        blankRow(dc),
        upperCaseRule(rightRow(dive, dc), s),
        rightRow(general(r.real(Col::Board), s.regional) + QLatin1Char('M'), dc),
        rightRow(fixed(r.real(Col::Tariff), 3, 1, s.regional), dc),
        blankRow(dc),
        blankRow(dc),
        blankRow(dc),
        // Unlike the individual page, a zero total is shown.
        rightRow(fixed(r.real(Col::CumPoints), 6, 2, s.regional), dc),
    };
}

QStringList scored(const BoardRecord &r, const PageSettings &s)
{
    const int dc = s.DisplayCharacters;
    // Execution award in the first three characters, synchronisation award right after it.
    const auto pair = [&](Col::Column execution, Col::Column synchronisation) {
        return awardColumn(r.text(execution)) + r.text(synchronisation);
    };
    // Each award row is padded one character past the row width, e.g. to 13 on a 12-character
    // sign.
    const auto awardRow = [&](Col::Column execution, Col::Column synchronisation) {
        const QString awards = pair(execution, synchronisation);
        return substituteHalf(awards + spaces(dc - awards.size() + 1), s.Half);
    };
    const QString fourth = pair(Col::J4, Col::J10);
    const QString points = fixed(r.real(Col::Points), 6, 2, s.regional);
    const QString fifth = pair(Col::J5, Col::J11);
    const QString total = fixed(r.real(Col::CumPoints), 7, 2, s.regional);
    // Judges 1 to 6 give execution and 7 to 11 synchronisation. The rows pair 1/7, 2/8, 3/9, then
    // 4/10 with the points and 5/11, and judge 6 stands alone with the total. "TE SY" plus dc − 4
    // spaces is also dc + 1 wide, like the award rows.
    return {
        blankRow(dc),
        QLatin1String("TE SY") + spaces(dc - 4),
        awardRow(Col::J1, Col::J7),
        awardRow(Col::J2, Col::J8),
        awardRow(Col::J3, Col::J9),
        substituteHalf(fourth + spaces(dc - fourth.size() - points.size()) + points, s.Half),
        substituteHalf(fifth + spaces(dc - fifth.size()), s.Half),
        substituteHalf(awardColumn(r.text(Col::J6)) + spaces(dc - 3 - total.size()) + total, s.Half),
    };
}

} // namespace

SynchroPage::SynchroPage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Synchro, environment, parent)
{
}

QString SynchroPage::caption() const
{
    //% "Synchro Events"
    return qtTrId("board_synchro");
}

Page SynchroPage::compose(const BoardRecord &ScoreB, const PageSettings &settings)
{
    const int dc = settings.DisplayCharacters;
    const QStringList divers{
        leftRow(shortName(ScoreB.text(Col::FirstNameA), ScoreB.text(Col::SurnameA), settings), dc),
        leftRow(shortName(ScoreB.text(Col::FirstNameB), ScoreB.text(Col::SurnameB), settings), dc),
    };
    // A single space in J1 means the dive is still to come; anything else, empty included, shows
    // the awards.
    const bool beforeTheDive = ScoreB.text(Col::J1) == QLatin1String(" ");
    return Page{QStringLiteral("## Write synchro dive data .."),
                divers + (beforeTheDive ? announced(ScoreB, settings) : scored(ScoreB, settings))};
}

std::optional<Page> SynchroPage::composePage()
{
    // Without a single record no page is composed.
    const std::optional<BoardRecord> ScoreB = DiveRecord::single(tables(), BoardTable::ScoreB);
    if (!ScoreB)
        return std::nullopt;
    return compose(*ScoreB, settings());
}
