#include "MessagePage.h"

#include "RowRules.h"
#include "store/BoardRecord.h"
#include "store/BoardTables.h"

#include <array>

namespace {

constexpr std::array messageColumns{Col::M1, Col::M2, Col::M3, Col::M4, Col::M5, Col::M6, Col::M7, Col::M8};
constexpr int messageCount = int(messageColumns.size());

void addEmptyRows(QStringList &rows, int count)
{
    for (int i = 0; i < count; ++i)
        rows.append(QString());
}

} // namespace

MessagePage::MessagePage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::MsgBoard, environment, parent)
{
}

QString MessagePage::caption() const
{
    //% "Message"
    return qtTrId("board_msgboard");
}

Page MessagePage::compose(const BoardRecord &ScoreB, const PageSettings &settings)
{
    // Truncated toward zero, so an odd spare row goes to the bottom.
    const int top = (settings.DisplayRows - messageCount) / 2;
    Page page{QStringLiteral("## Write message to string files A-J .."), {}};
    addEmptyRows(page.rows, top);
    for (Col::Column column : messageColumns)
        page.rows.append(
            RowRules::upperCaseRule(RowRules::cut(ScoreB.text(column), settings.DisplayCharacters), settings));
    addEmptyRows(page.rows, settings.DisplayRows - top - messageCount);
    return page;
}

std::optional<Page> MessagePage::composePage()
{
    // Unlike the dive pages, no record count is checked: without a record the messages are empty.
    const std::optional<BoardRecord> ScoreB = tables().record(BoardTable::ScoreB);
    return compose(ScoreB.value_or(BoardRecord()), settings());
}
