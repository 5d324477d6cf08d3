#pragma once

#include <QMetaType>
#include <QString>

// Why the listener refused a datagram that looked like a message. Each is counted; the first from a
// sender is reported, so a flood costs the operator a few lines, not one a datagram.
enum class Refusal {
    NotARecorder, // the sender is not on the recorder list
    AddressNotLiteral, // an "UPDATE" whose address is not a literal IP address
    AddressNamesNoHost, // unspecified, broadcast, multicast
    AddressNotListed, // an address outside the recorder list
    HostTooLong, // a host name over its cap
    Backlog, // the main thread had more waiting than it may hold
};
constexpr int RefusalKinds = int(Refusal::Backlog) + 1;
// Senders named in reports, for each cause.
constexpr int MaxNamedSenders = 20;
Q_DECLARE_METATYPE(Refusal)

// The operator's report; detail is what was refused (the address, the host). An empty sender says that
// so many senders were refused already that further ones are counted, not named.
QString refusalText(Refusal cause, const QString &sender, const QString &detail);
