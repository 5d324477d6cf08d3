#include "Individual.h"

Tfrmindividual::Tfrmindividual(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Individual, environment, parent)
{
}

QString Tfrmindividual::caption() const
{
    //% "Individual events:"
    return qtTrId("board_individual");
}

std::optional<Page> Tfrmindividual::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
