// The live view on loopback: the data module's output ticks feed the sign model, the view serves it.
#include "TestSupport.h"
#include "app/TDM.h"
#include "sign/Packet.h"
#include "web/LiveView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

namespace {

// Four rows a test page starts with, and the first four board rows are compared to them.
// arg(number, 3) pads to width 3, so page(42) starts with "PAGE  42". Two rows have non-ASCII
// characters and the last is 12 spaces.
QStringList page(int number)
{
    return {QStringLiteral("PAGE %1").arg(number, 3), QStringLiteral("E.LEFÈVRE"), QStringLiteral("7½"),
            QString(12, u' ')};
}

// An answer that is not a JSON object with a "rows" array gives an empty list.
QStringList rowsOf(const QByteArray &json)
{
    QStringList rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(json).object().value(QStringLiteral("rows")).toArray())
        rows.append(row.toString());
    return rows;
}

// A browser's socket that remembers the last board it was sent.
struct Viewer
{
    QWebSocket socket;
    // The raw bytes of the most recent frame; earlier frames are overwritten.
    QByteArray last;
    int frames = 0;
};

} // namespace

// Each test gets a data module in a temporary directory, with its sign link pointed at loopback
// and a short output interval, and a LiveView on a free loopback port that serves the data
// module's sign model.
class TestLiveView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boardJsonShowsWhatSignsimShows();
    void liveSendsAChangeBeforeTheNextTick();
    void everyViewerGetsTheLastPage();
    void answersOnlyWhatIsServed_data();
    void answersOnlyWhatIsServed();
    void oversizedRequestIsCut();
    void otherWebSocketPathIsClosed();
    void answersWithManners_data();
    void answersWithManners();
    void requestInRandomPieces();
    void webSocketFromAnotherSite_data();
    void webSocketFromAnotherSite();
    void unmaskedFrameIsRefused_data();
    void unmaskedFrameIsRefused();

private:
    // Writes each piece and lets the server read it before the next; everything received once the server
    // closes ("not closed" when it does not within 10 s).
    QByteArray exchange(const QList<QByteArray> &pieces);
    void queuePage(const QStringList &rows);
    QByteArray get(const QString &path, int *status = nullptr);
    std::unique_ptr<Viewer> connectViewer(const QString &path = QStringLiteral("/live"));

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<LiveView> m_view;
    QNetworkAccessManager m_http;
};

void TestLiveView::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    StartOptions options;
    options.dataDir = m_dir->filePath(QStringLiteral("data"));
    m_dm = std::make_unique<TDM>(options);
    // The sign link targets loopback. Only boardJsonShowsWhatSignsimShows starts a sign there, on
    // the port it sets itself.
    TestSupport::changeSettings(m_dm->state(),
                                [&](Settings &settings) { settings.WifiIP = QStringLiteral("127.0.0.1"); });
    // A short interval makes the output tick take queued packets quickly, so changes reach the
    // view fast.
    m_dm->signOutput().setOutputInterval(100);
    // Every viewer here comes from 127.0.0.1.
    ConnectionLimits limits;
    limits.perAddress = limits.connections;
    // Built without an event source, so only the board paths are served.
    m_view = std::make_unique<LiveView>(m_dm->signModel(), m_dm->state(), WebOrigins(), limits);
    QVERIFY(m_view->listen(QHostAddress::LocalHost, 0));
    QVERIFY(m_view->port() != 0);
}

void TestLiveView::cleanup()
{
    // The view is built on the data module's sign model and state, so it goes first.
    m_view.reset();
    m_dm.reset();
}

void TestLiveView::queuePage(const QStringList &rows)
{
    // Appends a labelled packet pair to the output queue; the next output tick takes it into the
    // sign model, and from there the view sends it.
    m_dm->outputQueue().appendPair(QStringLiteral("## Write test page .."), Packet::stringFiles(rows));
}

QByteArray TestLiveView::get(const QString &path, int *status)
{
    // Waits for the reply through a spy; isFinished covers a reply that finished before the spy
    // was attached, and "no answer" is returned after 10 s.
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_view->port()).arg(path)));
    std::unique_ptr<QNetworkReply> reply(m_http.get(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(10000))
        return QByteArray("no answer");
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->readAll();
}

std::unique_ptr<Viewer> TestLiveView::connectViewer(const QString &path)
{
    // Keeps only the last frame and a count; tests compare the frame count at chosen moments.
    auto viewer = std::make_unique<Viewer>();
    Viewer *v = viewer.get();
    connect(&v->socket, &QWebSocket::textMessageReceived, this, [v](const QString &message) {
        v->last = message.toUtf8();
        ++v->frames;
    });
    v->socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_view->port()).arg(path)));
    return viewer;
}

// The same packets through the sign link to signsim and through the model to the view.
void TestLiveView::boardJsonShowsWhatSignsimShows()
{
    QProcess sign;
    const QString stateFile = m_dir->filePath(QStringLiteral("sign.json"));
    // signsim listens on a free port and writes what it shows to stateFile; the returned port is 0
    // if it did not start.
    const quint16 signPort
        = TestSupport::startListeningTool(sign, TestSupport::buildPath(QStringLiteral("signsim")),
                                          {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--state"),
                                           stateFile, QStringLiteral("--quiet")});
    QVERIFY(signPort != 0);
    TestSupport::changeSettings(m_dm->state(), [&](Settings &settings) { settings.WifiPort = signPort; });
    m_dm->state().setDisplayUsed(true);

    // Four packets in order: write text file A, page 1, select file A, then a page whose first row
    // is "ŁÓDŹ".
    m_dm->outputQueue().appendPair(QStringLiteral("## Write text file A .."),
                                   Packet::textFileA(QStringLiteral("AFAFAF")));
    queuePage(page(1));
    m_dm->outputQueue().appendPair(QStringLiteral("## Select text file A .."), Packet::selectTextFile(u'A'));
    queuePage({QStringLiteral("ŁÓDŹ"), QStringLiteral("second")});
    QJsonObject signState;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile file(stateFile);
            if (file.open(QIODevice::ReadOnly))
                signState = QJsonDocument::fromJson(file.readAll()).object();
            // Polls the state file until signsim has recorded all four packets, then stops it so
            // the comparison uses its final state.
            return signState.value(QStringLiteral("packets")).toInt() == 4;
        }(),
        20000);
    sign.terminate();
    sign.waitForFinished(5000);

    // The view's board must match signsim's state field by field: rows, colours, selected file and
    // clock.
    const QJsonObject board = QJsonDocument::fromJson(get(QStringLiteral("/board.json"))).object();
    QCOMPARE(board.value(QStringLiteral("rows")), signState.value(QStringLiteral("shownRows")));
    QCOMPARE(board.value(QStringLiteral("colours")), signState.value(QStringLiteral("rowColours")));
    QCOMPARE(board.value(QStringLiteral("textFile")), signState.value(QStringLiteral("selected")));
    QCOMPARE(board.value(QStringLiteral("clock")), signState.value(QStringLiteral("clock")));
    // The last page wins. Its first row is shown with Ł and Ź as L and Z while Ó is kept, the same
    // on both sides.
    QCOMPARE(board.value(QStringLiteral("rows")).toArray().first().toString(), QStringLiteral("LÓDZ"));
    // The board is 10 rows of 12 characters.
    QCOMPARE(board.value(QStringLiteral("displayRows")).toInt(), 10);
    QCOMPARE(board.value(QStringLiteral("displayCharacters")).toInt(), 12);
}

// Measured by the program's own pace: a viewer has the page before the tick takes the next packet.
void TestLiveView::liveSendsAChangeBeforeTheNextTick()
{
    const auto viewer = connectViewer();
    QTRY_COMPARE(viewer->frames, 1);
    // Before any packet the first frame is a blank board of 10 empty rows.
    QCOMPARE(rowsOf(viewer->last), QStringList(10, QString()));

    QList<int> framesWhenTaken;
    // Records how many frames the viewer had at each packet take. {1, 2} means the second take
    // came only after page 1's frame had arrived.
    connect(&m_dm->signOutput(), &SignOutput::packetTaken, this, [&] { framesWhenTaken.append(viewer->frames); });
    queuePage(page(1));
    queuePage(page(2));
    QTRY_COMPARE(framesWhenTaken.size(), 2);
    QCOMPARE(framesWhenTaken, (QList<int>{1, 2}));
    // After the second take the viewer settles on page 2.
    QTRY_COMPARE(rowsOf(viewer->last).mid(0, 4), page(2));
}

void TestLiveView::everyViewerGetsTheLastPage()
{
    // 200 viewers from one address are possible only because init raised the per-address limit to
    // the total.
    constexpr int Viewers = 200;
    constexpr int Pages = 100;
    std::vector<std::unique_ptr<Viewer>> viewers;
    for (int i = 0; i < Viewers; ++i)
        viewers.push_back(connectViewer());
    const auto allHave = [&](auto condition) {
        return std::all_of(viewers.begin(), viewers.end(), [&](const auto &v) { return condition(*v); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allHave([](const Viewer &v) { return v.frames >= 1; }), 30000);
    QCOMPARE(m_view->viewers(), Viewers);

    // Lowered after all viewers are connected, so the 100 pages are taken in quick succession.
    m_dm->signOutput().setOutputInterval(20);
    for (int i = 1; i <= Pages; ++i)
        queuePage(page(i));
    // Every viewer must end on page 100, whatever intermediate pages it skipped.
    QTRY_VERIFY_WITH_TIMEOUT(allHave([](const Viewer &v) { return rowsOf(v.last).mid(0, 4) == page(Pages); }), 60000);
    // The sign model counted exactly one packet per queued page.
    QCOMPARE(m_dm->signModel().state().packets(), Pages);
}

void TestLiveView::answersOnlyWhatIsServed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contains");

    // Each row names a path, the expected status and a body substring. An empty substring matches
    // any body, so those rows check only the status.
    QTest::newRow("the page") << "/" << 200 << QByteArray("<canvas");
    QTest::newRow("the board") << "/board.json" << 200 << QByteArray("\"textFile\":\"A\"");
    QTest::newRow("the overlay") << "/overlay" << 200 << QByteArray("<div id=\"overlay\"");
    // The overlay is served only at /overlay, not under a file name.
    QTest::newRow("no overlay file") << "/overlay.html" << 404 << QByteArray();
    QTest::newRow("no settings file") << "/Lumenboard.ini" << 404 << QByteArray();
    QTest::newRow("no way up") << "/../data/Lumenboard.ini" << 404 << QByteArray();
    QTest::newRow("no log") << "/Logs/" << 404 << QByteArray();
}

void TestLiveView::answersOnlyWhatIsServed()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, contains);

    int answered = 0;
    const QByteArray body = get(path, &answered);
    QCOMPARE(answered, status);
    QVERIFY(body.contains(contains));
}

void TestLiveView::oversizedRequestIsCut()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_view->port());
    QVERIFY(socket.waitForConnected(5000));
    // The header line is never ended and is followed by 256 KiB of padding, so the request never
    // completes and the server must close it.
    socket.write("GET / HTTP/1.1\r\nHost: x\r\nX-Padding: ");
    socket.write(QByteArray(256 * 1024, 'a'));
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    QVERIFY(closed.wait(10000));
    // The server still answers others.
    int status = 0;
    get(QStringLiteral("/board.json"), &status);
    // Cutting one connection leaves the listener working for the next one.
    QCOMPARE(status, 200);
}

void TestLiveView::otherWebSocketPathIsClosed()
{
    // A WebSocket handshake to an unknown path is closed without any frame and is not counted as a
    // viewer.
    const auto viewer = connectViewer(QStringLiteral("/elsewhere"));
    QSignalSpy closed(&viewer->socket, &QWebSocket::disconnected);
    QVERIFY(closed.wait(10000));
    QCOMPARE(viewer->frames, 0);
    QCOMPARE(m_view->viewers(), 0);
}

QByteArray TestLiveView::exchange(const QList<QByteArray> &pieces)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_view->port());
    if (!socket.waitForConnected(5000))
        return {};
    QByteArray received;
    connect(&socket, &QTcpSocket::readyRead, &socket, [&] { received += socket.readAll(); });
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    for (const QByteArray &piece : pieces) {
        // A close seen before all pieces are written stops the writing; the answer is still
        // returned.
        if (!closed.isEmpty())
            break; // cut before the end, as it should be when too large
        socket.write(piece);
        socket.flush();
        QCoreApplication::processEvents();
        // Two event-loop passes after each flush give the server time to read the piece before the
        // next one is written.
        QCoreApplication::processEvents();
    }
    // Waits only if the close has not already been seen.
    if (closed.isEmpty() && !closed.wait(10000))
        return QByteArray("not closed");
    return received;
}

void TestLiveView::answersWithManners_data()
{
    // body tells whether bytes must follow the head; false is for HEAD, whose Content-Length is
    // then checked against a GET.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("body");

    const QByteArray close = " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    QTest::newRow("the page, its policy")
        << "GET /" + close << QByteArray("200")
        << QByteArray("Content-Security-Policy: default-src 'none'; script-src 'sha256-") << true;
    QTest::newRow("the page, framed only by itself")
        << "GET /" + close << QByteArray("200") << QByteArray("X-Frame-Options: SAMEORIGIN") << true;
    QTest::newRow("HEAD of the page") << "HEAD /" + close << QByteArray("200") << QByteArray("Content-Length: ")
                                      << false;
    QTest::newRow("the overlay, its policy")
        << "GET /overlay" + close << QByteArray("200")
        << QByteArray("Content-Security-Policy: default-src 'none'; script-src 'sha256-") << true;
    QTest::newRow("HEAD of the overlay") << "HEAD /overlay" + close << QByteArray("200")
                                         << QByteArray("Content-Length: ") << false;
    QTest::newRow("POST to the overlay") << "POST /overlay" + close << QByteArray("405")
                                         << QByteArray("Allow: GET, HEAD") << true;
    QTest::newRow("HEAD of the board") << "HEAD /board.json" + close << QByteArray("200")
                                       << QByteArray("Content-Length: ") << false;
    QTest::newRow("POST to the page") << "POST /" + close << QByteArray("405") << QByteArray("Allow: GET, HEAD")
                                      << true;
    QTest::newRow("PUT to the board") << "PUT /board.json" + close << QByteArray("405")
                                      << QByteArray("Allow: GET, HEAD") << true;
    QTest::newRow("DELETE to the WebSocket")
        << "DELETE /live" + close << QByteArray("405") << QByteArray("Allow: GET") << true;
    // A method Qt does not know still gets 405 with the Allow list, not an error.
    QTest::newRow("a method Qt does not know")
        << "BREW /" + close << QByteArray("405") << QByteArray("Allow: GET, HEAD") << true;
    QTest::newRow("elsewhere") << "GET /elsewhere" + close << QByteArray("404") << QByteArray("nosniff") << true;
    // No Connection header here: the server must close an HTTP/1.0 exchange by itself for
    // exchange() to return. The row checks that no-store appears in the head.
    QTest::newRow("HTTP/1.0 closes by itself")
        << QByteArray("GET /board.json HTTP/1.0\r\n\r\n") << QByteArray("200") << QByteArray("no-store") << true;
    // A WebSocket upgrade to "/" is answered as a plain page load, and never with 101.
    QTest::newRow("a WebSocket to the page gets the page only")
        << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
        << QByteArray("200") << QByteArray("text/html") << true;
}

// Each request asks to close (or is answered as the last): the server's close ends the answer.
void TestLiveView::answersWithManners()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, field);
    QFETCH(bool, body);

    const QByteArray answer = exchange({request});
    QVERIFY2(answer.startsWith("HTTP/1.1 " + status), answer.left(200).constData());
    // headEnd must be positive, so a head was received and ends with a blank line.
    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    QVERIFY(headEnd > 0);
    const QByteArray head = answer.left(headEnd);
    QVERIFY2(head.contains(field), head.constData());
    QVERIFY(!answer.contains("101 Switching Protocols"));
    const QByteArray rest = answer.mid(headEnd + 4);
    // Checks whether any bytes follow the blank line against the row's body flag.
    QCOMPARE(!rest.isEmpty(), body);
    if (!body) {
        // The length of what GET would have sent.
        const QByteArray path = request.split(' ').value(1);
        // 16 is the length of "Content-Length: "; the digits run from there up to the '\r', and
        // their value must equal the size of a GET body for the same path.
        const qsizetype at = head.indexOf("Content-Length: ") + 16;
        QCOMPARE(head.mid(at, head.indexOf('\r', at) - at).toLongLong(), get(QString::fromLatin1(path)).size());
    }
}

// However a request is cut into pieces, one that fits is answered and one over 16 KiB is cut.
void TestLiveView::requestInRandomPieces()
{
    // A fixed seed makes the same pieces on every run, so a failing round can be reproduced.
    QRandomGenerator random(20);
    for (int round = 0; round < 40; ++round) {
        const bool tooLarge = round % 2 == 1;
        // Odd rounds pad past 16 KiB by 16384 plus 0 to 4095 bytes, so they are too large from the
        // padding alone. Even rounds pad under 2048 bytes and must fit.
        const int padding = tooLarge ? 16 * 1024 + random.bounded(4096) : random.bounded(2048);
        const QByteArray request = "GET /board.json HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: "
            + QByteArray(padding, 'p') + "\r\nConnection: close\r\n\r\n";
        QList<qsizetype> cuts;
        // One to 23 random cut points. After sorting, two equal cuts give an empty piece, which is
        // written like any other.
        for (int i = random.bounded(1, 24); i > 0; --i)
            cuts.append(random.bounded(request.size()));
        std::sort(cuts.begin(), cuts.end());
        QList<QByteArray> pieces;
        qsizetype from = 0;
        for (const qsizetype cut : cuts) {
            pieces.append(request.mid(from, cut - from));
            from = cut;
        }
        pieces.append(request.mid(from));
        const QByteArray answer = exchange(pieces);
        // A round passes when exactly the fitting requests get 200; the too-large ones must get
        // anything else.
        QVERIFY2(answer.startsWith("HTTP/1.1 200") != tooLarge,
                 qPrintable(QStringLiteral("round %1, %2 pieces").arg(round).arg(pieces.size())));
    }
}

void TestLiveView::webSocketFromAnotherSite_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("admitted");

    QTest::newRow("no Origin: not a browser") << ""
                                              << "" << true;
    QTest::newRow("the view's own page") << ""
                                         << "http://127.0.0.1:PORT" << true;
    QTest::newRow("another site") << ""
                                  << "http://evil.example" << false;
    QTest::newRow("a sandboxed page") << ""
                                      << "null" << false;
    QTest::newRow("another site, allowed") << "https://overlay.example.org"
                                           << "https://overlay.example.org" << true;
}

void TestLiveView::webSocketFromAnotherSite()
{
    QFETCH(QString, allowed);
    QFETCH(QString, origin);
    QFETCH(bool, admitted);

    // Replaces init's view with one admitting the origins parsed from the row's allowed string.
    m_view = std::make_unique<LiveView>(m_dm->signModel(), m_dm->state(), WebOrigins::parse(allowed).origins);
    QVERIFY(m_view->listen(QHostAddress::LocalHost, 0));
    QWebSocket socket(QString(origin).replace(QLatin1String("PORT"), QString::number(m_view->port())));
    QSignalSpy connected(&socket, &QWebSocket::connected);
    QSignalSpy closed(&socket, &QWebSocket::disconnected);
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(m_view->port())));
    QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty() || !closed.isEmpty(), 10000);
    QCOMPARE(!connected.isEmpty(), admitted);
    QCOMPARE(m_view->viewers(), admitted ? 1 : 0);
}

void TestLiveView::unmaskedFrameIsRefused_data()
{
    QTest::addColumn<bool>("masked");
    QTest::addColumn<bool>("withHandshake");

    QTest::newRow("masked: answered") << true << false;
    QTest::newRow("unmasked") << false << false;
    QTest::newRow("unmasked, with the handshake") << false << true;
}

// A text frame, then a close frame: a masked pair is answered with the server's close frame, an unmasked
// one cuts the connection.
void TestLiveView::unmaskedFrameIsRefused()
{
    QFETCH(bool, masked);
    QFETCH(bool, withHandshake);

    // Builds a single frame whose payload is under 126 bytes, so the length fits in the second
    // byte. When masked, the payload is XORed with the four-byte key in turn: "hello" becomes 2 +
    // 4 + 5 = 11 bytes.
    const auto frame = [masked](quint8 opcode, const QByteArray &payload) {
        const QByteArray mask("\x11\x22\x33\x44", 4);
        // One byte: the final-fragment bit 0x80 with the opcode.
        QByteArray bytes{1, char(0x80 | opcode)};
        bytes += char((masked ? 0x80 : 0) | payload.size());
        if (!masked)
            return bytes + payload;
        bytes += mask;
        for (qsizetype i = 0; i < payload.size(); ++i)
            bytes += char(payload.at(i) ^ mask.at(i % 4));
        return bytes;
    };
    const QByteArray handshake = QByteArray("GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                            "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                            "Sec-WebSocket-Version: 13\r\n\r\n");
    const QByteArray frames = frame(0x1, "hello") + frame(0x8, QByteArray("\x03\xe8", 2));
    const QByteArray received
        = exchange(withHandshake ? QList<QByteArray>{handshake + frames} : QList<QByteArray>{handshake, frames});
    // Every row must end with the server closing the connection.
    QVERIFY(received != "not closed");
    const QByteArray afterHead = received.mid(received.indexOf("\r\n\r\n") + 4);
    // 0x88 is the first byte of a final close frame. It must appear after the handshake answer
    // only when the client's frames were masked.
    QCOMPARE(afterHead.contains(char(0x88)), masked);
}

QTEST_GUILESS_MAIN(TestLiveView)
#include "tst_liveview.moc"
