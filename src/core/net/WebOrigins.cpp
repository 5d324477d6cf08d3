#include "WebOrigins.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// The origin a text names, or nothing when it is not one.
std::optional<WebOrigins::Origin> originOf(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()
        || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()
        || !(url.path().isEmpty() || url.path() == QLatin1String("/")))
        return std::nullopt;
    return WebOrigins::Origin{scheme, url.host(), url.port(scheme == QLatin1String("https") ? 443 : 80)};
}

} // namespace

WebOrigins::Parsed WebOrigins::parse(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    Parsed parsed;
    for (const QString &entry : text.split(separators, Qt::SkipEmptyParts)) {
        if (const std::optional<Origin> origin = originOf(entry))
            parsed.origins.m_origins.append(*origin);
        else
            parsed.refused.append(entry);
    }
    return parsed;
}

bool WebOrigins::admits(const QByteArray &origin, const QByteArray &host) const
{
    if (origin.isEmpty())
        return true;
    const std::optional<Origin> page = originOf(QString::fromUtf8(origin));
    if (!page)
        return false; // "null" and the like: a sandboxed or local page
    if (m_origins.contains(*page))
        return true;
    // Same origin: the page's host and port are those the request went to (a Host without a port is
    // port 80: the view speaks plain HTTP).
    const QUrl target(QStringLiteral("http://") + QString::fromUtf8(host), QUrl::StrictMode);
    return !host.isEmpty() && target.isValid() && target.userInfo().isEmpty() && target.path().isEmpty()
        && page->host == target.host() && page->port == target.port(80);
}
