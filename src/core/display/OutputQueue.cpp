#include "OutputQueue.h"

void OutputQueue::append(const QString &entry)
{
    m_entries.append(entry);
    emit appended();
}

void OutputQueue::appendPair(const QString &comment, const QString &packet)
{
    m_entries.append(comment);
    m_entries.append(packet);
    emit appended();
}

void OutputQueue::appendPauses(int count)
{
    for (int i = 0; i < count; ++i)
        m_entries.append(QString());
    emit appended();
}
