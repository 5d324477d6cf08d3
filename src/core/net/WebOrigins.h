#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The other sites whose pages may open the live view's WebSocket, as "https://example.org, http://10.0.0.5:8080".
// A page of the view's own address (its Origin naming the host and port the request was sent to) and a
// client that names no Origin (not a browser) are always let in; a browser's page of any other site is not.
class WebOrigins
{
public:
    struct Origin
    {
        QString scheme;
        QString host;
        int port;
        bool operator==(const Origin &) const = default;
    };
    struct Parsed;
    // Entries are separated by commas, semicolons or spaces; each a scheme (http or https), a host and
    // optionally a port, nothing more.
    static Parsed parse(const QString &text);

    // origin and host: the request's "Origin" and "Host" fields as sent.
    bool admits(const QByteArray &origin, const QByteArray &host) const;

private:
    QList<Origin> m_origins;
};

struct WebOrigins::Parsed
{
    WebOrigins origins;
    QStringList refused;
};
