#include "UpdateTimeline.h"

#include <QElapsedTimer>
#include <QList>

Q_LOGGING_CATEGORY(lcUpdateTimeline, "lumenboard.timeline", QtWarningMsg)

namespace {

struct Mark
{
    const char *step;
    qint64 nsecs;
};

QElapsedTimer sinceRequest;
// Kept until the update's page has a connection to the sign, then logged together: logging each mark
// as it comes would put the log's own cost inside the times it shows.
QList<Mark> marks;

void flush()
{
    for (const Mark &mark : std::as_const(marks))
        qCDebug(lcUpdateTimeline, "%-16s %8.3f ms", mark.step, double(mark.nsecs) / 1e6);
    marks.clear();
}

} // namespace

namespace UpdateTimeline {

void start()
{
    if (!lcUpdateTimeline().isDebugEnabled())
        return;
    flush(); // an update whose page never left
    sinceRequest.start();
    marks.append({"request sent", 0});
}

void mark(const char *step)
{
    if (!lcUpdateTimeline().isDebugEnabled() || !sinceRequest.isValid())
        return;
    marks.append({step, sinceRequest.nsecsElapsed()});
    // Ticks that send nothing mark too: the log must not grow without them.
    if (qstrcmp(step, "connect") == 0 || marks.size() >= 64)
        flush();
}

} // namespace UpdateTimeline
