/*
 * Composes the dual events board from the S2 and S1 tables, each read through DiveRecord::single:
 * S2's block and a rule, then a blank row and S1's block. composePage composes nothing unless
 * ScoreB holds exactly one record.
 */
#include "DualPage.h"

#include "DiveRecord.h"
#include "RowRules.h"
#include "StationBlock.h"
#include "store/BoardTables.h"

using namespace RowRules;

DualPage::DualPage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Dual, environment, parent)
{
}

QString DualPage::caption() const
{
    //% "Dual Events"
    return qtTrId("board_dual");
}

Page DualPage::compose(const std::optional<BoardRecord> &S2, const std::optional<BoardRecord> &S1,
                       const PageSettings &settings)
{
    const int dc = settings.DisplayCharacters;
    QStringList rows;
    // The rule is dc - 2 underscores; qMax turns a row width under 2 into an empty rule instead of
    // a negative count.
    if (S2)
        rows << StationBlock::rows(*S2, settings, StationBlock::AwardRow::PastTheRow)
             << QString(qMax(dc - 2, 0), QLatin1Char('_'));
    else
        rows << QStringList(5, blankRow(dc));
    if (S1)
        rows << blankRow(dc) << StationBlock::rows(*S1, settings, StationBlock::AwardRow::PastTheRow);
    else
        rows << QStringList(5, blankRow(dc));
    return Page{QStringLiteral("## Write string files A-J for dual events .."), rows};
}

std::optional<Page> DualPage::composePage()
{
    if (tables().recordCount(BoardTable::ScoreB) != 1)
        return std::nullopt;
    return compose(DiveRecord::single(tables(), BoardTable::S2), DiveRecord::single(tables(), BoardTable::S1),
                   settings());
}
