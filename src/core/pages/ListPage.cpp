/*
 * Reads ScoreB's sole record for the list pages. publish writes any composed page size to the
 * shared state before it returns the page.
 */
#include "ListPage.h"

#include "base/SharedState.h"
#include "store/BoardRecord.h"
#include "store/BoardTables.h"

std::optional<BoardRecord> ListPage::soleScoreB(const BoardTables &tables)
{
    if (tables.recordCount(BoardTable::ScoreB) != 1)
        return std::nullopt;
    return tables.record(BoardTable::ScoreB);
}

std::optional<Page> ListPage::publish(SharedState &state) const
{
    if (ListPageSize)
        state.setListPageSize(*ListPageSize);
    return page;
}
