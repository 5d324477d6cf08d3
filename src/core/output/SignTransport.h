#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Carries one packet to the sign. The output tick sends at most one packet at a time and
// waits while isBusy(); tests put a recording fake in its place.
class SignTransport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void send(const QString &host, quint16 port, const QByteArray &bytes) = 0;
    virtual bool isBusy() const = 0;

signals:
    void sent();
    void failed(const QString &cause);
};
