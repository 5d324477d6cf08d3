/*
 * Composes the judge list: a "Juges" heading, the event title, then one row per official read from
 * TempResult. compose marks the cursor's page start and steps the cursor once per row, so each
 * update continues where the last page ended.
 */
#include "JudgeListPage.h"

#include "ListRules.h"
#include "RowRules.h"
#include "store/BoardRecord.h"
#include "store/BoardTables.h"
#include "store/ListCursor.h"

using namespace ListRules;

namespace {

// The board shows the referees' roles by their French codes; a judge's code stays as sent.
QString shownCode(const QString &code)
{
    if (code == QLatin1String("Ref:") || code == QLatin1String("Ast:"))
        return QStringLiteral("JA-");
    if (code == QLatin1String("Arm:"))
        return QStringLiteral("BR-");
    return code;
}

} // namespace

JudgeListPage::JudgeListPage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::JudgeList, environment, parent)
{
}

QString JudgeListPage::caption() const
{
    //% "Judges:"
    return qtTrId("board_judgelist");
}

QString JudgeListPage::judgeRow(const QString &code, const QString &name, const PageSettings &settings)
{
    const QString shown = shownCode(code);
    QString row;
    if (shown.isEmpty()) {
        // A row without a code is a dash followed by the name cut to dc - 1, so it is never wider
        // than the row.
        row = QLatin1Char('-') + RowRules::cut(name, settings.DisplayCharacters - 1);
    } else {
        // The surname's budget does not depend on the code, so a long code makes a longer row.
        const NameParts parts = splitName(name);
        // With dc 12, the code "Ref:" and the name "Ann Lee" give "JA-A.Lee", which is padded to
        // 12 before the upper-case rule is applied.
        row = shown + parts.initial + QLatin1Char('.') + RowRules::cut(parts.surname, settings.DisplayCharacters - 5);
    }
    row = RowRules::upperCaseRule(padToRow(row, settings), settings);
    // Only the first colon in the row becomes a dash, so a code sent with a colon shows like the
    // referees' dashed codes.
    const qsizetype colon = row.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        row[colon] = QLatin1Char('-');
    return row;
}

ListPage JudgeListPage::compose(const std::optional<BoardRecord> &ScoreB, ListCursor &TempResult,
                                const PageSettings &settings)
{
    if (!ScoreB)
        return {};
    TempResult.markPageStart();
    QStringList rows;
    rows.append(RowRules::upperCaseRule(QStringLiteral("Juges"), settings));
    rows.append(titleRow(ScoreB->text(Col::ShortTitle), settings));
    constexpr int pageSize = 8;
    for (int entry = 0; entry < pageSize; ++entry) {
        // Past the end the row stays blank, yet next() is still called. With ScoreB present, the
        // page therefore always has ten rows and the cursor always takes eight steps.
        if (TempResult.atEnd())
            rows.append(QString());
        else
            rows.append(judgeRow(TempResult.current().TCode, TempResult.current().Name, settings));
        TempResult.next();
    }
    return {Page{QStringLiteral("## Write judge list to string files A-J .."), rows}, pageSize};
}

std::optional<Page> JudgeListPage::composePage()
{
    return compose(ListPage::soleScoreB(tables()), tables().tempResult(), settings()).publish(state());
}
