#pragma once

#include "LiveView.h"

#include <memory>

class TDM;

// Starts the live view when the command line asks for it and prints the address to give out.
// A port that cannot be bound is reported and the program goes on without the view.
std::unique_ptr<LiveView> startLiveView(TDM &dm);
