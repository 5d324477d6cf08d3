#pragma once

#include <QObject>
#include <QStringList>

// First-in first-out entries for the sign: a comment line followed by its packet, or one empty
// entry that makes the output tick pause once. Producers append; only the output tick takes.
class OutputQueue : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void append(const QString &entry);
    void appendPair(const QString &comment, const QString &packet);
    void appendPauses(int count);

    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return m_entries.size(); }
    const QStringList &entries() const { return m_entries; }
    QString takeFirst() { return m_entries.takeFirst(); }
    void clear() { m_entries.clear(); }

signals:
    // Every append enables the output timer.
    void appended();

private:
    QStringList m_entries;
};
