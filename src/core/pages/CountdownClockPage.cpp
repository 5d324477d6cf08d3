/*
 * Builds the countdown clock board's ten rows from the clock time and caption kept in the shared
 * state. activeWords supplies the translated headings, startTime formats the start, and compose
 * places the headings on rows 2 and 3 and the caption and time on rows 5 to 7. composePage reads
 * the state and settings on each call, so a CLOCK message that changes ClockTime or ClockCaption
 * shows on the next recompose.
 */
#include "CountdownClockPage.h"

#include "ListRules.h"
#include "RowRules.h"
#include "base/SharedState.h"

CountdownClockPage::CountdownClockPage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::CDClock, environment, parent)
{
}

QString CountdownClockPage::caption() const
{
    //% "Countdown Clock"
    return qtTrId("board_cdclock");
}

CountdownClockPage::Words CountdownClockPage::activeWords()
{
    //% "NEXT"
    const QString next = qtTrId("IDS_1001");
    //% "EVENT"
    const QString event = qtTrId("IDS_1002");
    //% "Next"
    const QString nextInCaption = qtTrId("IDS_1003");
    return {next, event, nextInCaption};
}

QString CountdownClockPage::startTime(const QDateTime &ClockTime)
{
    if (!ClockTime.isValid())
        return QStringLiteral("00:00");
    return ClockTime.time().toString(QStringLiteral("HH:mm"));
}

Page CountdownClockPage::compose(const QDateTime &ClockTime, const QString &ClockCaption, const Words &words,
                                 const PageSettings &settings)
{
    // Font "5" gets ASCII-only capitals through asciiUpper, so any letter outside a to z in a
    // translated heading stays as written; other fonts show the words unchanged.
    const bool smallFont = settings.DisplayFont == QLatin1String("5");
    const auto heading = [smallFont](const QString &word) { return smallFont ? ListRules::asciiUpper(word) : word; };
    const QString time = startTime(ClockTime);
    const int dc = settings.DisplayCharacters;

    QStringList middle; // rows 5 to 7
    // This test runs before the comma test, so a caption holding the word and a comma still puts
    // the time on row 5 with two blank rows below it.
    if (ClockCaption.contains(words.nextInCaption)) {
        // A caption that only announces the next event adds nothing to the headings.
        middle = {time, QString(), QString()};
    } else if (ClockCaption.contains(QLatin1Char(','))) {
        // Only the first two parts: "MEN 1M, FINAL, HEAT 2" shows MEN 1M and FINAL.
        middle = {RowRules::cut(ClockCaption.section(QLatin1Char(','), 0, 0), dc),
                  RowRules::cut(ClockCaption.section(QLatin1Char(','), 1, 1), dc), time};
    } else {
        middle = {RowRules::cut(ClockCaption, dc), QString(), time};
    }

    Page page{QStringLiteral("## Write string files A-J for clock .."), {}};
    page.rows << QString() << heading(words.next) << heading(words.event) << QString();
    page.rows << middle;
    page.rows << QString() << QString() << QString();
    return page;
}

std::optional<Page> CountdownClockPage::composePage()
{
    return compose(state().clockTime(), state().clockCaption(), activeWords(), settings());
}
