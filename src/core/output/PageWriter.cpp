/*
 * Turns a page or a text-file selection into one comment-and-packet pair on the output queue.
 * SelectTextFile records the label in the shared state as soon as the pair is queued, so a second
 * call before that packet goes out is skipped.
 */
#include "PageWriter.h"

#include "OutputQueue.h"
#include "base/SharedState.h"
#include "base/UpdateTimeline.h"
#include "sign/Packet.h"

void PageWriter::WriteStringFiles(const QString &comment, const QStringList &PageLines)
{
    UpdateTimeline::mark("page composed");
    m_queue.appendPair(comment, Packet::stringFiles(PageLines));
    UpdateTimeline::mark("queued");
}

void PageWriter::SelectTextFile(QChar label, bool always, const QString &comment)
{
    if (!always && m_state.currentTextFile() == label)
        return;
    const QString line = comment.isEmpty() ? QStringLiteral("## Select text file %1 ..").arg(label) : comment;
    m_queue.appendPair(line, Packet::selectTextFile(label));
    m_state.setCurrentTextFile(QString(label));
}
