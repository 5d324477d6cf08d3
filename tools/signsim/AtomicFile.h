#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file in one step (temporary file, then rename), so a reader never sees half of it.
// No sync to disk: the files are read by tests and viewers while the simulator runs, and a sync
// per packet would cost more than the packet itself.
class AtomicFile
{
public:
    static bool write(const QString &path, const QByteArray &contents, QString *error);
};
