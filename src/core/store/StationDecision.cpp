#include "StationDecision.h"

StationDecision StationDecision::decide(const Inputs &in)
{
    StationDecision d;
    d.stationGiven = in.station.value_or(0) >= 0;
    int style = in.boardStyle;
    const auto switchStyle = [&](int newStyle) {
        style = newStyle;
        d.styleSwitches.append(newStyle);
    };

    // A circuit dive turns "One event" into "Circuit event", and an ordinary dive turns it back.
    if (in.panelMode == 1) {
        if (style == 0 && d.stationGiven)
            switchStyle(1);
        else if (style == 1 && !d.stationGiven)
            switchStyle(0);
    }

    if (d.stationGiven && in.station.has_value()) {
        d.stationIndex = *in.station;
        return d;
    }
    // No station: the letter says which of two events this is, unless this recorder is the one followed.
    d.stationIndex = in.letter == u"a" ? 0 : 1;
    if (in.host == in.selectedHost || in.flag == u"0") {
        d.stationIndex = 0;
        if (style == 1 || style == 4)
            switchStyle(0);
    } else if (in.letter == u"b" && in.selectedHost.isEmpty() && style != 4) {
        switchStyle(4);
    }
    return d;
}
