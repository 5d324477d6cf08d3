/*
 * Ties the wait cursor and the progress bar to the output queue. afterAction pushes one override
 * cursor while output runs and may show the bar. progressed moves the bar only while it is shown,
 * and drained hides it and pops the cursor. m_busy records whether the override is held, so the
 * destructor can undo it.
 */
#include "BusyFeedback.h"

#include "output/SignOutput.h"

#include <QApplication>
#include <QProgressBar>

BusyFeedback::BusyFeedback(SignOutput &output, QProgressBar &progress, QObject *parent)
    : QObject(parent)
    , m_output(output)
    , m_progress(progress)
{
    connect(&m_output, &SignOutput::progressed, this, &BusyFeedback::progressed);
    connect(&m_output, &SignOutput::drained, this, &BusyFeedback::drained);
    m_progress.hide();
}

BusyFeedback::~BusyFeedback()
{
    if (m_busy)
        QApplication::restoreOverrideCursor();
}

void BusyFeedback::afterAction(bool showProgress)
{
    if (!m_output.isRunning())
        return;
    if (!m_busy) {
        // One override only: the cursor stack would otherwise need as many restores as actions.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busy = true;
    }
    if (showProgress) {
        m_progress.show();
        // Fills the bar at once from the queue's counts instead of waiting for the next progressed
        // signal.
        progressed(m_output.packetsTaken(), m_output.packetsQueued());
    }
}

void BusyFeedback::progressed(int taken, int queued)
{
    // Progress after an action that did not ask for the bar leaves it hidden.
    if (m_progress.isHidden())
        return;
    m_progress.setRange(0, queued);
    m_progress.setValue(taken);
}

void BusyFeedback::drained()
{
    m_progress.hide();
    if (!m_busy)
        return;
    m_busy = false;
    QApplication::restoreOverrideCursor();
}
