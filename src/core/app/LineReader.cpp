#include "LineReader.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

void LineReader::guardStandardDescriptors()
{
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

LineReader::LineReader(QObject *parent)
    : QObject(parent)
{
}

LineReader::~LineReader() = default;

void LineReader::start(int fd)
{
    if (m_notifier)
        return;
    if (fcntl(fd, F_GETFL) < 0) {
        // Nothing to read: the console ends, the program goes on.
        QMetaObject::invokeMethod(this, &LineReader::finished, Qt::QueuedConnection);
        return;
    }
    // A program sent to the background would be stopped by its first read from the terminal;
    // ignoring SIGTTIN turns that read into an error, which ends the reader instead.
    if (isatty(fd))
        std::signal(SIGTTIN, SIG_IGN);
    m_fd = fd;
    // poll() reports regular files and /dev/null as always readable, so one notifier serves every
    // kind of input; each activation reads one chunk and gives the event loop back.
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LineReader::readAvailable);
}

void LineReader::readAvailable()
{
    char chunk[MaxLine];
    const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
    if (n < 0) {
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            finish();
        return;
    }
    if (n == 0) {
        if (!m_discarding && !m_buffer.isEmpty())
            emit lineRead(m_buffer);
        finish();
        return;
    }
    m_buffer.append(chunk, n);
    split();
}

void LineReader::split()
{
    qsizetype end;
    while (m_notifier && (end = m_buffer.indexOf('\n')) >= 0) {
        QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        if (m_discarding) {
            m_discarding = false; // the end of a line already reported too long
            continue;
        }
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > MaxLine)
            emit lineTooLong();
        else
            emit lineRead(line);
    }
    if (m_buffer.size() > MaxLine) {
        if (!m_discarding)
            emit lineTooLong();
        m_discarding = true;
        m_buffer.clear();
    }
}

void LineReader::finish()
{
    if (!m_notifier)
        return;
    m_notifier->setEnabled(false);
    m_notifier->deleteLater();
    m_notifier = nullptr;
    m_buffer.clear();
    emit finished();
}
