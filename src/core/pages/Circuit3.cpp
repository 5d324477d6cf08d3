#include "Circuit3.h"

TfrmCircuit3::TfrmCircuit3(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Circuit3, environment, parent)
{
}

QString TfrmCircuit3::caption() const
{
    //% "3-Station Circuit"
    return qtTrId("board_circuit3");
}

std::optional<Page> TfrmCircuit3::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
