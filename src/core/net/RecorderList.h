#pragma once

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The recorders allowed to drive the sign: addresses and networks, as "192.168.0.0/24, 10.1.2.3".
// An empty list lets every sender in, as the program always did. A value once made is never changed,
// so the listener's thread reads it without a lock.
class RecorderList
{
public:
    // What a text gave: the list, and the entries left out because they are neither an address nor a
    // network. A text with entries, none usable, still restricts: it admits nobody rather than everybody.
    struct Parsed;
    // Entries are separated by commas, semicolons or spaces; each a literal address, optionally with
    // "/" and a prefix length (0 to 32, or 0 to 128 for IPv6).
    static Parsed parse(const QString &text);

    bool admitsAny() const { return !m_restricted; }
    bool admits(const QHostAddress &address) const;
    // The entries as understood, for the operator: "192.168.0.0/24, 10.1.2.3".
    QString text() const;

private:
    bool m_restricted = false;
    QList<QPair<QHostAddress, int>> m_networks;
};

struct RecorderList::Parsed
{
    RecorderList list;
    QStringList refused;
};
