/*
 * Composes the two-station circuit page from the board tables. A ScoreB record must be found
 * first. Stations S3 and S2 are then looked up against it, and each fills one half of the page.
 */
#include "Circuit2Page.h"

#include "DiveRecord.h"
#include "RowRules.h"
#include "StationBlock.h"
#include "store/BoardTables.h"

using namespace RowRules;

Circuit2Page::Circuit2Page(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Circuit2, environment, parent)
{
}

QString Circuit2Page::caption() const
{
    //% "2-Station Circuit"
    return qtTrId("board_circuit2");
}

Page Circuit2Page::compose(const std::optional<BoardRecord> &S3, const std::optional<BoardRecord> &S2,
                           const PageSettings &settings)
{
    const int dc = settings.DisplayCharacters;
    const auto half = [&](const std::optional<BoardRecord> &station) {
        if (!station)
            return QStringList(5, blankRow(dc));
        return StationBlock::rows(*station, settings, StationBlock::AwardRow::RowWide) << blankRow(dc);
    };
    // S3 comes first, so it takes the upper half; S2 takes the lower half.
    return Page{QStringLiteral("## Write string files A-J for 2-station circuit .."), half(S3) + half(S2)};
}

std::optional<Page> Circuit2Page::composePage()
{
    const std::optional<BoardRecord> ScoreB = DiveRecord::single(tables(), BoardTable::ScoreB);
    // No ScoreB record: no page, so UpdateBoard queues nothing and the preview stays as it was.
    if (!ScoreB)
        return std::nullopt;
    return compose(DiveRecord::station(tables(), BoardTable::S3, *ScoreB),
                   DiveRecord::station(tables(), BoardTable::S2, *ScoreB), settings());
}
