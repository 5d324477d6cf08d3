#pragma once

#include <QCollator>
#include <QStringList>

// A sorted list of texts, compared by the user's locale with case ignored; adding a text that is
// already present (in that comparison) leaves the list unchanged.
class SortedStringList
{
public:
    explicit SortedStringList(const QLocale &locale = QLocale::system());

    // false when an equal text was already there
    bool add(const QString &text);
    QString takeFirst() { return m_items.takeFirst(); }
    void clear() { m_items.clear(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    int size() const { return m_items.size(); }
    // By binary search: cheap enough to ask for every datagram of a flood.
    bool contains(const QString &text) const;
    int indexOf(const QString &text) const;
    const QStringList &items() const { return m_items; }

private:
    QStringList::const_iterator lowerBound(const QString &text) const;

    QCollator m_collator;
    QStringList m_items;
};
