#include "PageSettings.h"

#include "base/SharedState.h"

PageSettings PageSettings::from(const SharedState &state)
{
    PageSettings settings;
    settings.DisplayCharacters = state.DisplayCharacters;
    settings.DisplayRows = state.DisplayRows;
    settings.DisplayFont = state.DisplayFont;
    settings.Half = state.Half;
    settings.regional = state.regional;
    settings.CurrentTeamEvent = state.CurrentTeamEvent;
    settings.SynchEvent = state.SynchEvent;
    settings.UseLogo = state.UseLogo;
    return settings;
}
