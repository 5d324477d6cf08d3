#pragma once

#include "base/Codes.h"

#include <QString>
#include <functional>

class HostChoice;
struct SharedState;

// Applies an "SLCONFIG" message: the recorder to follow, then the scoreboard style.
// applyStyle records the style and selects it in the main window's style choice (StyleChoice::switchTo).
// Throws LumenError when the style is not a number; the host is already followed by then.
void DoConfiguration(const QString &message, const SharedState &state, HostChoice &hostChoice,
                     const std::function<void(BoardStyle style)> &applyStyle);
