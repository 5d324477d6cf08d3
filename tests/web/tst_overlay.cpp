// The broadcast overlay in a real browser: headless Chromium loads /overlay from a live view fed by a fixed
// competition, over a known background colour, as a streaming program's browser source would.
#include "HeadlessChromium.h"
#include "app/EventSource.h"
#include "base/SharedState.h"
#include "sign/SignModel.h"
#include "web/LiveView.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include <cmath>
#include <memory>

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;
// What a browser source lays the page over; the overlay paints nothing of its own behind its panels.
constexpr QRgb Background = qRgb(0x00, 0xb1, 0x40);

class FixedEvents : public EventSource
{
public:
    QJsonObject event() const override { return m_event; }
    void set(const QJsonObject &event)
    {
        m_event = event;
        emit changed();
    }

private:
    QJsonObject m_event;
};

QJsonObject parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture: %s", qPrintable(error.errorString()));
    return document.object();
}

QByteArray divePage(const QByteArray &name, const QByteArray &team, const QByteArray &description, bool scored)
{
    const QByteArray score = scored
        ? R"("awards":[8,7.5,8,8.5,7.5,8,8],"penalty":null,"points":76.8,"total":231.45,"rank":2)"
        : R"("awards":[],"penalty":null,"points":null,"total":null,"rank":null)";
    return R"({"page":"dive","event":"Women 10m Platform Final","meet":"Winter Nationals","dives":[
        {"event":"Women 10m Platform Final","station":null,"round":3,"rounds":5,
         "divers":[{"name":)"
        + name + R"(,"firstName":"","surname":"","team":)" + team + R"(,"teamCode":"MTL"}],
         "number":"405","position":"C","description":)"
        + description + R"(,"difficulty":3.2,"height":10,)" + score
        + R"(}],"list":null,"message":null,"countdown":null})";
}

QByteArray resultsPage(const QByteArray &title, const QByteArray &firstName)
{
    return R"({"page":"results","event":"Women 10m Platform Final","meet":"","dives":[],
        "list":{"title":)"
        + title + R"(,"entries":[
          {"place":1,"name":)"
        + firstName + R"(,"team":"CAMO","score":312.45},
          {"place":2,"name":"Anna Smith","team":"Montréal Diving Club","score":301.1},
          {"place":3,"name":"Maria Gonzalez","team":"Pointe-Claire","score":288},
          {"place":4,"name":"Sophie Martin","team":"Rouge et Or","score":270.35},
          {"place":5,"name":"Emma Wilson","team":"Calgary Dive","score":255.9},
          {"place":6,"name":"Chloé Dubois","team":"CAMO","score":241.2},
          {"place":7,"name":"Olivia Brown","team":"Toronto Diving","score":230.75},
          {"place":8,"name":"Zoé Roy","team":"Gatineau","score":219.4}],
        "first":1,"last":8,"count":12},"message":null,"countdown":null})";
}

QByteArray emptyPage(const QByteArray &kind)
{
    return R"({"page":")" + kind + R"(","event":"Women 10m Platform Final","meet":"","dives":[],"list":null,
               "message":null,"countdown":null})";
}

const QByteArray scoredDive = divePage(R"("Léa Tremblay")", R"("CAMO")", R"("Inward 2½ somersaults tuck")", true);

// As a text node serialises: the markup characters escaped, quotes as they are.
QString asText(QString text)
{
    text.replace(u'&', QLatin1String("&amp;"));
    text.replace(u'<', QLatin1String("&lt;"));
    text.replace(u'>', QLatin1String("&gt;"));
    return text;
}

// The area the overlay drew in: every pixel that is not the background.
QRect drawnArea(const QImage &image)
{
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != (Background & 0xFFFFFF))
                drawn |= QRect(x, y, 1, 1);
    }
    return drawn;
}

// A swimming pool seen from the stands, drawn here: the README's pictures need no photograph.
QImage poolPicture()
{
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wall(0, 0, 0, 430);
    wall.setColorAt(0, QColor(0xd9, 0xe4, 0xea));
    wall.setColorAt(1, QColor(0x9f, 0xb6, 0xc2));
    painter.fillRect(0, 0, Width, 430, wall);
    for (int x = 0; x < Width; x += 240)
        painter.fillRect(x, 0, 120, 60, QColor(255, 255, 255, 120)); // roof lights
    painter.fillRect(0, 380, Width, 50, QColor(0xe8, 0xe8, 0xe2)); // deck
    QLinearGradient water(0, 430, 0, Height);
    water.setColorAt(0, QColor(0x1c, 0x8f, 0xc4));
    water.setColorAt(1, QColor(0x07, 0x3f, 0x6e));
    painter.fillRect(0, 430, Width, Height - 430, water);
    painter.setPen(QPen(QColor(255, 255, 255, 45), 3));
    for (int y = 450; y < Height; y += 26) {
        QPainterPath wave;
        wave.moveTo(0, y);
        for (int x = 0; x <= Width; x += 40)
            wave.lineTo(x, y + 6 * std::sin((x + y * 3) / 90.0));
        painter.drawPath(wave);
    }
    // The diving tower on the right, a diver on the edge of its highest platform.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8a, 0x93, 0x99));
    painter.drawRect(1500, 60, 70, 380);
    for (const QRect &platform : {QRect(1380, 90, 330, 22), QRect(1410, 190, 300, 20), QRect(1440, 290, 270, 18)})
        painter.drawRect(platform);
    painter.setBrush(QColor(0x20, 0x30, 0x40));
    painter.drawEllipse(QPointF(1400, 44), 9, 9);
    painter.drawRoundedRect(QRectF(1392, 55, 16, 35), 6, 6);
    // Lane ropes, nearer and larger towards the bottom.
    for (const double y : {468.0, 515.0, 585.0, 685.0, 830.0, 1030.0}) {
        const double size = (y - 400) / 30;
        const double pitch = 3 * size;
        for (int i = 0; i * pitch < Width; ++i) {
            painter.setBrush(i % 4 < 2 ? QColor(0xd8, 0x2c, 0x2c) : QColor(0xf4, 0xf4, 0xf4));
            painter.drawEllipse(QPointF(i * pitch + size, y), size * 1.4, size * 0.8);
        }
    }
    return image;
}

} // namespace

class TestOverlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsWhatAStreamShouldSee_data();
    void showsWhatAStreamShouldSee();
    void namesAreShownAsText_data();
    void namesAreShownAsText();
    void followsTheFeedAndComesBack();
    void readmePictures();

private:
    // Runs Chromium on the overlay while this event loop keeps serving it; false when it failed or hung.
    bool runChromium(const QStringList &extraArguments, const QString &query, QByteArray *output);
    QImage screenshot(const QString &query, const QString &background);
    QByteArray dom(const QString &query);
    QStringList chromiumArguments(const QStringList &extraArguments, const QString &query) const;
    // The DevTools WebSocket of the overlay's tab; empty until Chromium lists it.
    QString pageTarget(int devToolsPort);
    // The value of a script in the page; empty when it did not answer.
    QString evaluate(QWebSocket &page, const QString &expression);

    QString m_pageSocketUrl;
    int m_devToolsId = 0;

    QString m_chromium;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SignModel> m_sign;
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<FixedEvents> m_events;
    std::unique_ptr<LiveView> m_view;
};

void TestOverlay::initTestCase()
{
    m_chromium = HeadlessChromium::program();
    if (m_chromium.isEmpty())
        QSKIP("chromium is not installed (scripts/install-deps installs it): the overlay test does not run");
}

void TestOverlay::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_sign = std::make_unique<SignModel>();
    m_state = std::make_unique<SharedState>();
    m_events = std::make_unique<FixedEvents>();
    m_view = std::make_unique<LiveView>(*m_sign, *m_state, m_events.get());
    QVERIFY(m_view->listen(QHostAddress::LocalHost, 0));
}

void TestOverlay::cleanup()
{
    m_view.reset();
    m_events.reset();
    m_state.reset();
    m_sign.reset();
    m_dir.reset();
}

QStringList TestOverlay::chromiumArguments(const QStringList &extraArguments, const QString &query) const
{
    return HeadlessChromium::arguments(m_dir->filePath(QStringLiteral("chromium")))
        + QStringList{QStringLiteral("--hide-scrollbars"), QStringLiteral("--window-size=%1,%2").arg(Width).arg(Height)}
    + extraArguments + QStringList{QStringLiteral("http://127.0.0.1:%1/overlay%2").arg(m_view->port()).arg(query)};
}

bool TestOverlay::runChromium(const QStringList &extraArguments, const QString &query, QByteArray *output)
{
    return HeadlessChromium::run(
        m_chromium,
        chromiumArguments(QStringList{QStringLiteral("--virtual-time-budget=5000")} + extraArguments, query),
        m_dir->path(), output);
}

// background: RRGGBBAA, as Chromium takes it.
QImage TestOverlay::screenshot(const QString &query, const QString &background)
{
    const QString file = m_dir->filePath(QStringLiteral("overlay.png"));
    QFile::remove(file);
    if (!runChromium(
            {QStringLiteral("--screenshot=") + file, QStringLiteral("--default-background-color=") + background}, query,
            nullptr))
        return {};
    return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

QByteArray TestOverlay::dom(const QString &query)
{
    QByteArray output;
    return runChromium({QStringLiteral("--dump-dom")}, query, &output) ? output : QByteArray();
}

void TestOverlay::showsWhatAStreamShouldSee_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("shown"); // what the page says it shows
    QTest::addColumn<QStringList>("texts"); // shown as text; one that starts with "<": the page's own markup
    QTest::addColumn<QRect>("within"); // where every drawn pixel lies; empty: nothing drawn

    const QRect lowerHalf(0, Height / 2, Width, Height / 2);
    const QRect upperHalf(0, 0, Width, Height / 2);
    const QStringList scored{QStringLiteral("Léa Tremblay"), QStringLiteral("CAMO"),
                             QStringLiteral("405C"),         QStringLiteral("Inward 2½ somersaults tuck"),
                             QStringLiteral("DD 3.2"),       QStringLiteral("10 m"),
                             QStringLiteral("8.5"),          QStringLiteral("76.80"),
                             QStringLiteral("231.45")};
    QTest::newRow("scored dive, below") << scoredDive << QStringLiteral("?still") << QStringLiteral("dive") << scored
                                        << lowerHalf;
    QTest::newRow("scored dive, above, light") << scoredDive << QStringLiteral("?still&position=top&theme=light")
                                               << QStringLiteral("dive") << scored << upperHalf;
    QTest::newRow("dive to come, half size, theme unknown")
        << divePage(R"("Zoé Roy")", R"("Gatineau")", R"("Forward 1½ somersaults pike")", false)
        << QStringLiteral("?scale=0.5&theme=neon") << QStringLiteral("dive")
        << QStringList{QStringLiteral("Zoé Roy"), QStringLiteral("Forward 1½ somersaults pike")}
        << QRect(0, Height * 3 / 4, Width / 2, Height / 4);
    // Unbounded, the panel would start far off to the right and nothing would show.
    QTest::newRow("scale bounded") << scoredDive << QStringLiteral("?still&scale=100") << QStringLiteral("dive")
                                   << scored << QRect(Width / 16, 0, Width - Width / 16, Height);
    QTest::newRow("results") << resultsPage(R"("Women 10m Platform Final")", R"("Léa Tremblay")")
                             << QStringLiteral("?still") << QStringLiteral("list")
                             << QStringList{QStringLiteral("Léa Tremblay"), QStringLiteral("312.45"),
                                            QStringLiteral("Zoé Roy"), QStringLiteral("219.40"),
                                            QStringLiteral("1–8 of 12")}
                             << QRect(0, Height / 3, Width, Height * 2 / 3);
    QTest::newRow("medals") << QByteArray(
        R"({"page":"medals","event":"Men 3m","meet":"","dives":[],"message":null,"countdown":null,
            "list":{"title":"M 3M","first":1,"last":3,"count":3,"entries":[
             {"medal":"gold","place":null,"tied":false,"name":"Tom Lee - CAL","team":"CAL","score":null},
             {"medal":"silver","place":null,"tied":false,"name":"Éric Côté - MTL","team":"MTL","score":null},
             {"medal":"bronze","place":null,"tied":false,"name":"Jon Park - TOR","team":"TOR","score":null}]}})")
                            << QStringLiteral("?still") << QStringLiteral("list")
                            << QStringList{QStringLiteral("<span class=\"medal p1\">"),
                                           QStringLiteral("<span class=\"medal p3\">"),
                                           QStringLiteral("Éric Côté - MTL")}
                            << lowerHalf;
    QTest::newRow("start list, above")
        << QByteArray(R"({"page":"startList","event":"Men 3m","meet":"","dives":[],"message":null,"countdown":null,
            "list":{"title":"M 3M","first":5,"last":6,"count":9,"entries":[
             {"place":null,"tied":false,"name":"Tom Lee","team":"CAL","score":null,"startOrder":5},
             {"place":null,"tied":false,"name":"Jon Park","team":"TOR","score":null,"startOrder":6}]}})")
        << QStringLiteral("?still&position=top") << QStringLiteral("list")
        << QStringList{QStringLiteral("<div class=\"place\">6</div>"), QStringLiteral("5–6 of 9")} << upperHalf;
    QTest::newRow("message") << QByteArray(R"({"page":"message","event":"","meet":"","dives":[],"list":null,
                                   "message":["Welcome","","to the pool","","","","",""],"countdown":null})")
                             << QStringLiteral("?still") << QStringLiteral("words")
                             << QStringList{QStringLiteral("Welcome"), QStringLiteral("to the pool")} << lowerHalf;
    QTest::newRow("countdown, French") << QByteArray(R"({"page":"countdown","event":"","meet":"","dives":[],"list":null,
                                   "message":null,"countdown":{"caption":"MEN 3M FINAL","start":"13:30"}})")
                                       << QStringLiteral("?still&lang=fr") << QStringLiteral("words")
                                       << QStringList{QStringLiteral("MEN 3M FINAL"), QStringLiteral("Début à 13:30")}
                                       << lowerHalf;
    QTest::newRow("blank") << emptyPage("blank") << QStringLiteral("?still") << QStringLiteral("nothing")
                           << QStringList() << QRect();
    QTest::newRow("logo") << emptyPage("logo") << QString() << QStringLiteral("nothing") << QStringList() << QRect();
    QTest::newRow("none yet") << emptyPage("none") << QString() << QStringLiteral("nothing") << QStringList()
                              << QRect();
}

void TestOverlay::showsWhatAStreamShouldSee()
{
    QFETCH(QByteArray, feed);
    QFETCH(QString, query);
    QFETCH(QString, shown);
    QFETCH(QStringList, texts);
    QFETCH(QRect, within);
    m_events->set(parse(feed));

    const QString page = QString::fromUtf8(dom(query));
    QVERIFY2(page.contains(QStringLiteral("data-shown=\"%1\"").arg(shown)), qPrintable(page.left(3000)));
    for (const QString &text : texts)
        QVERIFY2(page.contains(text.startsWith(u'<') ? text : asText(text)), qPrintable(text));

    const QImage image = screenshot(query, QStringLiteral("00b140ff"));
    QCOMPARE(image.size(), QSize(Width, Height));
    const QRect drawn = drawnArea(image);
    if (within.isEmpty()) {
        QVERIFY2(drawn.isEmpty(),
                 qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())));
        return;
    }
    QVERIFY(drawn.isValid());
    QVERIFY2(within.contains(drawn),
             qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())));
    // Held to its edge of the picture, clear of the frame's edge.
    const bool top = query.contains(QLatin1String("position=top"));
    QVERIFY(top ? drawn.top() < Height / 5 : drawn.bottom() > Height * 4 / 5);
    QVERIFY(top ? drawn.top() >= Height / 100 : drawn.bottom() < Height - Height / 100);
    QVERIFY(drawn.left() >= Width / 100);
    // The panels let the picture through a little: most of what is drawn is tinted by the background.
    int tinted = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            tinted += qGreen(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 10;
    QVERIFY2(tinted > drawn.width() * drawn.height() / 2, qPrintable(QString::number(tinted)));
}

void TestOverlay::namesAreShownAsText_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QStringList>("texts");

    const QString bold = QStringLiteral("<b>Anna</b> Smith");
    const QString script = QStringLiteral("<script>document.title='owned'</script>");
    const QString quoted = QStringLiteral("\"Lé\" & 'Zoé'");
    const QString image = QStringLiteral("<img src=x onerror=\"document.title='owned'\">");
    const auto json = [](const QString &text) {
        return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    };
    QTest::newRow("dive") << divePage(json(bold), json(script), json(quoted + QLatin1Char(' ') + image), true)
                          << QStringList{bold, script, quoted, image};
    QTest::newRow("results") << resultsPage(json(image), json(bold + QLatin1Char(' ') + script))
                             << QStringList{bold, script, image};
}

void TestOverlay::namesAreShownAsText()
{
    QFETCH(QByteArray, feed);
    QFETCH(QStringList, texts);
    m_events->set(parse(feed));

    const QString page = QString::fromUtf8(dom(QStringLiteral("?still")));
    QVERIFY2(page.contains(QLatin1String("<title>Lumenboard overlay</title>")), qPrintable(page.left(2000)));
    for (const QString &text : texts)
        QVERIFY2(page.contains(asText(text)), qPrintable(text));
    // One script, the page's own; no element came in with a name.
    QCOMPARE(page.count(QLatin1String("<script")), 1);
    QVERIFY(!page.contains(QLatin1String("<b>")));
    QVERIFY(!page.contains(QLatin1String("<img")));
}

// The overlay in a browser that stays open: it shows the first state, follows a change over the WebSocket, keeps
// its picture while the program is away and comes back by itself when it listens again on the same port. Read in
// real time through Chromium's DevTools protocol (on loopback): a browser's virtual time does not wait for a socket.
void TestOverlay::followsTheFeedAndComesBack()
{
    m_events->set(parse(divePage(R"("First Diver")", R"("CAMO")", R"("Back dive pike")", false)));
    QProcess chromium;
    const QString devTools = m_dir->filePath(QStringLiteral("chromium/DevToolsActivePort"));
    chromium.start(m_chromium,
                   chromiumArguments({QStringLiteral("--remote-debugging-port=0")}, QStringLiteral("?still")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile(devTools).size() > 0, HeadlessChromium::WaitMs);
    QFile file(devTools);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const int port = file.readLine().trimmed().toInt();
    QVERIFY(port > 0);
    QWebSocket page;
    QTRY_VERIFY_WITH_TIMEOUT(!(m_pageSocketUrl = pageTarget(port)).isEmpty(), HeadlessChromium::WaitMs);
    page.open(QUrl(m_pageSocketUrl));
    QTRY_COMPARE_WITH_TIMEOUT(page.state(), QAbstractSocket::ConnectedState, 20000);
    const auto shown = [&] {
        return evaluate(
            page, QStringLiteral("document.body.dataset.link + ' ' + document.getElementById('overlay').textContent"));
    };

    QTRY_VERIFY_WITH_TIMEOUT(
        shown().startsWith(QLatin1String("live ")) && shown().contains(QLatin1String("First Diver")), 20000);
    m_events->set(parse(scoredDive));
    QTRY_VERIFY_WITH_TIMEOUT(
        shown().contains(QStringLiteral("Léa Tremblay")) && shown().contains(QLatin1String("76.80")), 20000);

    const quint16 viewPort = m_view->port();
    m_view.reset();
    QTRY_VERIFY_WITH_TIMEOUT(shown().startsWith(QLatin1String("reconnecting ")), 20000);
    QVERIFY2(shown().contains(QStringLiteral("Léa Tremblay")), qPrintable(shown()));

    m_events->set(parse(resultsPage(R"("Women 10m Platform Final")", R"("Léa Tremblay")")));
    m_view = std::make_unique<LiveView>(*m_sign, *m_state, m_events.get());
    QVERIFY(m_view->listen(QHostAddress::LocalHost, viewPort));
    // The retries wait longer each time, up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(shown().startsWith(QLatin1String("live ")) && shown().contains(QStringLiteral("Zoé Roy")),
                             30000);

    page.close();
    chromium.kill();
    chromium.waitForFinished(5000);
}

QString TestOverlay::pageTarget(int devToolsPort)
{
    QNetworkAccessManager http;
    std::unique_ptr<QNetworkReply> reply(
        http.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(devToolsPort)))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(10000))
        return {};
    const QJsonArray targets = QJsonDocument::fromJson(reply->readAll()).array();
    for (const QJsonValue &target : targets)
        if (target[QLatin1String("type")].toString() == QLatin1String("page")
            && target[QLatin1String("url")].toString().contains(QLatin1String("/overlay")))
            return target[QLatin1String("webSocketDebuggerUrl")].toString();
    return {};
}

QString TestOverlay::evaluate(QWebSocket &page, const QString &expression)
{
    const int id = ++m_devToolsId;
    const QJsonObject call{
        {QStringLiteral("id"), id},
        {QStringLiteral("method"), QStringLiteral("Runtime.evaluate")},
        {QStringLiteral("params"),
         QJsonObject{{QStringLiteral("expression"), expression}, {QStringLiteral("returnByValue"), true}}}};
    QString value;
    bool answered = false;
    const auto connection = connect(&page, &QWebSocket::textMessageReceived, this, [&](const QString &message) {
        const QJsonObject answer = QJsonDocument::fromJson(message.toUtf8()).object();
        if (answer[QLatin1String("id")].toInt() != id)
            return;
        answered = true;
        value = answer[QLatin1String("result")][QLatin1String("result")][QLatin1String("value")].toString();
    });
    page.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
    QSignalSpy received(&page, &QWebSocket::textMessageReceived);
    while (!answered && received.wait(5000)) { }
    disconnect(connection);
    return value;
}

// Not a test: with LUMENBOARD_OVERLAY_PICTURES=<folder>, draws the README's pictures of the overlay over a pool.
void TestOverlay::readmePictures()
{
    const QString folder = qEnvironmentVariable("LUMENBOARD_OVERLAY_PICTURES");
    if (folder.isEmpty())
        QSKIP("LUMENBOARD_OVERLAY_PICTURES is not set");
    const QImage pool = poolPicture();
    const std::pair<const char *, QByteArray> pictures[]
        = {{"overlay-dive.png", scoredDive},
           {"overlay-results.png", resultsPage(R"("Women 10m Platform Final")", R"("Léa Tremblay")")}};
    for (const auto &[name, feed] : pictures) {
        m_events->set(parse(feed));
        const QImage overlay = screenshot(QStringLiteral("?still"), QStringLiteral("00000000"));
        QCOMPARE(overlay.size(), QSize(Width, Height));
        QImage picture = pool;
        QPainter(&picture).drawImage(0, 0, overlay);
        QVERIFY(picture.scaled(Width / 2, Height / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32)
                    .save(QDir(folder).filePath(QLatin1String(name))));
    }
}

QTEST_MAIN(TestOverlay)
#include "tst_overlay.moc"
