#pragma once

#include <QHostAddress>
#include <QList>
#include <QStringView>
#include <optional>

// The address an "UPDATE" message gives for its update file. It decides where the program connects,
// and anyone on the network can send one, so it is read strictly and never looked up as a name.
namespace RecorderAddress {

// An IPv4 address in dotted decimal, four numbers 0 to 255 without leading zeros ("127.1", "0x7f000001"
// and "0177.0.0.1" are other spellings the system's resolver would take), or an IPv6 address in
// hexadecimal groups, without a zone or a dotted IPv4 tail. Nothing else.
std::optional<QHostAddress> parseLiteral(QStringView text);

// A literal that still names no single recorder: the unspecified address (0.0.0.0/8, ::), a broadcast
// (255.255.255.255 or one of localBroadcasts), multicast, or an IPv4 address dressed as IPv6.
bool namesNoHost(const QHostAddress &address, const QList<QHostAddress> &localBroadcasts = {});

// The broadcast addresses of this computer's IPv4 networks.
QList<QHostAddress> localBroadcasts();

} // namespace RecorderAddress
