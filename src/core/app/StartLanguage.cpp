/*
 * Takes the run's language from Lumenboard.ini in the data folder, or the system's when no folder
 * is found.
 */
#include "StartLanguage.h"

#include "Folders.h"
#include "base/Settings.h"

#include <QDir>

InterfaceLanguage startLanguage(const QString &dataDir)
{
    const QString folder = dataDir.isEmpty() ? Folders::defaultDataFolder() : dataDir;
    if (folder.isEmpty())
        return Settings::systemLanguage();
    return SettingsFile::peek(QDir(folder).filePath(QStringLiteral("Lumenboard.ini"))).Language;
}
