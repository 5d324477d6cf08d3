#include "Ranking.h"

TfrmRanking::TfrmRanking(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Ranking, environment, parent)
{
}

QString TfrmRanking::caption() const
{
    //% "Result List"
    return qtTrId("board_ranking");
}

std::optional<Page> TfrmRanking::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
