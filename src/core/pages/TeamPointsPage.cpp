/*
 * Composes the team-points page: two fixed heading rows, then eight team rows from the list
 * cursor, which are blank once the list ends. Without a ScoreB record the rows stay empty, but a
 * page is still returned, along with the page size of 8.
 */
#include "TeamPointsPage.h"

#include "RowRules.h"
#include "store/BoardRecord.h"
#include "store/BoardTables.h"
#include "store/ListCursor.h"

#include <QtGlobal>

TeamPointsPage::TeamPointsPage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::TeamPoints, environment, parent)
{
}

QString TeamPointsPage::caption() const
{
    //% "Team Points"
    return qtTrId("board_teampoints");
}

QString TeamPointsPage::teamRow(const ListRow &entry, const PageSettings &settings)
{
    // Bounded first: converting a double beyond the integer range is undefined.
    const auto points = qint64(qBound(-1e15, entry.score(), 1e15));
    // The conversion drops the fraction toward zero and the number is right-justified in four
    // characters, e.g. 152.7 gives " 152".
    const QString left = entry.placeText() + QLatin1Char(' ') + QString::number(points).rightJustified(4);
    const QString code = entry.TCode.left(4);
    // The code sits at the right edge. When the left part and the code together exceed the width,
    // no space is added and the row grows.
    return left + RowRules::spaces(settings.DisplayCharacters - int(left.size()) - int(code.size())) + code;
}

ListPage TeamPointsPage::compose(const std::optional<BoardRecord> &ScoreB, ListCursor &TempResult,
                                 const PageSettings &settings)
{
    constexpr int pageSize = 8;
    QStringList rows;
    // The cursor is read and advanced only when there is a record.
    if (ScoreB) {
        // Fixed capitals, whatever the font.
        TempResult.markPageStart();
        rows = QStringList{QStringLiteral("POINTS"), QStringLiteral("D'EQUIPE")};
        for (int entry = 0; entry < pageSize; ++entry) {
            rows.append(TempResult.atEnd() ? QString() : teamRow(TempResult.current(), settings));
            TempResult.next();
        }
    }
    return {Page{QStringLiteral("## Write team points to string files A-J .."), rows}, pageSize};
}

std::optional<Page> TeamPointsPage::composePage()
{
    return compose(ListPage::soleScoreB(tables()), tables().tempResult(), settings()).publish(state());
}
