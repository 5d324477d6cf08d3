#include "TeamPoints.h"

TfrmTeamPoints::TfrmTeamPoints(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::TeamPoints, environment, parent)
{
}

QString TfrmTeamPoints::caption() const
{
    //% "Team Points"
    return qtTrId("board_teampoints");
}

std::optional<Page> TfrmTeamPoints::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
