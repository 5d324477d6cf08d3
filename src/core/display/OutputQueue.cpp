/*
 * Appends entries to the queue and emits appended once per call, even for zero pauses.
 */
#include "OutputQueue.h"

void OutputQueue::appendPair(const QString &comment, const QString &packet)
{
    m_items.append({comment, packet});
    emit appended();
}

void OutputQueue::appendPauses(int count)
{
    for (int i = 0; i < count; ++i)
        m_items.append(OutputItem::pause());
    emit appended();
}
