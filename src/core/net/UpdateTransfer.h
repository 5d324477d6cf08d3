#pragma once

#include "FetchOutcome.h"
#include "TransferReader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

// Fetches a recorder's update file: connect, send "XFER|Update.txt", read a 32-bit big-endian
// length and that many bytes (a negative length: everything up to the recorder's close), then
// store the file in one piece. Asynchronous on the caller's event loop; every transfer ends with
// exactly one finished(), always delivered after start() has returned.
class UpdateTransfer : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeoutMs = 5000;
    static constexpr qint64 DefaultMaxBytes = 4 * 1024 * 1024;

    // A recorder that trickles never falls silent for timeoutMs: the whole transfer is bounded too,
    // by this many times timeoutMs (a full-size file on a LAN takes well under one).
    static constexpr int WholeTransferTimeouts = 3;
    // A file that came after more than this part of timeoutMs came late: on a LAN a recorder answers in
    // milliseconds, and a full-size file takes well under a second.
    static constexpr int SlowFraction = 5;

    // timeoutMs bounds the connection and every silence of the recorder; maxBytes bounds the file.
    explicit UpdateTransfer(int timeoutMs = DefaultTimeoutMs, qint64 maxBytes = DefaultMaxBytes,
                            QObject *parent = nullptr);
    ~UpdateTransfer() override;

    // Deletes filePath first, so a failed transfer leaves no stale file behind. A start while a
    // transfer is still running abandons that one (it finishes as failed). An address, never a name:
    // nothing the network sends is looked up.
    void start(const QHostAddress &host, quint16 port, const QString &filePath);
    bool isBusy() const { return m_busy; }

    static QByteArray requestLine() { return QByteArrayLiteral("XFER|Update.txt\r\n"); }

signals:
    // content: the file as stored, when ok. outcome: how the recorder answered, even when the file
    // could not be stored.
    void finished(bool ok, const QString &error, const QByteArray &content, FetchOutcome outcome);

private:
    void connectSocket();
    void readAnswer();
    void peerClosed();
    void socketFailed();
    void store();
    void dropSocket();
    void finish(const QString &error, FetchOutcome outcome, const QByteArray &content = {});
    // The recorder sent the whole file: promptly, or late.
    FetchOutcome answered() const;
    QString peer() const;

    int m_timeoutMs;
    qint64 m_maxBytes;
    QTcpSocket *m_socket = nullptr;
    QTimer m_timeout;
    QTimer m_wholeTransfer;
    QTimer m_retryDelay;
    QHostAddress m_host;
    QElapsedTimer m_started;
    quint16 m_port = 0;
    QString m_filePath;
    TransferReader m_reader;
    bool m_connected = false;
    bool m_retried = false;
    bool m_active = false; // a transfer runs and has not been torn down
    bool m_busy = false; // active, or its finished() is still on its way
    quint64 m_generation = 0;
};
