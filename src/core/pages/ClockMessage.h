#pragma once

#include <QDateTime>
#include <QString>

struct SharedState;

// Applies a "CLOCK" message (fields 3, 4, 5: hour, minute, second of today; field 6: the next event's
// caption). A start later than now becomes ClockTime and ClockCaption, and the result is true: the
// caller then shows the board of PanelMode and recomposes it. A start at or before now is ignored.
// Throws LumenError, changing nothing, when a field is missing or the time is not a time of day.
bool DoClock(const QString &Msg, SharedState &state, const QDateTime &now);
