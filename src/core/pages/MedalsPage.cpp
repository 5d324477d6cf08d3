/*
 * Composes the medal presentation page: the event title up to its first comma, a blank row, then
 * rows for the entries read from TempResult. A heading entry is shown in French, and a medallist
 * gets one name row, or two rows in synchro events. A page covers eight entries, or six in synchro
 * events.
 */
#include "MedalsPage.h"

#include "ListRules.h"
#include "RowRules.h"
#include "store/BoardRecord.h"
#include "store/BoardTables.h"
#include "store/ListCursor.h"

using namespace ListRules;

namespace {

QStringList entryRows(const QString &name, const PageSettings &s)
{
    const QString space = QStringLiteral(" ");
    // A lone space, or an empty name outside synchro events, keeps one blank row. An empty name in
    // a synchro event falls through and gives two empty rows.
    if (name == space || (name.isEmpty() && !s.SynchEvent))
        return {space};
    const QString medal = MedalsPage::heading(name);
    if (!medal.isEmpty())
        return {medal};
    const int dc = s.DisplayCharacters;
    if (s.SynchEvent) {
        const QString second = before(secondDiver(name), QStringLiteral(" -"));
        return {RowRules::upperCaseRule(RowRules::cut(firstDiver(name), dc), s),
                RowRules::upperCaseRule(RowRules::cut(second, dc), s)};
    }
    return {RowRules::upperCaseRule(medalName(name, dc), s)};
}

} // namespace

MedalsPage::MedalsPage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Medals, environment, parent)
{
}

QString MedalsPage::caption() const
{
    //% "Medal Presentation"
    return qtTrId("board_medals");
}

QString MedalsPage::heading(const QString &name)
{
    // The recorder sends its headings in English or French; the board always shows them in French.
    const auto has = [&name](const char *word) { return name.contains(QLatin1String(word)); };
    if (has("Gold") || has("d'or"))
        return QStringLiteral("OR");
    if (has("Silver") || has("argent"))
        return QStringLiteral("ARGENT");
    if (has("Bronze") || has("bronze"))
        return QStringLiteral("BRONZE");
    return {};
}

ListPage MedalsPage::compose(const std::optional<BoardRecord> &ScoreB, ListCursor &TempResult,
                             const PageSettings &settings)
{
    // The size is set whether or not ScoreB exists, so publish always stores it. The judge list,
    // by contrast, leaves the size alone without ScoreB.
    const int pageSize = settings.SynchEvent ? 6 : 8;
    QStringList rows;
    if (ScoreB) {
        QString title = ScoreB->text(Col::ShortTitle);
        if (title.contains(QLatin1Char(',')))
            title = before(title, QStringLiteral(","));
        TempResult.markPageStart();
        rows.append(titleRow(title, settings));
        rows.append(QString());
        for (int entry = 0; entry < pageSize; ++entry) {
            // Past the end no rows are added, so a short list gives a shorter page. next() is
            // still called on every pass.
            if (!TempResult.atEnd())
                rows += entryRows(TempResult.current().Name, settings);
            TempResult.next();
        }
    }
    return {Page{QStringLiteral("## Write message to string files A-J .."), rows}, pageSize};
}

std::optional<Page> MedalsPage::composePage()
{
    return compose(ListPage::soleScoreB(tables()), tables().tempResult(), settings()).publish(state());
}
