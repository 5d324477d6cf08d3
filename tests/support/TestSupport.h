#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace TestSupport {

QString buildPath(const QString &name);
QString sourcePath(const QString &name);

// A program folder for the core: the SQL scripts and the logo file beside where the executable would be.
void prepareProgramFolder(const QString &folder);

// Starts a built tool that prints "... listening on 127.0.0.1:PORT" first; returns the port, 0 on failure.
quint16 startListeningTool(QProcess &process, const QString &program, const QStringList &arguments);

// A UDP or TCP port that is free on 127.0.0.1 at the time of asking.
quint16 freeTcpPort();
quint16 freeUdpPort();

} // namespace TestSupport
