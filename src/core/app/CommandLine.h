#pragma once

#include "StartOptions.h"
#include "base/Codes.h"

#include <QStringList>
#include <functional>
#include <optional>

// What the command line asks for: the start options, and what only the program's start uses.
struct CommandLine : StartOptions
{
    bool headless = false;
    bool initialise = false;
};

// Without a line the program ends at once with exitCode: after the help (help is set), the version
// (output) or a usage error (error, one line).
struct ParsedCommandLine
{
    std::optional<CommandLine> line;
    int exitCode = 0;
    bool help = false;
    QString output;
    // Makes the error's text in the interface language active when called: the line is read before the
    // language of the run is known. Empty when the line is right.
    std::function<QString()> error;
    // The value of --data-dir, also when the rest of the line is wrong: its settings file decides the
    // language the error is told in.
    QString dataDir;
};

ParsedCommandLine parseCommandLine(const QStringList &arguments);

// The options, the console commands, the default data folder and where the manuals are: the manual page
// and the operator's manual in that language. The program is named as the arguments started it;
// executableFolder is the folder it runs from.
QString commandLineHelp(const QStringList &arguments, const QString &executableFolder, InterfaceLanguage language);

// Every option the program takes, without its dashes ("data-dir"), in the order the help lists them.
QStringList commandLineOptionNames();
