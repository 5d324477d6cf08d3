#pragma once

#include "Page.h"

#include <optional>

class BoardRecord;
class BoardTables;
struct SharedState;

// What composing a list page gives: the page to send (none when nothing is sent) and the page size
// it publishes for the paging of the next update (none when it leaves ListPageSize as it was).
struct ListPage
{
    std::optional<Page> page;
    std::optional<int> ListPageSize;

    // ScoreB's record when the table holds exactly one; the list pages compose nothing else.
    static std::optional<BoardRecord> soleScoreB(const BoardTables &tables);
    // Stores the page size in the shared state and hands back the page.
    std::optional<Page> publish(SharedState &state) const;
};
