/*
 * Holds the hosts after a leading "All" item, so item i is m_hosts[i - 1]. Marking a real item
 * writes its host into the shared selected host, and marking "All" writes an empty host. changed
 * follows every edit of the list or the mark.
 */
#include "HostChoice.h"

#include "base/SharedState.h"

#include <algorithm>

HostChoice::HostChoice(SharedState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
}

QStringList HostChoice::items() const
{
    //% "All"
    return QStringList{qtTrId("IDS_3001")} + m_hosts;
}

void HostChoice::setMarked(int index)
{
    // With three hosts, 9 marks item 3, and any negative index becomes -1.
    index = index < 0 ? -1 : std::min(index, count() - 1);
    if (index == m_marked)
        return;
    m_marked = index;
    if (index >= 0)
        followMarked();
    emit changed();
}

void HostChoice::append(const QString &host)
{
    m_hosts.append(host);
    emit changed();
}

void HostChoice::clear()
{
    m_hosts.clear();
    m_marked = -1;
    emit changed();
}

int HostChoice::indexOf(const QString &host) const
{
    // The search covers "All" too, so a host spelt like the current word for "All" is found at 0.
    const QStringList all = items();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).compare(host, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void HostChoice::rebuild(const QStringList &hosts)
{
    m_hosts = hosts;
    m_marked = -1;
    const QString selected = m_state.selectedHost();
    if (!selected.isEmpty())
        setMarked(indexOf(selected));
    // When the host is not found (-1) or is "All", marking 0 clears the followed host.
    if (m_marked <= 0)
        setMarked(0);
    emit changed();
}

void HostChoice::markFollowed()
{
    const QString selected = m_state.selectedHost();
    setMarked(selected.isEmpty() ? 0 : indexOf(selected));
}

void HostChoice::follow(const QString &host)
{
    m_state.setSelectedHost(host);
    if (host.isEmpty()) {
        setMarked(0);
    } else {
        const int at = indexOf(host);
        // Only indexes above 0 count: a host spelt like "All" is appended as a host of its own.
        if (at > 0) {
            setMarked(at);
        } else {
            append(host);
            setMarked(indexOf(host));
        }
    }
}

void HostChoice::followMarked()
{
    // Item 0 and no mark both mean that every host is followed.
    m_state.setSelectedHost(m_marked <= 0 ? QString() : m_hosts.at(m_marked - 1));
}
