/*
 * Composes the result-list page: a "RESULTATS" heading (left out in synchro), the event's short
 * title, then a fixed number of entries read from the list cursor. Each entry gives name rows and
 * a score row, and blank rows take an entry's place once the list runs out. compose reads only its
 * arguments. composePage feeds it the sole ScoreB record, the temporary result cursor and the
 * settings snapshot, then publishes the result to the shared state.
 */
#include "RankingPage.h"

#include "ListRules.h"
#include "RowRules.h"
#include "store/BoardRecord.h"
#include "store/BoardTables.h"
#include "store/ListCursor.h"

using namespace ListRules;

namespace {

// Two rows: the place prefix (none when the event is not ranked) with the name, then the score
// row. Individual names go through abbreviation rather than a plain cut.
QStringList normalEntry(const ListRow &entry, bool doNotRank, const PageSettings &s)
{
    const QString prefix = doNotRank ? QString() : placeText(entry.Place);
    const bool teamEvent = isTeamEvent(s.CurrentTeamEvent);
    // Teams are shown by their full name, as far as it fits.
    const QString name = teamEvent ? prefix + RowRules::cut(entry.Name, s.DisplayCharacters - int(prefix.size()))
                                   : abbreviation(prefix, entry.Name, s.DisplayCharacters);
    return {RowRules::upperCaseRule(padPastRow(name, s), s), scoreRow(entry.score(), s)};
}

// Three rows: the place and first diver, the second diver indented by the prefix's width so both
// names start in the same column, then the score row. Each name is cut to the width left after the
// prefix.
QStringList synchroResultEntry(const ListRow &entry, const PageSettings &s)
{
    const QString prefix = placeText(entry.Place);
    const int width = s.DisplayCharacters - int(prefix.size());
    const QString first = prefix + RowRules::cut(firstDiver(entry.Name), width);
    const QString second = RowRules::spaces(int(prefix.size())) + RowRules::cut(secondDiver(entry.Name), width);
    return {RowRules::upperCaseRule(padPastRow(first, s), s), RowRules::upperCaseRule(padPastRow(second, s), s),
            scoreRow(entry.score(), s)};
}

} // namespace

RankingPage::RankingPage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Ranking, environment, parent)
{
}

QString RankingPage::caption() const
{
    //% "Result List"
    return qtTrId("board_ranking");
}

ListPage RankingPage::compose(const std::optional<BoardRecord> &ScoreB, ListCursor &TempResult,
                              const PageSettings &settings)
{
    const bool synchro = settings.SynchEvent;
    // The page size is set before the record check, so it is returned even when no page is. Either
    // way the page has ten rows: heading, title and 4 × 2 normally, or title and 3 × 3 in synchro.
    ListPage result{std::nullopt, synchro ? 3 : 4};
    if (!ScoreB)
        return result;

    TempResult.markPageStart();
    QStringList rows;
    if (!synchro)
        rows.append(RowRules::upperCaseRule(QStringLiteral("RESULTATS"), settings));
    rows.append(titleRow(ScoreB->text(Col::ShortTitle), settings));
    const bool doNotRank = ScoreB->boolean(Col::DoNotRank);
    for (int entry = 0; entry < *result.ListPageSize; ++entry) {
        if (TempResult.atEnd()) {
            // A missing entry takes as many blank rows as a real one, so the rows after it stay in
            // place.
            for (int row = 0; row < (synchro ? 3 : 2); ++row)
                rows.append(QString());
        } else {
            rows += synchro ? synchroResultEntry(TempResult.current(), settings)
                            : normalEntry(TempResult.current(), doNotRank, settings);
        }
        // The cursor advances once per slot, whether or not an entry was shown.
        TempResult.next();
    }
    result.page = Page{QStringLiteral("## Write ranking to string files A-J .."), rows};
    return result;
}

std::optional<Page> RankingPage::composePage()
{
    return compose(ListPage::soleScoreB(tables()), tables().tempResult(), settings()).publish(state());
}
