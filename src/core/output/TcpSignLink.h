#pragma once

#include "SignTransport.h"

#include <QTimer>

class QSocketNotifier;

// One new TCP connection per packet: connect, write, close our end, and wait for the sign to close its
// end. A packet counts as sent only when the sign has acknowledged every byte and our close, and closed
// in order; a reset, an early close or a send that does not end within the time-out is a failure.
// Asynchronous, so the event loop never waits on the sign.
//
// The socket is driven directly: Qt's socket can neither close one direction only nor tell a reset
// from an orderly close, and those are what tell a sender whether the sign took the packet.
class TcpSignLink : public SignTransport
{
    Q_OBJECT

public:
    explicit TcpSignLink(int timeoutMs = 2000, QObject *parent = nullptr);
    ~TcpSignLink() override;

    // host: an IPv4 or IPv6 address; a name is refused, never looked up.
    void send(const QString &host, quint16 port, const QByteArray &bytes) override;
    bool isBusy() const override { return m_busy; }

private:
    enum class Phase { Connecting, Writing, Closing };

    bool open(const QString &host, quint16 port, QString *failure);
    void writable();
    void readable();
    void writeRest();
    // The sign has closed its end: sent once it has acknowledged all we wrote, our close included.
    void checkAcknowledged();
    QString failureText(int error) const;
    QString timeoutText() const;
    // Empty failure: the packet was taken.
    void finish(const QString &failure);

    int m_timeoutMs;
    QTimer m_timeout;
    QTimer m_acknowledgePoll;
    bool m_busy = false;
    int m_fd = -1;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    Phase m_phase = Phase::Connecting;
    QByteArray m_bytes;
    qsizetype m_written = 0;
    QString m_peer;
};
