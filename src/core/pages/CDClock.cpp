#include "CDClock.h"

TfrmCDClock::TfrmCDClock(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::CDClock, environment, parent)
{
}

QString TfrmCDClock::caption() const
{
    //% "Countdown Clock"
    return qtTrId("board_cdclock");
}

std::optional<Page> TfrmCDClock::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
