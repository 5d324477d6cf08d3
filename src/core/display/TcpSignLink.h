#pragma once

#include "SignTransport.h"

#include <QTimer>

class QTcpSocket;

// One new TCP connection per packet: connect, write, close gracefully once everything is written.
// Asynchronous, so the event loop never waits on the sign; a send that neither succeeds nor fails
// within the time-out is abandoned.
class TcpSignLink : public SignTransport
{
    Q_OBJECT

public:
    explicit TcpSignLink(int timeoutMs = 2000, QObject *parent = nullptr);
    ~TcpSignLink() override;

    void send(const QString &host, quint16 port, const QByteArray &bytes) override;
    bool isBusy() const override { return m_socket != nullptr; }

private:
    void finish(const QString &failure);

    QTcpSocket *m_socket = nullptr;
    QTimer m_timeout;
    QString m_peer;
    qint64 m_pending = 0;
};
