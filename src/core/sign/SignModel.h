#pragma once

#include "SignState.h"

#include <QObject>

// The sign as the packets taken for it leave it, decoded from the bytes the sign would receive,
// so a view shows the board even when no sign is connected.
class SignModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void applyPacket(const QString &packet);
    const SignState &state() const { return m_state; }
    // What the running text file shows, top to bottom; a clock row reads as the sign's time.
    QStringList rows() const;

signals:
    void changed();

private:
    SignState m_state;
};
