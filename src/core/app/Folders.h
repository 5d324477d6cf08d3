#pragma once

#include <QString>
#include <QStringList>

// Where the program's read-only files and the operator's data live.
namespace Folders {

// The platform's application-data folder + "Orvex/SLUtils/"; empty when the platform has none.
QString defaultDataFolder();

// The folders that may hold the table scripts and the logo, in the order they are tried: beside the
// executable (a build folder), then the installed data folder relative to it.
QStringList programFolderCandidates(const QString &executableFolder);

// The first candidate that holds the table scripts, ending with "/". Throws LumenError naming every
// folder tried when none does.
QString findProgramFolder(const QString &executableFolder);

// Creates the folder and its parents. Throws LumenError with the path and the system's reason.
void makeFolder(const QString &folder);

} // namespace Folders
