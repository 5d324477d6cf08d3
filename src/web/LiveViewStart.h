#pragma once

#include "LiveView.h"

#include <memory>

class TDM;

// A view, or why there is none.
struct OpenedLiveView
{
    std::unique_ptr<LiveView> view;
    QString error;
};

// Binds a live view on the command line's address (every interface when none) and the given port.
// A port that cannot be bound is reported through ErrorReport, naming its holder when the system does,
// and gives no view.
OpenedLiveView openLiveView(TDM &dm, quint16 port);

// Starts the live view when the command line asks for it and prints the address to give out.
// A port that cannot be bound is reported and the program goes on without the view.
OpenedLiveView startLiveView(TDM &dm);

// The address to give out for a view on the given port.
QString liveViewUrl(TDM &dm, quint16 port);
