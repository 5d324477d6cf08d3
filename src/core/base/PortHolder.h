#pragma once

#include <QString>

// Who holds a local port that the program could not bind, as far as the system says (Linux: /proc).
namespace PortHolder {

enum class Protocol { Tcp, Udp };

// "lumenboard (pid 4242)", "a program of user 1001" when its process cannot be seen, or empty when the
// system names nobody: the port may then be held briefly, or the system may not tell.
QString holder(Protocol protocol, quint16 port);

// Why a bind failed on a port in use: "the port is already in use by lumenboard (pid 4242)", or without
// the holder when the system does not name one.
QString inUse(Protocol protocol, quint16 port);

} // namespace PortHolder
