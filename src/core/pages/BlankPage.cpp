#include "BlankPage.h"

#include "base/SharedState.h"

BlankPage::BlankPage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Blank, environment, parent)
{
}

QString BlankPage::caption() const
{
    //% "Blank ScoreBoard"
    return qtTrId("board_blank");
}

QChar BlankPage::textFileLabel() const
{
    return state().useLogo() ? QLatin1Char('C') : QLatin1Char('A');
}

std::optional<Page> BlankPage::compose(const PageSettings &settings)
{
    // Text file C shows the logo and reads no string file: there is nothing to write.
    if (settings.UseLogo)
        return std::nullopt;
    Page page{QStringLiteral("## Write empty string files A-J .."), {}};
    for (int i = 0; i < settings.DisplayRows; ++i)
        page.rows.append(QString());
    return page;
}

std::optional<Page> BlankPage::composePage()
{
    return compose(settings());
}
