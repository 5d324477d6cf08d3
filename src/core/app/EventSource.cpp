/*
 * Gives the abstract event source its out-of-line destructor, defined empty.
 */
#include "EventSource.h"

EventSource::~EventSource() = default;
