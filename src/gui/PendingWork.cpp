#include "PendingWork.h"

#include "app/TDM.h"

PendingWork::PendingWork(TDM &dm, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
{
    connect(&dm.outputQueue(), &OutputQueue::appended, this, &PendingWork::changed);
    connect(&dm.signOutput(), &SignOutput::progressed, this, &PendingWork::changed);
    connect(&dm.signOutput(), &SignOutput::drained, this, &PendingWork::changed);
    connect(&dm.state(), &SharedState::changed, this, [this](SharedState::Key key) {
        if (key == SharedState::Key::UpdateIdle)
            emit changed();
    });
}

bool PendingWork::any() const
{
    return m_dm.outputQueue().pairCount() > 0 || !m_dm.state().updateIdle();
}

QString PendingWork::describe() const
{
    QStringList lines;
    const qsizetype packets = m_dm.outputQueue().pairCount();
    if (packets == 1) {
        //% "1 packet still to send to the sign."
        lines << qtTrId("IDS_4407");
    } else if (packets > 1) {
        //% "%1 packets still to send to the sign."
        lines << qtTrId("IDS_4406").arg(packets);
    }
    if (!m_dm.state().updateIdle()) {
        //% "An update from a recorder is being loaded."
        lines << qtTrId("IDS_4408");
    }
    if (lines.isEmpty()) {
        //% "Nothing is left to send."
        return qtTrId("IDS_4409");
    }
    return lines.join(QLatin1Char('\n'));
}
