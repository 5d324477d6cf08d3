/*
 * Copies what an update decided into the shared state: the panel mode, synchro and team-event
 * flags are set every time, while the station count and list paging change only when the outcome
 * carries them. Style switches run through applyStyle in their order, after the flags and before
 * the paging.
 */
#include "PageSelection.h"

#include "base/SharedState.h"
#include "store/UpdateOutcome.h"

PageSelection::PageSelection(SharedState &state)
    : m_state(state)
{
}

void PageSelection::follow(const UpdateOutcome &outcome, const std::function<void(BoardStyle)> &applyStyle)
{
    m_state.setPanelMode(outcome.panelMode);
    m_state.setSynchEvent(outcome.synchEvent);
    m_state.setCurrentTeamEvent(outcome.teamEvent);
    if (outcome.stations)
        m_state.setStationCount(*outcome.stations);
    for (const BoardStyle style : outcome.styleSwitches)
        applyStyle(style);
    if (outcome.paging)
        m_state.setListPaging(outcome.paging->PageFirst, outcome.paging->PageLast);
}
