/*
 * Keeps texts in collation order with case ignored, so add and contains find their place by binary
 * search through lowerBound. indexOf walks the list linearly with the same comparison.
 */
#include "SortedStringList.h"

#include <algorithm>

SortedStringList::SortedStringList(const QLocale &locale)
    : m_collator(locale)
{
    // Set before any text is added: the order of m_items holds only for this comparison, and the
    // binary searches rely on it.
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

QStringList::const_iterator SortedStringList::lowerBound(const QString &text) const
{
    return std::lower_bound(m_items.cbegin(), m_items.cend(), text,
                            [this](const QString &a, const QString &b) { return m_collator.compare(a, b) < 0; });
}

bool SortedStringList::add(const QString &text)
{
    const auto at = lowerBound(text);
    if (at != m_items.cend() && m_collator.compare(*at, text) == 0)
        return false;
    m_items.insert(at - m_items.cbegin(), text);
    return true;
}

bool SortedStringList::contains(const QString &text) const
{
    const auto at = lowerBound(text);
    return at != m_items.cend() && m_collator.compare(*at, text) == 0;
}

int SortedStringList::indexOf(const QString &text) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_collator.compare(m_items.at(i), text) == 0)
            return i;
    }
    return -1;
}
