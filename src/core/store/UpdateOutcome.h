#pragma once

#include "ListPaging.h"
#include "base/Codes.h"

#include <QVector>
#include <optional>

// What an update decided for the page selection; the page selection applies it (PageSelection).
struct UpdateOutcome
{
    Panel panelMode = Panel::Message;
    bool synchEvent = false;
    int teamEvent = 0;
    // None when the update gives no positive station count: the count stays.
    std::optional<int> stations;
    // The styles the update switches to, in their order.
    QVector<BoardStyle> styleSwitches;
    // None when the list was kept (a circuit dive): the list pages stay where they are.
    std::optional<ListPaging> paging;
};
