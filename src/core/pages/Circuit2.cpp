#include "Circuit2.h"

TfrmCircuit2::TfrmCircuit2(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Circuit2, environment, parent)
{
}

QString TfrmCircuit2::caption() const
{
    //% "2-Station Circuit"
    return qtTrId("board_circuit2");
}

std::optional<Page> TfrmCircuit2::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
