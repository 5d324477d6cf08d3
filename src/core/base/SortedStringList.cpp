#include "SortedStringList.h"

#include <algorithm>

SortedStringList::SortedStringList(const QLocale &locale)
    : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

bool SortedStringList::add(const QString &text)
{
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), text, [this](const QString &a, const QString &b) {
        return m_collator.compare(a, b) < 0;
    });
    if (at != m_items.end() && m_collator.compare(*at, text) == 0)
        return false;
    m_items.insert(at, text);
    return true;
}

int SortedStringList::indexOf(const QString &text) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_collator.compare(m_items.at(i), text) == 0)
            return i;
    }
    return -1;
}
