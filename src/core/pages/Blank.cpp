#include "Blank.h"

#include "app/SharedState.h"

TfrmBlank::TfrmBlank(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Blank, environment, parent)
{
}

QString TfrmBlank::caption() const
{
    //% "Blank ScoreBoard"
    return qtTrId("board_blank");
}

QChar TfrmBlank::textFileLabel() const
{
    return state().UseLogo ? QLatin1Char('C') : QLatin1Char('A');
}

std::optional<Page> TfrmBlank::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
