/*
 * Chooses a free name beside a file: "-unreadable-" and a timestamp go before the suffix, then a
 * number is added while the name exists.
 */
#include "AsideFile.h"

#include <QDir>
#include <QFileInfo>

namespace AsideFile {

QString nameFor(const QString &path, const QDateTime &when)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    const QString stem = file.dir().filePath(file.completeBaseName() + QStringLiteral("-unreadable-")
                                             + when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString aside = stem + suffix;
    // If the plain name and "-2" both exist, the loop returns the "-3" name.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n) + suffix;
    return aside;
}

} // namespace AsideFile
