#pragma once

#include "StartOptions.h"

#include <QStringList>
#include <optional>

struct CommandLine
{
    StartOptions options;
    bool headless = false;
    bool initialise = false;
};

// Parses the arguments; prints help, version or the error itself and returns nothing when the
// program should end at once (exitCode tells how).
std::optional<CommandLine> parseCommandLine(const QStringList &arguments, int &exitCode);
