#pragma once

#include <QObject>

class QProgressBar;
class SignOutput;

// The hourglass from an operator's action until the output queue has drained, and for the long
// jobs (the sign's initialisation, about 7 s) how many of the queued packets have gone out.
class BusyFeedback : public QObject
{
    Q_OBJECT

public:
    BusyFeedback(SignOutput &output, QProgressBar &progress, QObject *parent = nullptr);
    ~BusyFeedback() override;

    // Call after the action: nothing happens when it queued nothing.
    void afterAction(bool showProgress = false);
    bool isBusy() const { return m_busy; }

private:
    void progressed(int taken, int queued);
    void drained();

    SignOutput &m_output;
    QProgressBar &m_progress;
    bool m_busy = false;
};
