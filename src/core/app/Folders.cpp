/*
 * Resolves where the program's read-only files and the operator's data live, and creates folders.
 * Folder paths go through withSeparator so callers can append file names directly.
 * findProgramFolder takes the first candidate that holds the first table script, and failures
 * throw LumenError naming the paths.
 */
#include "Folders.h"

#include "base/LumenError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

namespace {

// Its presence marks a candidate folder as the program folder.
const QString firstScript = QStringLiteral("SQL/NewTabScoreB.SQL");

} // namespace

namespace Folders {

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString defaultDataFolder()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Returning empty rather than appending keeps a missing platform folder from becoming the
    // root-level path "/Orvex/SLUtils/".
    return appData.isEmpty() ? QString() : appData + QStringLiteral("/Orvex/SLUtils/");
}

QStringList programFolderCandidates(const QString &executableFolder)
{
    const QDir beside(executableFolder);
    return {withSeparator(beside.absolutePath()),
            withSeparator(QDir::cleanPath(beside.absoluteFilePath(QStringLiteral(LUMENBOARD_DATA_FROM_BIN))))};
}

QString findProgramFolder(const QString &executableFolder)
{
    const QStringList candidates = programFolderCandidates(executableFolder);
    for (const QString &folder : candidates) {
        if (QFileInfo::exists(folder + firstScript))
            return folder;
    }
    //% "Cannot find the program's files: %1 is in none of %2"
    throw LumenError(qtTrId("IDS_3600").arg(firstScript, candidates.join(QStringLiteral(", "))));
}

QString manualPath(const QString &programFolder, InterfaceLanguage language)
{
    // Any language other than French, including a value outside the enum's cases, falls back to
    // the English folder.
    const QLatin1String code(language == InterfaceLanguage::French ? "fr" : "en");
    return withSeparator(programFolder) + QStringLiteral("manual/%1/index.html").arg(code);
}

QString helpProgram(const QString &programFolder, InterfaceLanguage language, const QString &current)
{
    switch (language) {
    case InterfaceLanguage::English:
        return manualPath(programFolder, language);
    case InterfaceLanguage::French: {
        const QString french = manualPath(programFolder, language);
        // A missing French manual keeps whatever Help opened before, rather than pointing at a
        // file that is absent.
        return QFileInfo::exists(french) ? french : current;
    }
    }
    return current;
}

void makeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return;
    QString reason;
    if (info.exists()) {
        //% "it is a file, not a folder"
        reason = qtTrId("IDS_3601");
    } else {
        std::error_code error;
        // The error_code overload reports failure instead of throwing, so the system's reason can
        // go into the LumenError.
        std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
        if (!error)
            return;
        reason = QString::fromStdString(error.message());
    }
    //% "Cannot use the folder %1: %2"
    throw LumenError(qtTrId("IDS_3602").arg(folder, reason));
}

} // namespace Folders
