#pragma once

#include <QLoggingCategory>

// Where the time of one update goes, for developers: marks logged in the category "lumenboard.timeline",
// off by default (QT_LOGGING_RULES="lumenboard.timeline.debug=true" turns it on). Each mark gives the
// milliseconds since the update's request left for the recorder. The marks of an update are logged
// together once its page has a connection to the sign, so logging takes no time between them. Main thread only.
Q_DECLARE_LOGGING_CATEGORY(lcUpdateTimeline)

namespace UpdateTimeline {

// The request for an update file has been sent: the marks that follow count from here.
void start();
// step: a short name such as "file written".
void mark(const char *step);

} // namespace UpdateTimeline
