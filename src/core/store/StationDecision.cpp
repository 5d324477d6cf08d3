#include "StationDecision.h"

StationDecision StationDecision::decide(const Inputs &in)
{
    StationDecision d;
    d.stationGiven = in.station.value_or(0) >= 0;
    BoardStyle style = in.boardStyle;
    const auto switchStyle = [&](BoardStyle newStyle) {
        style = newStyle;
        d.styleSwitches.append(newStyle);
    };

    // A circuit dive turns "One event" into "Circuit event", and an ordinary dive turns it back.
    if (in.panelMode == Panel::Dive) {
        if (style == BoardStyle::OneEvent && d.stationGiven)
            switchStyle(BoardStyle::CircuitEvent);
        else if (style == BoardStyle::CircuitEvent && !d.stationGiven)
            switchStyle(BoardStyle::OneEvent);
    }

    if (d.stationGiven && in.station.has_value()) {
        d.stationIndex = *in.station;
        return d;
    }
    // No station: the letter says which of two events this is, unless this recorder is the one followed.
    d.stationIndex = in.letter == u"a" ? 0 : 1;
    if (in.host == in.selectedHost || in.flag == u"0") {
        d.stationIndex = 0;
        if (style == BoardStyle::CircuitEvent || style == BoardStyle::DualEventsFromUpdate)
            switchStyle(BoardStyle::OneEvent);
    } else if (in.letter == u"b" && in.selectedHost.isEmpty() && style != BoardStyle::DualEventsFromUpdate) {
        switchStyle(BoardStyle::DualEventsFromUpdate);
    }
    return d;
}
