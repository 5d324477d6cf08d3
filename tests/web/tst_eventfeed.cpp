// The competition feed's road on loopback: whatever the event source holds is served as /event.json and
// pushed on the WebSocket /event, bounded as the live view's board is.
#include "app/EventSource.h"
#include "app/TDM.h"
#include "base/ErrorReport.h"
#include "web/LiveView.h"
#include "web/LiveViewServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

namespace {

// A source the test sets by hand.
class FakeSource final : public EventSource
{
public:
    // The object event() hands out, starting as {"page":"none"}; tests read it directly to know
    // what a new watcher's first frame and an /event.json body should be.
    QJsonObject value{{QStringLiteral("page"), QStringLiteral("none")}};

    QJsonObject event() const override { return value; }
    // Replaces the object before emitting changed, so a slot that calls event() in response
    // already sees the new one. It emits even when the object equals the old one, which lets a
    // test check that the view drops repeats.
    void set(const QJsonObject &object)
    {
        value = object;
        emit changed();
    }
};

// A WebSocket client that parses each text frame into a JSON object and keeps the objects in
// arrival order. It lives on the heap behind a unique_ptr so the raw pointer captured by the frame
// slot stays valid.
struct Watcher
{
    QWebSocket socket;
    // A frame that does not parse as a JSON object is stored as an empty object, not skipped, so
    // counts still match frames.
    QList<QJsonObject> received;
};

// The exact bytes expected from /event.json: the object as compact UTF-8 JSON with no whitespace.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// Each test gets a fresh data module in a temporary directory, a FakeSource and a LiveView
// listening on a free loopback port, all rebuilt by init and torn down by cleanup.
class TestEventFeed : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eventJsonIsTheSource();
    void answersOnlyWhatIsServed_data();
    void answersOnlyWhatIsServed();
    void withoutSourceNothingIsServed();
    void webSocketGetsTheObjectAndEachChange();
    void boardAndEventGoToTheirOwnSockets();
    void webSocketFromAnotherSite_data();
    void webSocketFromAnotherSite();
    void neverReadingWatcherHoldsBoundedBytes();
    void serverServesTheSourceAfterARestart();

private:
    QByteArray get(const QString &path, int *status = nullptr, QByteArray *type = nullptr);
    QByteArray exchange(const QByteArray &request);
    std::unique_ptr<Watcher> watch(const QString &path = QStringLiteral("/event"));

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<FakeSource> m_source;
    std::unique_ptr<LiveView> m_view;
    // Kept across tests; each get() makes one request through it and waits for that reply.
    QNetworkAccessManager m_http;
};

void TestEventFeed::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    StartOptions options;
    options.dataDir = m_dir->filePath(QStringLiteral("data"));
    m_dm = std::make_unique<TDM>(options);
    m_source = std::make_unique<FakeSource>();
    ConnectionLimits limits;
    limits.perAddress = limits.connections; // every watcher here comes from 127.0.0.1
    // Port 0 lets the system pick a free port; the helpers read it back through port().
    m_view = std::make_unique<LiveView>(m_dm->signModel(), m_dm->state(), m_source.get(), WebOrigins(), limits);
    QVERIFY(m_view->listen(QHostAddress::LocalHost, 0));
}

void TestEventFeed::cleanup()
{
    // The view was built on the source's raw pointer and on the data module's model and state, so
    // it is destroyed before either of them.
    m_view.reset();
    m_source.reset();
    m_dm.reset();
}

QByteArray TestEventFeed::get(const QString &path, int *status, QByteArray *type)
{
    // Waits for the reply through a spy. isFinished covers a reply that finished before the spy
    // was attached, and "no answer" is returned after 10 s. status and type are filled only when
    // their pointers are non-null and an answer came.
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_view->port()).arg(path)));
    std::unique_ptr<QNetworkReply> reply(m_http.get(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(10000))
        return QByteArray("no answer");
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (type)
        *type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    return reply->readAll();
}

// One request that asks to close; everything received until the server closes.
QByteArray TestEventFeed::exchange(const QByteArray &request)
{
    // Connection failure returns an empty array, and a server that does not close within 10 s
    // gives "not closed".
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_view->port());
    if (!socket.waitForConnected(5000))
        return {};
    QByteArray received;
    // Connected before the write so no early bytes are missed. Using the socket as context ends
    // the connection when the socket goes out of scope.
    connect(&socket, &QTcpSocket::readyRead, &socket, [&] { received += socket.readAll(); });
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.write(request);
    if (!closed.wait(10000))
        return QByteArray("not closed");
    return received;
}

// open() is asynchronous, so this returns at once and callers wait on received with QTRY macros.
// Destroying the Watcher destroys its socket, which removes the slot that captured w.
std::unique_ptr<Watcher> TestEventFeed::watch(const QString &path)
{
    auto watcher = std::make_unique<Watcher>();
    Watcher *w = watcher.get();
    connect(&w->socket, &QWebSocket::textMessageReceived, this,
            [w](const QString &message) { w->received.append(QJsonDocument::fromJson(message.toUtf8()).object()); });
    w->socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_view->port()).arg(path)));
    return watcher;
}

void TestEventFeed::eventJsonIsTheSource()
{
    // The em dash and apostrophe make the comparison check the UTF-8 encoding byte for byte.
    const QJsonObject object{{QStringLiteral("page"), QStringLiteral("dive")},
                             {QStringLiteral("event"), QStringLiteral("Women's 3 m — Final")}};
    m_source->set(object);
    int status = 0;
    QByteArray type;
    const QByteArray body = get(QStringLiteral("/event.json"), &status, &type);
    QCOMPARE(status, 200);
    QCOMPARE(type, QByteArray("application/json"));
    // Compact, UTF-8, and read on each request: not the last frame pushed.
    QCOMPARE(body, compact(object));
}

void TestEventFeed::answersOnlyWhatIsServed_data()
{
    // Each row gives a raw request, the status code expected after "HTTP/1.1 ", and a substring
    // that must appear in the head.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("field");

    const QByteArray close = " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    // 15 is the length of the compact form of the source's starting object: {"page":"none"} is 1 +
    // 6 + 1 + 6 + 1 bytes.
    QTest::newRow("HEAD of the event") << "HEAD /event.json" + close << QByteArray("200")
                                       << QByteArray("Content-Length: 15");
    QTest::newRow("POST to the event") << "POST /event.json" + close << QByteArray("405")
                                       << QByteArray("Allow: GET, HEAD");
    // /event is only a WebSocket path, so GET is the only method allowed there.
    QTest::newRow("PUT to the event's WebSocket")
        << "PUT /event" + close << QByteArray("405") << QByteArray("Allow: GET");
    // A plain GET on the WebSocket path gets 426, and its head must still carry nosniff.
    QTest::newRow("the WebSocket's path without the upgrade")
        << "GET /event" + close << QByteArray("426") << QByteArray("nosniff");
    // The empty field is contained in any head, so only the 404 status is checked.
    QTest::newRow("no listing beside it") << "GET /event.json/" + close << QByteArray("404") << QByteArray();
}

void TestEventFeed::answersOnlyWhatIsServed()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, field);

    const QByteArray answer = exchange(request);
    QVERIFY2(answer.startsWith("HTTP/1.1 " + status), answer.left(200).constData());
    const QByteArray head = answer.left(answer.indexOf("\r\n\r\n"));
    QVERIFY2(head.contains(field), head.constData());
    // A HEAD answer must end at the blank line, with no body bytes after the head.
    if (request.startsWith("HEAD"))
        QVERIFY(answer.endsWith("\r\n\r\n"));
}

void TestEventFeed::withoutSourceNothingIsServed()
{
    // Built without a source, replacing init's view, to check that the event paths then do not
    // exist at all.
    m_view = std::make_unique<LiveView>(m_dm->signModel(), m_dm->state());
    QVERIFY(m_view->listen(QHostAddress::LocalHost, 0));
    // Both GET and POST get 404, not 405: without a source there is no resource whose methods
    // could be refused.
    QVERIFY(exchange("GET /event.json HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").startsWith("HTTP/1.1 404"));
    QVERIFY(exchange("POST /event.json HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").startsWith("HTTP/1.1 404"));
    // The WebSocket on /event is closed without any frame being sent.
    const auto watcher = watch();
    QSignalSpy closed(&watcher->socket, &QWebSocket::disconnected);
    QVERIFY(closed.wait(10000));
    QVERIFY(watcher->received.isEmpty());
}

void TestEventFeed::webSocketGetsTheObjectAndEachChange()
{
    const auto watcher = watch();
    // The first frame is the source's current object, sent as soon as the socket opens.
    QTRY_COMPARE(watcher->received.size(), 1);
    QCOMPARE(watcher->received.first(), m_source->value);
    QCOMPARE(m_view->eventViewers(), 1);

    // The spy is attached after the first frame, so it counts only the changes published from here
    // on.
    QSignalSpy published(m_view.get(), &LiveView::eventPublished);
    const QJsonObject first{{QStringLiteral("page"), QStringLiteral("results")}};
    m_source->set(first);
    QVERIFY(published.wait(5000));
    // The same object again is not sent; the next one is.
    m_source->set(first);
    const QJsonObject second{{QStringLiteral("page"), QStringLiteral("medals")}};
    m_source->set(second);
    QTRY_COMPARE(watcher->received.size(), 3);
    // Three set() calls gave two publications, first and second; the repeated first was not
    // published.
    QCOMPARE(published.size(), 2);
    QCOMPARE(watcher->received.at(1), first);
    QCOMPARE(watcher->received.at(2), second);

    // A watcher arriving now starts from the latest.
    const auto late = watch();
    // A late watcher gets only the latest object, not the history.
    QTRY_COMPARE(late->received.size(), 1);
    QCOMPARE(late->received.first(), second);
}

void TestEventFeed::boardAndEventGoToTheirOwnSockets()
{
    // /live carries the board, whose objects have "rows"; /event carries the source's object,
    // which has none.
    const auto board = watch(QStringLiteral("/live"));
    const auto event = watch();
    QTRY_COMPARE(board->received.size(), 1);
    QTRY_COMPARE(event->received.size(), 1);
    QVERIFY(board->received.first().contains(QStringLiteral("rows")));
    QVERIFY(!event->received.first().contains(QStringLiteral("rows")));
    // Each socket is counted only by its own path: viewers() for /live, eventViewers() for /event.
    QCOMPARE(m_view->viewers(), 1);
    QCOMPARE(m_view->eventViewers(), 1);

    QSignalSpy published(m_view.get(), &LiveView::eventPublished);
    m_source->set({{QStringLiteral("page"), QStringLiteral("message")}});
    QVERIFY(published.wait(5000));
    QTRY_COMPARE(event->received.size(), 2);
    // A source change reaches only the event socket; the board socket still holds its single first
    // frame.
    QCOMPARE(board->received.size(), 1);
}

void TestEventFeed::webSocketFromAnotherSite_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("admitted");

    // "PORT" in an origin is replaced by the view's real port, which is known only after listen().
    QTest::newRow("no Origin: a graphics program") << ""
                                                   << "" << true;
    QTest::newRow("the view's own page") << ""
                                         << "http://127.0.0.1:PORT" << true;
    QTest::newRow("another site") << ""
                                  << "http://evil.example" << false;
    QTest::newRow("another site, allowed") << "https://overlay.example.org"
                                           << "https://overlay.example.org" << true;
}

void TestEventFeed::webSocketFromAnotherSite()
{
    QFETCH(QString, allowed);
    QFETCH(QString, origin);
    QFETCH(bool, admitted);

    // Replaces init's view with one admitting the origins parsed from the row's allowed string.
    m_view = std::make_unique<LiveView>(m_dm->signModel(), m_dm->state(), m_source.get(),
                                        WebOrigins::parse(allowed).origins);
    QVERIFY(m_view->listen(QHostAddress::LocalHost, 0));
    // The origin is given to the QWebSocket constructor. An empty row value stands for a client
    // that sends no Origin.
    QWebSocket socket(QString(origin).replace(QLatin1String("PORT"), QString::number(m_view->port())));
    QSignalSpy connected(&socket, &QWebSocket::connected);
    QSignalSpy closed(&socket, &QWebSocket::disconnected);
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/event").arg(m_view->port())));
    // Waits for either outcome, since a refused socket never emits connected.
    QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty() || !closed.isEmpty(), 10000);
    QCOMPARE(!connected.isEmpty(), admitted);
    // A refused socket must not be counted as an event viewer.
    QCOMPARE(m_view->eventViewers(), admitted ? 1 : 0);
}

// A watcher whose socket is never read: the changes pile up in the system's buffers, then the server holds
// back all but the latest, so what it keeps for that watcher stays bounded however many changes come.
void TestEventFeed::neverReadingWatcherHoldsBoundedBytes()
{
    constexpr int Changes = 300;
    constexpr int FrameBytes = 100 * 1024;
    QTcpSocket stuck;
    // A one-byte read buffer stops this socket from pulling data off the connection, so the kernel
    // buffers fill and the server's side backs up.
    stuck.setReadBufferSize(1);
    stuck.connectToHost(QHostAddress::LocalHost, m_view->port());
    QVERIFY(stuck.waitForConnected(5000));
    // The handshake answer is never read; the test only needs the server to count this socket as
    // an event viewer.
    stuck.write("GET /event HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QTRY_COMPARE(m_view->eventViewers(), 1);
    // A normal watcher alongside it shows that the stuck one does not hold back the others.
    const auto reader = watch();
    QTRY_COMPARE(reader->received.size(), 1);

    // Each change carries a 100 KiB filler, so each frame is a little over 100 KiB.
    const QString filler(FrameBytes, QLatin1Char('x'));
    qint64 mostHeld = 0;
    for (int change = 1; change <= Changes; ++change) {
        m_source->set({{QStringLiteral("change"), change}, {QStringLiteral("filler"), filler}});
        QCoreApplication::processEvents();
        // The server's sockets are found as QWebSocket children of the view. The largest backlog
        // seen after any change is kept.
        for (const QWebSocket *socket : m_view->findChildren<QWebSocket *>())
            mostHeld = std::max(mostHeld, socket->bytesToWrite());
    }
    // The reading watcher still gets the last change.
    QTRY_VERIFY_WITH_TIMEOUT(reader->received.last().value(QStringLiteral("change")).toInt() == Changes, 30000);
    qInfo("%d changes of %d KiB to a watcher that never reads: at most %lld KiB held for one socket", Changes,
          FrameBytes / 1024, mostHeld / 1024);
    // Two frames beyond the 64 KiB in flight: one being written, the latest held back.
    QVERIFY2(mostHeld <= 64 * 1024 + 2 * (FrameBytes + 64), qPrintable(QString::number(mostHeld)));
    // The stuck watcher is still counted: it is held back, not dropped.
    QCOMPARE(m_view->eventViewers(), 2);
}

// The operator's box stops and starts the view: the new view serves the same source.
void TestEventFeed::serverServesTheSourceAfterARestart()
{
    StartOptions options;
    options.webBind = QStringLiteral("127.0.0.1");
    ErrorReport errors;
    // The server starts its own view on the same source; init's view is released so only the
    // server's view is left listening.
    LiveViewServer server(options, m_dm->signModel(), m_dm->state(), errors, m_source.get());
    m_view.reset();
    for (int start = 1; start <= 2; ++start) {
        // Port 0 each time, so each round reads the port again and builds the URL from
        // server.port().
        QVERIFY(server.start(0));
        // Set after start, so the body must be the current object and not one carried over from
        // the previous round.
        m_source->set({{QStringLiteral("start"), start}});
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/event.json").arg(server.port())));
        std::unique_ptr<QNetworkReply> reply(m_http.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(10000));
        QCOMPARE(reply->readAll(), compact(m_source->value));
        server.stop();
    }
}

QTEST_GUILESS_MAIN(TestEventFeed)
#include "tst_eventfeed.moc"
