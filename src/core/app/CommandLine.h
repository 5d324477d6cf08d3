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

// What the arguments ask for. Without a line the program ends at once with exitCode, after printing
// output (help or version) on standard output and error on standard error.
struct ParsedCommandLine
{
    std::optional<CommandLine> line;
    int exitCode = 0;
    QString output;
    QString error;
};

// Usage errors, --help and --version stay in English, like the option names they explain.
ParsedCommandLine parseCommandLine(const QStringList &arguments);
