#pragma once

#include "ConnectionLimits.h"
#include "ConnectionPlaces.h"
#include "FrameWatch.h"

#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>

// A live view connection held to its limits whatever Qt's HTTP server does with it. The server reads a
// request in a transaction and keeps what it read in the socket's buffer, so neither the buffer nor
// bytesAvailable() tells how much a request has sent; and it closes nothing that stays silent. The socket
// counts each request's bytes as they come, gives a request requestMs to end and a kept-alive connection
// idleMs between requests, closes after the answer when the client asked for it, and once it is a
// WebSocket refuses a frame without a mask.
class BoundedSocket : public QTcpSocket
{
    Q_OBJECT

public:
    enum class Cut { TooLarge, TooSlow, NotReading, Unmasked };
    using CutReport = std::function<void(Cut why, const QHostAddress &peer)>;

    BoundedSocket(const ConnectionLimits &limits, CutReport report, QObject *parent = nullptr);

    // The connection's place among the open ones, given back when the socket goes.
    void hold(std::unique_ptr<ConnectionPlaces::Place> place) { m_place = std::move(place); }

protected:
    // Answers pass here: the status line ends a request.
    qint64 writeData(const char *data, qint64 size) override;

private:
    enum class Phase { Request, Idle, WebSocket, Closing, Cut };

    void received();
    void answered(const QByteArray &statusLine);
    void expired();
    void cut(Cut why);
    void watchFrames();

    const ConnectionLimits m_limits;
    const CutReport m_report;
    std::unique_ptr<ConnectionPlaces::Place> m_place;
    QTimer m_deadline;
    Phase m_phase = Phase::Request;
    qint64 m_requestBytes = 0;
    QByteArray m_statusLine; // of the answer, while it is written
    QByteArray m_head; // the request's head while it comes, for its "Connection" field
    bool m_headDone = false;
    bool m_closeAfterAnswer = false;
    bool m_upgradeAsked = false;
    FrameWatch m_frames;
    qint64 m_watched = 0; // bytes kept since the frame watch's transaction began and fed to it
};
