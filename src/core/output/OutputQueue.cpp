/*
 * Holds the output queue's items in order and counts the comment-packet pairs apart from pauses;
 * every adding call emits appended() once, while taking and clearing emit nothing.
 */
#include "OutputQueue.h"

void OutputQueue::appendPair(const QString &comment, const QString &packet)
{
    m_items.append({comment, packet});
    ++m_pairs;
    emit appended();
}

void OutputQueue::prependPair(const QString &comment, const QString &packet)
{
    m_items.prepend({comment, packet});
    ++m_pairs;
    emit appended();
}

void OutputQueue::appendPauses(int count)
{
    for (int i = 0; i < count; ++i)
        m_items.append(OutputItem::pause());
    emit appended();
}

OutputItem OutputQueue::takeFirst()
{
    // The queue must not be empty here; a pause leaves the pair count unchanged.
    OutputItem item = m_items.takeFirst();
    if (!item.isPause())
        --m_pairs;
    return item;
}

void OutputQueue::clear()
{
    m_items.clear();
    m_pairs = 0;
}
