#pragma once

#include "LiveView.h"

#include <memory>

class TDM;

// Starts the live view when the command line asks for it and prints the address to give out.
// A port that cannot be bound is reported and the program goes on without the view.
std::unique_ptr<LiveView> startLiveView(TDM &dm);

// Binds a live view on the command line's address (every interface when none) and the given port.
// A port that cannot be bound is reported through ErrorReport and gives no view.
std::unique_ptr<LiveView> openLiveView(TDM &dm, quint16 port);

// The address to give out for a view on the given port.
QString liveViewUrl(TDM &dm, quint16 port);
