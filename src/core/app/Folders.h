#pragma once

#include "base/Codes.h"

#include <QString>
#include <QStringList>

// Where the program's read-only files and the operator's data live.
namespace Folders {

// The folder as the program keeps folders: ending with "/".
QString withSeparator(const QString &folder);

// The platform's application-data folder + "Orvex/SLUtils/"; empty when the platform has none.
QString defaultDataFolder();

// The folders that may hold the table scripts and the logo, in the order they are tried: beside the
// executable (a build folder), then the installed data folder relative to it.
QStringList programFolderCandidates(const QString &executableFolder);

// The first candidate that holds the table scripts, ending with "/". Throws LumenError naming every
// folder tried when none does.
QString findProgramFolder(const QString &executableFolder);

// The operator's manual in that language, under the program folder: "manual/en/index.html" or
// "manual/fr/index.html" (the build puts it beside the executable, the package under share/lumenboard).
QString manualPath(const QString &programFolder, InterfaceLanguage language);

// What the Help button opens once the language is `language`: the English manual for English; the French
// manual for French when it exists, otherwise `current` unchanged. Start-up and the language toggle agree.
QString helpProgram(const QString &programFolder, InterfaceLanguage language, const QString &current);

// Creates the folder and its parents. Throws LumenError with the path and the system's reason.
void makeFolder(const QString &folder);

} // namespace Folders
