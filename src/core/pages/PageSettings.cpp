/*
 * Fills a settings snapshot from the shared state field by field. The font comes from the state's
 * stored settings and the rest from its accessors. Every field is a value, so a snapshot does not
 * follow later changes to the state.
 */
#include "PageSettings.h"

#include "base/SharedState.h"

PageSettings PageSettings::from(const SharedState &state)
{
    PageSettings settings;
    settings.DisplayCharacters = state.displayCharacters();
    settings.DisplayRows = state.displayRows();
    settings.DisplayFont = state.settings().DisplayFont;
    settings.Half = state.half();
    settings.regional = state.regional();
    settings.CurrentTeamEvent = state.currentTeamEvent();
    settings.SynchEvent = state.synchEvent();
    settings.UseLogo = state.useLogo();
    return settings;
}
