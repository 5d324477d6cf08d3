#include "Blank.h"

#include "base/SharedState.h"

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
    return state().useLogo() ? QLatin1Char('C') : QLatin1Char('A');
}

std::optional<Page> TfrmBlank::compose(const PageSettings &settings)
{
    // Text file C shows the logo and reads no string file: there is nothing to write.
    if (settings.UseLogo)
        return std::nullopt;
    Page page{QStringLiteral("## Write empty string files A-J .."), {}};
    for (int i = 0; i < settings.DisplayRows; ++i)
        page.rows.append(QString());
    return page;
}

std::optional<Page> TfrmBlank::composePage()
{
    return compose(settings());
}
