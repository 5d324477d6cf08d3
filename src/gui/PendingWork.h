#pragma once

#include <QObject>
#include <QString>

class OutputQueue;
struct SharedState;
class SignOutput;

// What ending the program now would lose: pages still queued for the sign, an update being loaded.
class PendingWork : public QObject
{
    Q_OBJECT

public:
    PendingWork(const OutputQueue &queue, const SignOutput &output, const SharedState &state,
                QObject *parent = nullptr);

    bool any() const;
    // For the operator, one line for each thing that would be lost, or that nothing is left.
    QString describe() const;

signals:
    // The work waiting has changed: a packet was queued or taken, an update started or ended.
    void changed();

private:
    const OutputQueue &m_queue;
    const SharedState &m_state;
};
