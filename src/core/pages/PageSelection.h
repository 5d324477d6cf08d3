#pragma once

#include "base/Codes.h"

#include <functional>

struct SharedState;
struct UpdateOutcome;

// The page selection: what the last update decided (panel mode, synchro, team event, stations, the list pages'
// paging) becomes the shared state that picks and composes the pages.
class PageSelection
{
public:
    explicit PageSelection(SharedState &state);

    // The mode and event first, then each style switch through applyStyle (StyleChoice::switchTo), then the paging.
    void follow(const UpdateOutcome &outcome, const std::function<void(BoardStyle)> &applyStyle);

private:
    SharedState &m_state;
};
