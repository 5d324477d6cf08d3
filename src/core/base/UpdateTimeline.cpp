#include "UpdateTimeline.h"

#include <QElapsedTimer>

Q_LOGGING_CATEGORY(lcUpdateTimeline, "lumenboard.timeline", QtWarningMsg)

namespace {
QElapsedTimer sinceRequest;
} // namespace

namespace UpdateTimeline {

void start()
{
    if (!lcUpdateTimeline().isDebugEnabled())
        return;
    sinceRequest.start();
    qCDebug(lcUpdateTimeline, "%-16s %8.3f ms", "request sent", 0.0);
}

void mark(const char *step)
{
    if (!lcUpdateTimeline().isDebugEnabled() || !sinceRequest.isValid())
        return;
    qCDebug(lcUpdateTimeline, "%-16s %8.3f ms", step, double(sinceRequest.nsecsElapsed()) / 1e6);
}

} // namespace UpdateTimeline
