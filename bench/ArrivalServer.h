/*
 * Records when each connection's first bytes reach a loopback listener, using kernel timestamps,
 * and turns those times into sorted gaps. start binds, learns the port and launches one thread
 * that runs serve; serve takes connections one after another and appends at most one timestamp per
 * connection to m_arrivals under m_mutex. arrivals and gapsMs copy that list under the same mutex,
 * so they can be read while packets still arrive. start must come before pointSignAt, which needs
 * its port, and stop should come before the final read so that no arrival is added later.
 */
#pragma once

#include "base/SharedState.h"

#include <QtGlobal>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The sign's side, on 127.0.0.1 at a port of the system's choice. The kernel stamps each packet's
// first bytes as they arrive (SO_TIMESTAMPNS), so a busy machine delaying this thread does not
// move the figures.
class ArrivalServer
{
public:
    // Joining here matters: destroying a std::thread that can still be joined ends the program.
    ~ArrivalServer() { stop(); }

    // The program's side: the display in use, the first sign at 127.0.0.1:port, the pace given, no log.
    static void pointSignAt(SharedState &state, quint16 port, int interval)
    {
        state.setDisplayUsed(true);
        state.setLoggingShown(false);
        state.setLanType(Connection::Wifi);
        Settings settings = state.settings();
        settings.WifiIP = QStringLiteral("127.0.0.1");
        settings.WifiPort = port;
        state.setSettings(settings);
        state.setOutputIntervalMs(interval);
    }

    // Returns the port the system chose, or 0 if bind, listen or getsockname fails; the thread
    // starts only on success.
    quint16 start()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(m_listener, 64) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return 0;
        m_thread = std::thread([this] { serve(); });
        return ntohs(address.sin_port);
    }

    // shutdown makes the blocked accept fail, so serve returns and join finishes. close comes
    // after join, so the thread never touches a closed descriptor.
    void stop()
    {
        // A second call, or a call before start, ends here.
        if (m_listener < 0)
            return;
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
        m_listener = -1;
    }

    // Returns a copy, so callers read it without holding the lock while serve appends.
    std::vector<std::chrono::nanoseconds> arrivals() const
    {
        std::lock_guard lock(m_mutex);
        return m_arrivals;
    }
    // Milliseconds between one packet's arrival and the next, smallest first.
    std::vector<double> gapsMs() const
    {
        // With fewer than two arrivals there are no gaps. For example, arrivals at 0, 200.4 and
        // 400.1 ms give gaps 200.4 and 199.7, returned as 199.7, 200.4.
        std::vector<std::chrono::nanoseconds> sorted = arrivals();
        std::sort(sorted.begin(), sorted.end());
        std::vector<double> gaps;
        for (size_t i = 1; i < sorted.size(); ++i)
            gaps.push_back(std::chrono::duration<double, std::milli>(sorted[i] - sorted[i - 1]).count());
        std::sort(gaps.begin(), gaps.end());
        return gaps;
    }

private:
    void serve()
    {
        for (;;) {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                return;
            // Only the first timestamped read of a connection counts, so each connection yields at
            // most one arrival however many reads it takes.
            bool stamped = false;
            for (;;) {
                char data[4096];
                char control[CMSG_SPACE(sizeof(timespec))];
                iovec vector{data, sizeof data};
                msghdr message{};
                message.msg_iov = &vector;
                message.msg_iovlen = 1;
                message.msg_control = control;
                message.msg_controllen = sizeof control;
                // 0 means the peer closed and a negative value means an error; either ends this
                // connection. After the stamp, reads go on only to drain it.
                if (::recvmsg(connection, &message, 0) <= 0)
                    break;
                for (cmsghdr *c = CMSG_FIRSTHDR(&message); c && !stamped; c = CMSG_NXTHDR(&message, c)) {
                    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_TIMESTAMPNS)
                        continue;
                    timespec at;
                    std::memcpy(&at, CMSG_DATA(c), sizeof at); // control data need not be aligned for timespec
                    std::lock_guard lock(m_mutex);
                    m_arrivals.push_back(std::chrono::seconds(at.tv_sec) + std::chrono::nanoseconds(at.tv_nsec));
                    stamped = true;
                }
            }
            ::close(connection);
        }
    }

    // -1 means no listening socket, which stop checks for.
    int m_listener = -1;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::chrono::nanoseconds> m_arrivals;
};

// Picks the nearest-rank element of an already sorted vector. With 100 values and p 0.99,
// 0.99*99+0.5 = 98.51 gives index 98; with 4 values and p 0.5, 1.5+0.5 gives index 2. min clamps
// values of p above 1.
inline double percentile(const std::vector<double> &sorted, double p)
{
    const size_t index = size_t(p * double(sorted.size() - 1) + 0.5);
    return sorted.at(std::min(index, sorted.size() - 1));
}
