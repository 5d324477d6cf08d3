#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// Reads lines from a file descriptor (standard input) on the event loop, never blocking it:
// a terminal, a pipe, a regular file or /dev/null. The end of the input ends the reader only.
class LineReader : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype MaxLine = 4096;

    // Call first in main, before anything opens a descriptor: a program started with standard input,
    // output or error closed would find its next file or socket (even the event loop's own) there.
    // Puts /dev/null in place of each closed one.
    static void guardStandardDescriptors();

    explicit LineReader(QObject *parent = nullptr);
    ~LineReader() override;

    void start(int fd);
    bool isReading() const { return m_notifier != nullptr; }

signals:
    // Without its line end (LF or CR LF).
    void lineRead(const QByteArray &line);
    // A line longer than MaxLine bytes is dropped whole.
    void lineTooLong();
    void finished();

private:
    void readAvailable();
    void split();
    void finish();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_buffer;
    bool m_discarding = false;
};
