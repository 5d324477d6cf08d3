/*
 * Writes the contents to path + ".tmp", then renames that file over path, so the old file stays
 * whole until the new one is complete; on any failure the temporary file is removed and the reason
 * goes into *error.
 */
#include "AtomicFile.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

bool AtomicFile::write(const QString &path, const QByteArray &contents, QString *error)
{
    const QString temporary = path + QStringLiteral(".tmp");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size()) {
        *error = file.errorString();
        file.remove();
        return false;
    }
    file.close();
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        file.remove();
        return false;
    }
    return true;
}
