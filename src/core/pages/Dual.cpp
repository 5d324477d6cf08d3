#include "Dual.h"

TfrmDual::TfrmDual(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Dual, environment, parent)
{
}

QString TfrmDual::caption() const
{
    //% "Dual Events"
    return qtTrId("board_dual");
}

std::optional<Page> TfrmDual::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
