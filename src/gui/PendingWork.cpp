#include "PendingWork.h"

#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/SignOutput.h"

PendingWork::PendingWork(const OutputQueue &queue, const SignOutput &output, const SharedState &state, QObject *parent)
    : QObject(parent)
    , m_queue(queue)
    , m_state(state)
{
    connect(&queue, &OutputQueue::appended, this, &PendingWork::changed);
    connect(&output, &SignOutput::progressed, this, &PendingWork::changed);
    connect(&output, &SignOutput::drained, this, &PendingWork::changed);
    connect(&state, &SharedState::changed, this, [this](SharedState::Key key) {
        if (key == SharedState::Key::UpdateIdle)
            emit changed();
    });
}

bool PendingWork::any() const
{
    return m_queue.pairCount() > 0 || !m_state.updateIdle();
}

QString PendingWork::describe() const
{
    QStringList lines;
    const qsizetype packets = m_queue.pairCount();
    if (packets == 1) {
        //% "1 packet still to send to the sign."
        lines << qtTrId("IDS_4407");
    } else if (packets > 1) {
        //% "%1 packets still to send to the sign."
        lines << qtTrId("IDS_4406").arg(packets);
    }
    if (!m_state.updateIdle()) {
        //% "An update from a recorder is being loaded."
        lines << qtTrId("IDS_4408");
    }
    if (lines.isEmpty()) {
        //% "Nothing is left to send."
        return qtTrId("IDS_4409");
    }
    return lines.join(QLatin1Char('\n'));
}
