#pragma once

#include "OutputItem.h"

#include <QList>
#include <QObject>

// First-in first-out items for the sign: a comment with its packet, or a pause that makes the output
// tick wait once. Producers append; only the output tick takes. Only what the sign has lost and must
// have again before anything newer is put first.
class OutputQueue : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void appendPair(const QString &comment, const QString &packet);
    void appendPauses(int count);
    void prependPair(const QString &comment, const QString &packet);

    bool isEmpty() const { return m_items.isEmpty(); }
    qsizetype size() const { return m_items.size(); }
    const QList<OutputItem> &items() const { return m_items; }
    // The pairs waiting, pauses not counted.
    qsizetype pairCount() const { return m_pairs; }
    OutputItem takeFirst();
    void clear();

signals:
    // Every append enables the output timer.
    void appended();

private:
    QList<OutputItem> m_items;
    qsizetype m_pairs = 0;
};
