#include "Synch.h"

TfrmSynchro::TfrmSynchro(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Synchro, environment, parent)
{
}

QString TfrmSynchro::caption() const
{
    //% "Synchro Events"
    return qtTrId("board_synchro");
}

std::optional<Page> TfrmSynchro::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
