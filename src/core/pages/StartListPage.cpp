/*
 * Composes the start-list page: an "Engages" heading, the event's short title, then entries from
 * the list cursor as synchro pairs, one-row teams, or a diver with a team code. Blank rows take an
 * entry's place once the list ends. The page size (8 for team events, 4 otherwise) is set before
 * the record check, so it is returned even when no page is. composePage passes the sole ScoreB
 * record, the temporary result cursor and the settings snapshot, then publishes the result.
 */
#include "StartListPage.h"

#include "ListRules.h"
#include "RowRules.h"
#include "store/BoardRecord.h"
#include "store/BoardTables.h"
#include "store/ListCursor.h"

using namespace ListRules;

namespace {

// Two rows: the start order and '-' before the first diver, then the second diver indented by the
// prefix's width. E.g. start order 12 gives the prefix "12-" and a 3-space indent, and each name
// is cut to the width that is left.
QStringList synchroStartEntry(const ListRow &entry, const PageSettings &s)
{
    const QString prefix = QString::number(entry.StartOrder) + QLatin1Char('-');
    const int width = s.DisplayCharacters - int(prefix.size());
    const QString first = prefix + RowRules::cut(firstDiver(entry.Name), width);
    const QString second = RowRules::spaces(int(prefix.size())) + RowRules::cut(secondDiver(entry.Name), width);
    return {RowRules::upperCaseRule(padToRow(first, s), s), RowRules::upperCaseRule(padToRow(second, s), s)};
}

// One row: the start order, '-' and the team name cut to fit. It goes through asciiUpper, which is
// not given the settings, rather than upperCaseRule.
QStringList teamEntry(const ListRow &entry, const PageSettings &s)
{
    const QString prefix = QString::number(entry.StartOrder) + QLatin1Char('-');
    const QString team = prefix + RowRules::cut(entry.Name, s.DisplayCharacters - int(prefix.size()));
    return {asciiUpper(padPastRow(team, s))};
}

// Two rows: the start order, '-' and the abbreviated name, then five spaces and the first four
// characters of the team code.
QStringList individualEntry(const ListRow &entry, const PageSettings &s)
{
    const QString prefix = QString::number(entry.StartOrder) + QLatin1Char('-');
    const QString name = abbreviation(prefix, entry.Name, s.DisplayCharacters);
    const QString code = RowRules::spaces(5) + entry.TCode.left(4);
    return {RowRules::upperCaseRule(padToRow(name, s), s), asciiUpper(padToRow(code, s))};
}

} // namespace

StartListPage::StartListPage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::StartList, environment, parent)
{
}

QString StartListPage::caption() const
{
    //% "Start List"
    return qtTrId("board_startlist");
}

ListPage StartListPage::compose(const std::optional<BoardRecord> &ScoreB, ListCursor &TempResult,
                                const PageSettings &settings)
{
    const bool teamEvent = isTeamEvent(settings.CurrentTeamEvent);
    // Rows per page: 2 + 4 × 2 for individuals and synchro, 2 + 8 × 1 for teams, and 2 + 8 × 2 =
    // 18 for a synchro team event.
    ListPage result{std::nullopt, teamEvent ? 8 : 4};
    if (!ScoreB)
        return result;

    TempResult.markPageStart();
    QStringList rows;
    rows.append(RowRules::upperCaseRule(QStringLiteral("Engages"), settings));
    rows.append(titleRow(ScoreB->text(Col::ShortTitle), settings));
    // A synchro team event still shows pairs, eight to a page.
    const int rowsPerEntry = teamEvent && !settings.SynchEvent ? 1 : 2;
    for (int entry = 0; entry < *result.ListPageSize; ++entry) {
        if (TempResult.atEnd()) {
            for (int row = 0; row < rowsPerEntry; ++row)
                rows.append(QString());
        } else if (settings.SynchEvent) {
            rows += synchroStartEntry(TempResult.current(), settings);
        } else if (teamEvent) {
            rows += teamEntry(TempResult.current(), settings);
        } else {
            rows += individualEntry(TempResult.current(), settings);
        }
        // The cursor advances once per slot, even for a blank one.
        TempResult.next();
    }
    result.page = Page{QStringLiteral("## Write start list to string files A-J .."), rows};
    return result;
}

std::optional<Page> StartListPage::composePage()
{
    return compose(ListPage::soleScoreB(tables()), tables().tempResult(), settings()).publish(state());
}
