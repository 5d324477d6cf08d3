// Which pages may open the live view's WebSocket: its own, a client's without an Origin, and the sites listed.
#include "net/WebOrigins.h"

#include <QTest>

class TestWebOrigins : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void admits_data();
    void admits();
};

// Each row pairs an allowed-origins text with the entries that parse must refuse, in their order.
// Accepted entries are an http or https scheme, a host, an optional port and an optional trailing
// slash. Refused entries are a bare host, another scheme, a path, a user part and the word null.
// Empty text refuses nothing.
void TestWebOrigins::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("refused");

    QTest::newRow("empty") << "" << QStringList();
    // Entries are separated by a comma and may carry spaces; an address with a port is accepted as
    // it stands.
    QTest::newRow("two sites") << "https://example.org, http://10.0.0.5:8080" << QStringList();
    QTest::newRow("a trailing slash") << "https://example.org/" << QStringList();
    QTest::newRow("no scheme") << "example.org" << QStringList{"example.org"};
    QTest::newRow("another scheme") << "ftp://example.org" << QStringList{"ftp://example.org"};
    QTest::newRow("a path") << "https://example.org/live" << QStringList{"https://example.org/live"};
    QTest::newRow("a user") << "http://me@example.org" << QStringList{"http://me@example.org"};
    QTest::newRow("the word null") << "null" << QStringList{"null"};
}

void TestWebOrigins::parse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, refused);
    // Only the refused list is compared here; the origins that parse keeps are checked through
    // admits below.
    QCOMPARE(WebOrigins::parse(text).refused, refused);
}

// A null QByteArray in the origin column stands for a request that has no Origin header at all,
// which is not the same as the text null.
void TestWebOrigins::admits_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QByteArray>("origin");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("admitted");

    // Without an Origin header the request is admitted, even when the allowed list is empty.
    QTest::newRow("no origin: not a browser") << "" << QByteArray() << QByteArray("10.0.0.2:8080") << true;
    QTest::newRow("its own page") << "" << QByteArray("http://10.0.0.2:8080") << QByteArray("10.0.0.2:8080") << true;
    // A page's own origin is matched against the Host header with the host's case ignored.
    QTest::newRow("its own page, names in capitals")
        << "" << QByteArray("http://Board.Local:8080") << QByteArray("board.local:8080") << true;
    // An http origin with no port matches a Host that has no port, because both take the default
    // port.
    QTest::newRow("its own page on port 80") << "" << QByteArray("http://10.0.0.2") << QByteArray("10.0.0.2") << true;
    QTest::newRow("IPv6") << "" << QByteArray("http://[::1]:8080") << QByteArray("[::1]:8080") << true;
    QTest::newRow("another port") << "" << QByteArray("http://10.0.0.2:9090") << QByteArray("10.0.0.2:8080") << false;
    // The scheme counts: an https origin does not match the view's own plain http page.
    QTest::newRow("https to a plain view") << "" << QByteArray("https://10.0.0.2") << QByteArray("10.0.0.2") << false;
    QTest::newRow("another site") << "" << QByteArray("http://evil.example") << QByteArray("10.0.0.2:8080") << false;
    // The sandboxed origin null is refused, and no entry can allow it, since parse refuses null.
    QTest::newRow("a sandboxed page") << "" << QByteArray("null") << QByteArray("10.0.0.2:8080") << false;
    // With no Host header the page's own origin cannot be matched, so only the allowed list could
    // admit it.
    QTest::newRow("no host") << "" << QByteArray("http://10.0.0.2:8080") << QByteArray() << false;
    QTest::newRow("a site allowed") << "https://overlay.example.org, http://10.0.0.5:8080"
                                    << QByteArray("https://overlay.example.org") << QByteArray("10.0.0.2:8080") << true;
    // Writing the default port 443 matches an allowed https entry that leaves the port out.
    QTest::newRow("a site allowed, its port written")
        << "https://overlay.example.org" << QByteArray("https://overlay.example.org:443") << QByteArray("10.0.0.2:8080")
        << true;
    // An allowed entry's port must match exactly.
    QTest::newRow("a site allowed on another port")
        << "http://10.0.0.5:8080" << QByteArray("http://10.0.0.5:8081") << QByteArray("10.0.0.2:8080") << false;
}

void TestWebOrigins::admits()
{
    QFETCH(QString, allowed);
    QFETCH(QByteArray, origin);
    QFETCH(QByteArray, host);
    QFETCH(bool, admitted);
    // The origins are checked against the parsed list; any refused entries in that list play no
    // part.
    QCOMPARE(WebOrigins::parse(allowed).origins.admits(origin, host), admitted);
}

QTEST_GUILESS_MAIN(TestWebOrigins)
#include "tst_weborigins.moc"
