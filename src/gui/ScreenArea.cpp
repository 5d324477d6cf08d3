#include "ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <climits>

namespace {

// The top of a frame, as high as a title bar, that must be on a screen for the window to be moved.
constexpr int TitleBar = 24;

QRect nearestArea(const QRect &frame)
{
    QRect best;
    qint64 bestOverlap = -1;
    qint64 bestDistance = LLONG_MAX;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QRect common = area.intersected(frame);
        const qint64 overlap = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        const QPoint offset = area.center() - frame.center();
        const qint64 distance = qint64(offset.x()) * offset.x() + qint64(offset.y()) * offset.y();
        if (overlap > bestOverlap || (overlap == bestOverlap && distance < bestDistance)) {
            best = area;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

namespace ScreenArea {

bool reachable(const QRect &frame)
{
    const QRect titleBar(frame.left(), frame.top(), frame.width(), std::min(frame.height(), TitleBar));
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(titleBar);
        // Enough of it to take hold of with the mouse.
        if (common.width() >= std::min(titleBar.width(), 3 * TitleBar) && 2 * common.height() >= titleBar.height())
            return true;
    }
    return false;
}

QPoint inside(const QRect &frame)
{
    const QRect area = nearestArea(frame);
    if (area.isEmpty())
        return frame.topLeft();
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {left, top};
}

} // namespace ScreenArea
