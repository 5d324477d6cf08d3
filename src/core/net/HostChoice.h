#pragma once

#include <QObject>
#include <QStringList>
#include <utility>

struct SharedState;

// The host window's choice of the recorder to follow: "All" then the hosts heard, one item marked.
// Marking an item from code behaves like the operator's click, so SelectedHost follows the mark.
class HostChoice : public QObject
{
    Q_OBJECT

public:
    // Hosts a configuration message may add: each is a button in the host window, and anyone on the
    // network can send one.
    static constexpr int MaxHosts = 100;

    explicit HostChoice(SharedState &state, QObject *parent = nullptr);

    // "All" in the interface language, then the hosts.
    QStringList items() const;
    int count() const { return int(m_hosts.size()) + 1; }
    int marked() const { return m_marked; }
    // -1 leaves no item marked and runs nothing; beyond the last item marks the last one.
    void setMarked(int index);
    void append(const QString &host);
    bool isFull() const { return m_hosts.size() >= MaxHosts; }
    // true the first time only: a full list is reported once.
    bool firstRefusal() { return !std::exchange(m_refused, true); }
    // A scan starts: "All" alone and nothing marked, so nothing runs and SelectedHost stays.
    void clear();
    // Case ignored; 0 for a host spelt like "All".
    int indexOf(const QString &host) const;

    // End of a host scan: "All" then the hosts heard, and the followed host marked again when it answered,
    // otherwise "All" (which clears the filter).
    void rebuild(const QStringList &hosts);
    // The window is shown: mark the followed host, or "All" when every host is followed.
    void markFollowed();
    void followMarked();
    // The host a configuration message names (empty: all hosts) becomes the one followed, marked in the list
    // and added to it when new.
    void follow(const QString &host);

signals:
    void changed();

private:
    SharedState &m_state;
    QStringList m_hosts;
    int m_marked = 0;
    bool m_refused = false;
};
