#pragma once

#include <QString>
#include <QStringList>

class OutputQueue;
struct SharedState;

// The only ways a page and a text-file selection reach the sign.
class PageWriter
{
public:
    PageWriter(SharedState &state, OutputQueue &queue)
        : m_state(state)
        , m_queue(queue)
    {
    }

    // Queues the page as one item: the comment line with the packet that writes every row into its
    // string file.
    void WriteStringFiles(const QString &comment, const QStringList &PageLines);

    // Selects text file "A", "B" or "C"; unless always, nothing is queued when it is already current.
    void SelectTextFile(QChar label, bool always, const QString &comment = QString());

private:
    SharedState &m_state;
    OutputQueue &m_queue;
};
