#pragma once

#include <QHash>
#include <QHostAddress>
#include <memory>

// The open connections, in all and per client address. A place is given back when its holder goes,
// whoever deletes it and whenever: a socket may outlive the server that took it in (a WebSocket keeps it).
class ConnectionPlaces
{
public:
    class Place;
    enum class Refusal { None, Full, AddressFull };

    ConnectionPlaces(int total, int perAddress);

    // A place for a connection from address, or why there is none.
    std::pair<std::unique_ptr<Place>, Refusal> take(const QHostAddress &address);
    int open() const;

private:
    struct Counts
    {
        int total = 0;
        QHash<QHostAddress, int> perAddress;
    };

    std::shared_ptr<Counts> m_counts;
    int m_total;
    int m_perAddress;
};

class ConnectionPlaces::Place
{
public:
    Place(std::shared_ptr<Counts> counts, const QHostAddress &address);
    ~Place();
    Place(const Place &) = delete;
    Place &operator=(const Place &) = delete;

private:
    std::shared_ptr<Counts> m_counts;
    QHostAddress m_address;
};
