#pragma once

#include <QObject>
#include <QString>

class TDM;

// What ending the program now would lose: pages still queued for the sign, an update being loaded.
class PendingWork : public QObject
{
    Q_OBJECT

public:
    explicit PendingWork(TDM &dm, QObject *parent = nullptr);

    bool any() const;
    // For the operator, one line for each thing that would be lost, or that nothing is left.
    QString describe() const;

signals:
    // The work waiting has changed: a packet was queued or taken, an update started or ended.
    void changed();

private:
    TDM &m_dm;
};
