/*
 * Checks the spelling of an address text before Qt parses it, so only strict dotted-decimal IPv4
 * and plain hexadecimal-group IPv6 reach QHostAddress. parseLiteral combines both checks with a
 * protocol match on the parsed result, while namesNoHost and localBroadcasts judge an already
 * parsed address against the unspecified, broadcast and multicast ranges and this computer's own
 * interface broadcasts.
 */
#include "RecorderAddress.h"

#include <QNetworkInterface>

namespace RecorderAddress {

namespace {

bool isDecimalPart(QStringView part)
{
    // A leading zero is refused ("010"), and three digits at most keep the value small; "256"
    // passes the length test but fails the final value check.
    if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.front() == u'0'))
        return false;
    int value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= 255;
}

bool isDottedDecimal(QStringView text)
{
    int parts = 0;
    // tokenize keeps empty parts here, so "1..2.3" or a trailing dot yields an empty part that
    // isDecimalPart refuses.
    for (const QStringView part : text.tokenize(u'.')) {
        if (++parts > 4 || !isDecimalPart(part))
            return false;
    }
    return parts == 4;
}

bool isHexadecimalGroups(QStringView text)
{
    constexpr qsizetype longest = 39; // eight groups of four digits and seven colons
    // Only the characters are checked; without "." or "%" allowed, a dotted IPv4 tail or a zone
    // never passes, and group placement is left to QHostAddress.
    if (text.size() > longest || !text.contains(u':'))
        return false;
    for (const QChar c : text) {
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hex && c != u':')
            return false;
    }
    return true;
}

} // namespace

std::optional<QHostAddress> parseLiteral(QStringView text)
{
    const bool ipv4 = isDottedDecimal(text);
    if (!ipv4 && !isHexadecimalGroups(text))
        return std::nullopt;
    const QHostAddress address(text.toString());
    const auto expected = ipv4 ? QAbstractSocket::IPv4Protocol : QAbstractSocket::IPv6Protocol;
    // The protocol must match the check that let the text through.
    if (address.isNull() || address.protocol() != expected)
        return std::nullopt;
    return address;
}

bool namesNoHost(const QHostAddress &address, const QList<QHostAddress> &localBroadcasts)
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        // "This network": a connection to 0.0.0.0 reaches this computer itself.
        if (address.isInSubnet(QHostAddress(QHostAddress::AnyIPv4), 8))
            return true;
    } else {
        bool mapped = false;
        // mapped is set for the "::ffff:a.b.c.d" form.
        address.toIPv4Address(&mapped);
        if (mapped || address == QHostAddress(QHostAddress::AnyIPv6))
            return true;
    }
    return address.isBroadcast() || address.isMulticast() || localBroadcasts.contains(address);
}

QList<QHostAddress> localBroadcasts()
{
    QList<QHostAddress> broadcasts;
    for (const QNetworkInterface &netInterface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : netInterface.addressEntries()) {
            // Interfaces on one network would otherwise list the same broadcast twice.
            if (!entry.broadcast().isNull() && !broadcasts.contains(entry.broadcast()))
                broadcasts.append(entry.broadcast());
        }
    }
    return broadcasts;
}

} // namespace RecorderAddress
