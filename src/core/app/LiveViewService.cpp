/*
 * Defines the live view service's destructor out of line, doing nothing more.
 */
#include "LiveViewService.h"

LiveViewService::~LiveViewService() = default;
