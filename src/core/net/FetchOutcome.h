#pragma once

#include <QMetaType>

// How a fetch of an update file ended, as far as the order of the next fetches cares.
enum class FetchOutcome {
    Answered, // the file came, promptly
    Slow, // the file came, but late
    TimedOut, // the recorder fell silent or took too long: it costs a time-out each time
    Failed, // refused, closed, or nonsense, at once
};
Q_DECLARE_METATYPE(FetchOutcome)
