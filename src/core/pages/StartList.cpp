#include "StartList.h"

TfrmStartList::TfrmStartList(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::StartList, environment, parent)
{
}

QString TfrmStartList::caption() const
{
    //% "Start List"
    return qtTrId("board_startlist");
}

std::optional<Page> TfrmStartList::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
