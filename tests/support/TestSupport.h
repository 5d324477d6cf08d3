#pragma once

#include "app/StartOptions.h"
#include "base/Settings.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

struct SharedState;

class QTcpSocket;

namespace TestSupport {

QString buildPath(const QString &name);
QString sourcePath(const QString &name);

// A program folder for the core: the SQL scripts and the logo file beside where the executable would be.
void prepareProgramFolder(const QString &folder);

// Starts a built program that prints "... listening on 127.0.0.1:PORT" (or 0.0.0.0:PORT) among its first lines;
// returns the port, 0 on failure.
quint16 startListeningTool(QProcess &process, const QString &program, const QStringList &arguments);

// Start options for a core under test in folder: data in folder/data, program files in folder/program.
// The listener takes a port the system picks (read it from TDM::listener()); the peers' ports are 0, so
// nothing reaches a real recorder that holds the default ports. Tests that need a peer set its port.
// The host scan goes to 127.255.255.255, never to the local network's broadcast address.
StartOptions testOptions(const QString &folder);

// Binds socket to 127.0.0.1 on a port the system picks, without listening: while the socket lives, the
// port is held and a connection to it is refused. Returns the port, 0 on failure.
quint16 bindClosedPort(QTcpSocket &socket);

// A scenario's settings (the sign's address, the board windows' place), set as a settings file would.
void changeSettings(SharedState &state, const std::function<void(Settings &)> &change);

} // namespace TestSupport
