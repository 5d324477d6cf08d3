/*
 * Checks that the path exists, then hands it to the desktop as a local-file URL. Either failure is
 * reported with the control's name and the path, and returns false.
 */
#include "ShellOpen.h"

#include "base/ErrorReport.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace ShellOpen {

bool open(ErrorReport &errors, const QString &control, const QString &path)
{
    if (!QFileInfo::exists(path)) {
        //% "%1: %2 does not exist"
        errors.report(qtTrId("IDS_4807").arg(control, path));
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        //% "%1: no program on this computer opens %2"
        errors.report(qtTrId("IDS_4808").arg(control, path));
        return false;
    }
    return true;
}

} // namespace ShellOpen
