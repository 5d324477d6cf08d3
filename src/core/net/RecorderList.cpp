/*
 * Turns the operator's recorder-list text into address and prefix pairs and answers whether a
 * sender falls inside one of them. Each entry's address goes through
 * RecorderAddress::parseLiteral, so names and loose spellings are refused; text() writes the pairs
 * back for display.
 */
#include "RecorderList.h"

#include "RecorderAddress.h"

#include <QRegularExpression>

namespace {

// The prefix length after "/": digits only, at most the address's width.
int prefixLength(QStringView text, int width)
{
    // More than three digits cannot fit even the IPv6 width; "/24" gives 24, "/33" on an IPv4
    // address gives -1.
    if (text.isEmpty() || text.size() > 3)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= width ? value : -1;
}

} // namespace

RecorderList::Parsed RecorderList::parse(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    Parsed parsed;
    for (const QString &entry : text.split(separators, Qt::SkipEmptyParts)) {
        // Set for every entry before it is judged, so a text whose entries are all refused still
        // admits nobody.
        parsed.list.m_restricted = true;
        const qsizetype slash = entry.indexOf(u'/');
        const QStringView address = QStringView(entry).left(slash < 0 ? entry.size() : slash);
        const std::optional<QHostAddress> literal = RecorderAddress::parseLiteral(address);
        if (!literal) {
            parsed.refused.append(entry);
            continue;
        }
        const int width = literal->protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128;
        const int prefix = slash < 0 ? width : prefixLength(QStringView(entry).mid(slash + 1), width);
        if (prefix < 0)
            parsed.refused.append(entry);
        else
            parsed.list.m_networks.append({*literal, prefix});
    }
    return parsed;
}

bool RecorderList::admits(const QHostAddress &address) const
{
    if (!m_restricted)
        return true;
    for (const auto &[network, prefix] : m_networks) {
        if (address.isInSubnet(network, prefix))
            return true;
    }
    return false;
}

QString RecorderList::text() const
{
    QStringList entries;
    for (const auto &[network, prefix] : m_networks) {
        const int width = network.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128;
        entries.append(prefix == width ? network.toString()
                                       : QStringLiteral("%1/%2").arg(network.toString()).arg(prefix));
    }
    return entries.join(QStringLiteral(", "));
}
