#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// Whether the sign takes what is sent to it, for the operator to see at a glance: the display is off,
// on with nothing sent yet, the sign answering, or the sign not answering since a given moment and why.
class SignStatus : public QObject
{
    Q_OBJECT

public:
    enum class State { DisplayOff, Waiting, Answering, NotAnswering };
    Q_ENUM(State)

    using QObject::QObject;

    State state() const { return m_state; }
    // Answering: when the sign last took a packet. Not answering: when it first failed to.
    QDateTime since() const { return m_since; }
    // Not answering: why the last packet was not taken.
    QString cause() const { return m_cause; }
    // Packets the sign has failed to take since it last answered.
    int lostSinceAnswering() const { return m_lostSinceAnswering; }
    // Packets taken and lost since the start.
    int packetsDelivered() const { return m_delivered; }
    int packetsLost() const { return m_lost; }

    // The state on one line in the interface language, cause included.
    QString text() const;
    // The same without the cause and the times, short enough for a window title.
    QString summary() const;

    void setDisplayOn(bool on);
    void packetDelivered();
    void packetLost(const QString &cause);
    // Packets given up on before they were sent, the sign being too far behind: lost as well, the cause kept.
    void packetsDropped(int count);

signals:
    void changed();
    // The sign took a packet after it had lost some, even with the display switched off and on between:
    // what it shows may differ from what was sent.
    void answeringAgain();

private:
    State m_state = State::DisplayOff;
    QDateTime m_since;
    QString m_cause;
    int m_lostSinceAnswering = 0;
    bool m_lostSinceDelivered = false;
    int m_delivered = 0;
    int m_lost = 0;
};
