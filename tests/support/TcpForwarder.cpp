/*
 * A loopback TCP relay on one thread: the constructor binds a listener on a system-picked port and
 * starts run, which polls a self-pipe, the listener and both ends of every link. Each accepted
 * connection gets a nonblocking connect to the current target, and bytes move through
 * per-direction buffers; a read end is passed on as a write shutdown once those buffers drain.
 * setTarget and the destructor change state under the mutex, then write to the pipe so a blocked
 * poll returns and re-reads it.
 */
#include "TcpForwarder.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Keeps the existing flags and adds O_NONBLOCK, so accept on the listener returns EAGAIN instead
// of blocking once the backlog is empty.
void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// One direction of a forwarded connection: what is read from `from` and not yet written to `to`.
struct Direction
{
    int from = -1;
    int to = -1;
    std::vector<char> pending;
    bool ended = false; // `from` reached its end; `to` is shut for writing once pending is written
};

// A forwarded connection: what either side sends reaches the other; an end on one side reaches the other
// once the data received so far has been passed on.
struct Link
{
    int in = -1;
    int out = -1;
    bool connected = false; // `out` finished connecting
    Direction up; // in -> out
    Direction down; // out -> in

    bool finished() const { return up.ended && down.ended && up.pending.empty() && down.pending.empty(); }
};

// Reads what `from` has; false when the connection failed.
bool readSome(Direction &direction)
{
    char buffer[16384];
    const ssize_t n = ::read(direction.from, buffer, sizeof buffer);
    // A result of 0 is the peer's orderly end; EAGAIN and EINTR only mean nothing is there now, so
    // the link stays.
    if (n > 0)
        direction.pending.insert(direction.pending.end(), buffer, buffer + n);
    else if (n == 0)
        direction.ended = true;
    else if (errno != EAGAIN && errno != EINTR)
        return false;
    return true;
}

bool writeSome(Direction &direction)
{
    if (!direction.pending.empty()) {
        // MSG_NOSIGNAL makes a write to a vanished peer fail with EPIPE instead of raising
        // SIGPIPE, which would end the test process; a short write erases only the n bytes sent.
        const ssize_t n = ::send(direction.to, direction.pending.data(), direction.pending.size(), MSG_NOSIGNAL);
        if (n > 0)
            direction.pending.erase(direction.pending.begin(), direction.pending.begin() + n);
        else if (errno != EAGAIN && errno != EINTR)
            return false;
    }
    // The half-close passes the end on while the reverse direction can still carry replies.
    if (direction.ended && direction.pending.empty())
        ::shutdown(direction.to, SHUT_WR);
    return true;
}

void closeLink(Link &link)
{
    ::close(link.in);
    ::close(link.out);
}

} // namespace

TcpForwarder::TcpForwarder()
{
    // Without the pipe, or when binding fails, no thread starts and port() stays 0.
    if (::pipe(m_wakePipe) != 0)
        return;
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    sockaddr_in bound = {};
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&bound), &length) != 0)
        return;
    setNonBlocking(m_listener);
    m_port = ntohs(bound.sin_port);
    m_thread = std::thread([this] { run(); });
}

TcpForwarder::~TcpForwarder()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // The flag alone would not end a poll that waits with no timeout; the pipe byte wakes it.
    wake();
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : {m_listener, m_wakePipe[0], m_wakePipe[1]})
        if (fd >= 0)
            ::close(fd);
}

void TcpForwarder::setTarget(quint16 port)
{
    {
        std::lock_guard lock(m_mutex);
        m_target = port;
    }
    wake();
}

quint16 TcpForwarder::target()
{
    std::lock_guard lock(m_mutex);
    return m_target;
}

void TcpForwarder::wake()
{
    const char byte = 1;
    (void)::write(m_wakePipe[1], &byte, 1);
}

// Forwarding thread. Connections that come before there is a target wait in the listener's backlog.
void TcpForwarder::run()
{
    std::vector<Link> links;
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                break;
        }
        const quint16 to = target();
        // Slot 0 is the wake pipe and slot 1 the listener; with no target the listener asks for no
        // events, so new callers wait in the backlog. Each link adds in at 2+2i and out at 3+2i.
        std::vector<pollfd> fds = {{m_wakePipe[0], POLLIN, 0}, {m_listener, short(to != 0 ? POLLIN : 0), 0}};
        for (const Link &link : links) {
            short in = short(link.up.ended ? 0 : POLLIN) | short(link.down.pending.empty() ? 0 : POLLOUT);
            // Before out has connected only POLLOUT is asked of it: writability signals that the
            // nonblocking connect has completed or failed.
            short out = short(link.connected ? 0 : POLLOUT);
            if (link.connected)
                out |= short(link.down.ended ? 0 : POLLIN) | short(link.up.pending.empty() ? 0 : POLLOUT);
            fds.push_back({link.in, in, 0});
            fds.push_back({link.out, out, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN) {
            char drain[64];
            (void)::read(m_wakePipe[0], drain, sizeof drain);
        }
        std::vector<Link> alive;
        for (size_t i = 0; i < links.size(); ++i) {
            Link &link = links[i];
            const short inEvents = fds[2 + 2 * i].revents;
            const short outEvents = fds[3 + 2 * i].revents;
            bool ok = true;
            // SO_ERROR tells whether the connect succeeded; a refusal leaves ok false and the link
            // is dropped below.
            if (!link.connected && outEvents) {
                int error = 0;
                socklen_t length = sizeof error;
                ::getsockopt(link.out, SOL_SOCKET, SO_ERROR, &error, &length);
                ok = error == 0;
                link.connected = ok;
            }
            // POLLHUP and POLLERR also trigger a read, so the end or error is seen through read's
            // result.
            if (ok && (inEvents & (POLLIN | POLLHUP | POLLERR)) && !link.up.ended)
                ok = readSome(link.up);
            if (ok && link.connected && (outEvents & (POLLIN | POLLHUP | POLLERR)) && !link.down.ended)
                ok = readSome(link.down);
            if (ok && link.connected)
                ok = writeSome(link.up);
            if (ok)
                ok = writeSome(link.down);
            if (ok && !link.finished()) {
                alive.push_back(std::move(link));
                continue;
            }
            // A refused or broken target drops the caller at once, as a refused peer would.
            if (!ok)
                ::shutdown(link.in, SHUT_RDWR);
            closeLink(link);
        }
        links = std::move(alive);
        if (fds[1].revents & POLLIN) {
            // Accepts until EAGAIN, since one readiness event may cover several queued
            // connections; each connects to the target read before poll.
            for (int in; (in = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
                Link link;
                link.in = in;
                link.out = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                const sockaddr_in address = loopback(to);
                ::connect(link.out, reinterpret_cast<const sockaddr *>(&address), sizeof address);
                link.up = {in, link.out, {}, false};
                link.down = {link.out, in, {}, false};
                links.push_back(std::move(link));
            }
        }
    }
    for (Link &link : links)
        closeLink(link);
}
