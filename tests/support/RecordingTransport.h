#pragma once

#include "output/SignTransport.h"

#include <QElapsedTimer>
#include <QList>

// Stands in for the sign: records every packet; a test finishes or fails a send when it likes.
class RecordingTransport : public SignTransport
{
    Q_OBJECT

public:
    struct Send
    {
        QString host;
        quint16 port;
        QByteArray bytes;
        qint64 atMs; // on clock
    };

    RecordingTransport() { clock.start(); }

    QElapsedTimer clock;

    bool finishAtOnce = true;
    QList<Send> sends;

    void send(const QString &host, quint16 port, const QByteArray &bytes) override
    {
        sends.append({host, port, bytes, clock.elapsed()});
        m_busy = !finishAtOnce;
        if (finishAtOnce)
            emit sent();
    }
    bool isBusy() const override { return m_busy; }
    void finish()
    {
        m_busy = false;
        emit sent();
    }

private:
    bool m_busy = false;
};
