#include "Medals.h"

TfrmMedals::TfrmMedals(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Medals, environment, parent)
{
}

QString TfrmMedals::caption() const
{
    //% "Medal Presentation"
    return qtTrId("board_medals");
}

std::optional<Page> TfrmMedals::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
