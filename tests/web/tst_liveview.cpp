// The live view on loopback: the data module's output ticks feed the sign model, the view serves it.
#include "TestSupport.h"
#include "app/TDM.h"
#include "display/Packet.h"
#include "web/LiveView.h"

#include <QFile>
#include <QJsonArray>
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

QStringList page(int number)
{
    return {QStringLiteral("PAGE %1").arg(number, 3), QStringLiteral("E.LEFÈVRE"), QStringLiteral("7½"),
            QString(12, u' ')};
}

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
    QByteArray last;
    int frames = 0;
};

} // namespace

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

private:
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
    m_dm->state().WifiIP = QStringLiteral("127.0.0.1");
    m_dm->signOutput().setOutputInterval(100);
    m_view = std::make_unique<LiveView>(m_dm->signModel(), m_dm->state());
    QVERIFY(m_view->listen(QHostAddress::LocalHost, 0));
    QVERIFY(m_view->port() != 0);
}

void TestLiveView::cleanup()
{
    m_view.reset();
    m_dm.reset();
}

void TestLiveView::queuePage(const QStringList &rows)
{
    m_dm->outputQueue().appendPair(QStringLiteral("## Write test page .."), Packet::stringFiles(rows));
}

QByteArray TestLiveView::get(const QString &path, int *status)
{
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
    const quint16 signPort
        = TestSupport::startListeningTool(sign, TestSupport::buildPath(QStringLiteral("signsim")),
                                          {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--state"),
                                           stateFile, QStringLiteral("--quiet")});
    QVERIFY(signPort != 0);
    m_dm->state().WifiPort = signPort;
    m_dm->state().setUseDisplay(true);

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
            return signState.value(QStringLiteral("packets")).toInt() == 4;
        }(),
        20000);
    sign.terminate();
    sign.waitForFinished(5000);

    const QJsonObject board = QJsonDocument::fromJson(get(QStringLiteral("/board.json"))).object();
    QCOMPARE(board.value(QStringLiteral("rows")), signState.value(QStringLiteral("shownRows")));
    QCOMPARE(board.value(QStringLiteral("colours")), signState.value(QStringLiteral("rowColours")));
    QCOMPARE(board.value(QStringLiteral("textFile")), signState.value(QStringLiteral("selected")));
    QCOMPARE(board.value(QStringLiteral("clock")), signState.value(QStringLiteral("clock")));
    QCOMPARE(board.value(QStringLiteral("rows")).toArray().first().toString(), QStringLiteral("LÓDZ"));
    QCOMPARE(board.value(QStringLiteral("displayRows")).toInt(), 10);
    QCOMPARE(board.value(QStringLiteral("displayCharacters")).toInt(), 12);
}

// Measured by the program's own pace: a viewer has the page before the tick takes the next packet.
void TestLiveView::liveSendsAChangeBeforeTheNextTick()
{
    const auto viewer = connectViewer();
    QTRY_COMPARE(viewer->frames, 1);
    QCOMPARE(rowsOf(viewer->last), QStringList(10, QString()));

    QList<int> framesWhenTaken;
    connect(&m_dm->signOutput(), &SignOutput::packetTaken, this, [&] { framesWhenTaken.append(viewer->frames); });
    queuePage(page(1));
    queuePage(page(2));
    QTRY_COMPARE(framesWhenTaken.size(), 2);
    QCOMPARE(framesWhenTaken, (QList<int>{1, 2}));
    QTRY_COMPARE(rowsOf(viewer->last).mid(0, 4), page(2));
}

void TestLiveView::everyViewerGetsTheLastPage()
{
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

    m_dm->signOutput().setOutputInterval(20);
    for (int i = 1; i <= Pages; ++i)
        queuePage(page(i));
    QTRY_VERIFY_WITH_TIMEOUT(allHave([](const Viewer &v) { return rowsOf(v.last).mid(0, 4) == page(Pages); }), 60000);
    QCOMPARE(m_dm->signModel().state().packets(), Pages);
}

void TestLiveView::answersOnlyWhatIsServed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contains");

    QTest::newRow("the page") << "/" << 200 << QByteArray("<canvas");
    QTest::newRow("the board") << "/board.json" << 200 << QByteArray("\"textFile\":\"A\"");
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
    socket.write("GET / HTTP/1.1\r\nHost: x\r\nX-Padding: ");
    socket.write(QByteArray(256 * 1024, 'a'));
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    QVERIFY(closed.wait(10000));
    // The server still answers others.
    int status = 0;
    get(QStringLiteral("/board.json"), &status);
    QCOMPARE(status, 200);
}

void TestLiveView::otherWebSocketPathIsClosed()
{
    const auto viewer = connectViewer(QStringLiteral("/elsewhere"));
    QSignalSpy closed(&viewer->socket, &QWebSocket::disconnected);
    QVERIFY(closed.wait(10000));
    QCOMPARE(viewer->frames, 0);
    QCOMPARE(m_view->viewers(), 0);
}

QTEST_GUILESS_MAIN(TestLiveView)
#include "tst_liveview.moc"
