/*
 * Counts open connections in a Counts block that the pool and every Place share. A Place from take
 * adds itself to the counts when built and removes itself when destroyed, even after the pool is
 * gone.
 */
#include "ConnectionPlaces.h"

ConnectionPlaces::ConnectionPlaces(int total, int perAddress)
    : m_counts(std::make_shared<Counts>())
    , m_total(total)
    , m_perAddress(perAddress)
{
}

std::pair<std::unique_ptr<ConnectionPlaces::Place>, ConnectionPlaces::Refusal>
ConnectionPlaces::take(const QHostAddress &address)
{
    // The total is checked first, so when both limits are reached the refusal is Full.
    if (m_counts->total >= m_total)
        return {nullptr, Refusal::Full};
    // An address with no open connection reads as 0.
    if (m_counts->perAddress.value(address) >= m_perAddress)
        return {nullptr, Refusal::AddressFull};
    return {std::make_unique<Place>(m_counts, address), Refusal::None};
}

int ConnectionPlaces::open() const
{
    return m_counts->total;
}

ConnectionPlaces::Place::Place(std::shared_ptr<Counts> counts, const QHostAddress &address)
    : m_counts(std::move(counts))
    , m_address(address)
{
    ++m_counts->total;
    ++m_counts->perAddress[m_address];
}

ConnectionPlaces::Place::~Place()
{
    --m_counts->total;
    const auto found = m_counts->perAddress.find(m_address);
    // The entry is erased at zero, so the hash holds only addresses that have open connections.
    if (--found.value() == 0)
        m_counts->perAddress.erase(found);
}
