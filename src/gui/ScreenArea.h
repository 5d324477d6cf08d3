#pragma once

#include <QRect>

// The part of the screens a window may take: each screen's available area (without panels and docks).
namespace ScreenArea {

// Whether the frame's title bar lies on a screen, so the operator can reach the window to move it.
bool reachable(const QRect &frame);
// Where the frame's top-left goes so that the frame lies inside the available area of the screen it is
// mostly on (or the nearest one); a frame larger than the screen keeps its top-left corner on it.
QPoint inside(const QRect &frame);

} // namespace ScreenArea
