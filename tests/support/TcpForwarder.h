#pragma once

#include <QtGlobal>
#include <mutex>
#include <thread>

// Holds a TCP port on 127.0.0.1 for as long as it lives and passes every connection on to 127.0.0.1:target.
// A program under test can so be told a peer's port before the peer has bound its own port 0; the target
// follows the peer through restarts. Runs on its own thread, because tests block in QProcess::waitFor*.
// Plain sockets and standard locks: Qt's cross-thread events are synchronised where ThreadSanitizer
// cannot see it.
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
    void run();
    quint16 target();
    void wake();

    int m_listener = -1;
    int m_wakePipe[2] = {-1, -1};
    quint16 m_port = 0;
    std::mutex m_mutex;
    quint16 m_target = 0; // under m_mutex
    bool m_stopping = false; // under m_mutex
    std::thread m_thread;
};
