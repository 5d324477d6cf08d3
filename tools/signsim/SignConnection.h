#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QTcpSocket;

// One connection, one packet: collects the bytes until the peer closes. A peer that stays
// silent after its EOT (or at all) is cut off after a while so that it cannot hold up the sign.
class SignConnection : public QObject
{
    Q_OBJECT

public:
    SignConnection(QTcpSocket *socket, QObject *parent);

    bool isFinished() const { return m_finished; }
    QByteArray bytes() const { return m_bytes; }
    QString problem() const { return m_problem; } // why the connection was cut, empty after an orderly close

signals:
    void finished();

private:
    void readAvailable();
    void finish(const QString &problem);

    QTcpSocket *m_socket;
    QTimer m_idleTimer;
    QByteArray m_bytes;
    QString m_problem;
    bool m_finished = false;
};
