#pragma once

#include <QString>
#include <functional>

class HostChoice;
struct SharedState;

// Applies an "SLCONFIG" message: the recorder to follow, then the scoreboard style.
// selectStyle selects a position of the main window's style choice (0, 1, or 4 and above for dual events).
// Throws LumenError when the style is not a number; the host is already followed by then.
void DoConfiguration(const QString &message, SharedState &state, HostChoice &hostChoice,
                     const std::function<void(int position)> &selectStyle);
