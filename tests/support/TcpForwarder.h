#pragma once

#include <QThread>
#include <QtGlobal>

class QTcpServer;

// Holds a TCP port on 127.0.0.1 for as long as it lives and passes every connection on to 127.0.0.1:target.
// A program under test can so be told a peer's port before the peer has bound its own port 0; the target
// follows the peer through restarts. Runs on its own thread, because tests block in QProcess::waitFor*.
class TcpForwarder
{
public:
    TcpForwarder();
    ~TcpForwarder();

    // 0 when the port could not be bound.
    quint16 port() const { return m_port; }
    // 0: connections wait until there is a target again.
    void setTarget(quint16 port);

private:
    void passOn();

    QThread m_thread;
    QTcpServer *m_server;
    quint16 m_port = 0;
    quint16 m_target = 0; // forwarding thread only
};
