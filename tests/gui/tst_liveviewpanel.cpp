/*
 * Exercises the live view panel against a real started core. Each test builds a TDM in a temporary
 * program folder, wraps it in a LiveViewServer, and hands that server to a LiveViewPanel through
 * adopt. It then drives the panel's CbLiveView box and reads the panel's labels. Checks go over
 * loopback sockets: HTTP gets through QNetworkAccessManager, and a QTcpServer that listens again
 * on a port proves the view let that port go. init prepares the folder before each test, and
 * cleanup tears down the panel, server and core in reverse order of building, so no widget
 * outlives the state it reads.
 */
#include "TestSupport.h"
#include "app/TDM.h"
#include "gui/LiveViewPanel.h"
#include "web/LiveViewServer.h"

#include <QCheckBox>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <qrencode.h>
#include <vector>

class TestLiveViewPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tickingStartsAViewAndUntickingFreesItsPort();
    void theCodeIsTheAddressWithAQuietZone_data();
    void theCodeIsTheAddressWithAQuietZone();
    void aTakenPortIsToldWholeAndAFreeOneOffered();
    void aViewFromTheCommandLineTicksTheBox();

private:
    // A core whose live view binds 127.0.0.1 on webPort (0: the system picks).
    void start(int webPort = 0);
    // Looked up by object name on each call, so a renamed box makes this null and the test's first
    // use of it fails.
    QCheckBox *box() const { return m_panel->findChild<QCheckBox *>(QStringLiteral("CbLiveView")); }
    QLabel *label(const char *name) const { return m_panel->findChild<QLabel *>(QLatin1String(name)); }
    int get(quint16 port, const QString &path);

    // Holds the program and data folders; it is reset last in cleanup, so the folder is deleted
    // only after the core has shut down.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<LiveViewServer> m_server;
    std::unique_ptr<LiveViewPanel> m_panel;
};

void TestLiveViewPanel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    TestSupport::prepareProgramFolder(m_dir->filePath(QStringLiteral("program")));
}

void TestLiveViewPanel::cleanup()
{
    // The panel goes first, then the server, then the core, because the panel was built from the
    // core's state and adopted the server.
    m_panel.reset();
    m_server.reset();
    // The core exists only if the test got as far as start, so shutDown is skipped otherwise.
    if (m_dm)
        m_dm->shutDown();
    m_dm.reset();
    m_dir.reset();
}

void TestLiveViewPanel::start(int webPort)
{
    StartOptions options = TestSupport::testOptions(m_dir->path());
    // With 0 the system picks a free port; a test that passes a taken port makes the view's bind
    // fail on purpose.
    options.webPort = webPort;
    options.webBind = QStringLiteral("127.0.0.1");
    m_dm = std::make_unique<TDM>(options);
    m_dm->startUp();
    m_server = std::make_unique<LiveViewServer>(m_dm->options(), m_dm->signModel(), m_dm->state(), m_dm->errors());
    // The panel gets the port the core's options hold, plus the shared state; adopt links it to
    // the server that the box then starts and stops.
    m_panel = std::make_unique<LiveViewPanel>(m_dm->options().webPort, m_dm->state());
    m_panel->adopt(*m_server);
    m_panel->show();
}

int TestLiveViewPanel::get(quint16 port, const QString &path)
{
    // The reply is declared after the manager, so it is destroyed first, while the manager it came
    // from still exists.
    QNetworkAccessManager http;
    std::unique_ptr<QNetworkReply> reply(
        http.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // isFinished covers a reply that ended before the spy was attached; otherwise the spy waits up
    // to 10000 ms.
    if (!reply->isFinished() && !finished.wait(10000))
        return -1;
    // A reply with no HTTP status, such as a refused connection, yields an empty attribute, and
    // toInt makes that 0.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void TestLiveViewPanel::tickingStartsAViewAndUntickingFreesItsPort()
{
    start();
    QVERIFY(label("ImgLiveViewQr")->pixmap().isNull());
    box()->click();
    QVERIFY(box()->isChecked());
    QVERIFY(m_panel->liveView());
    const quint16 port = m_panel->liveView()->port();
    // start() left webPort at 0, so a nonzero port shows the system picked one and the view bound
    // it.
    QVERIFY(port != 0);
    QCOMPARE(label("LblLiveViewUrl")->text(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    QCOMPARE(label("LblOverlayUrl")->text(), QStringLiteral("http://127.0.0.1:%1/overlay").arg(port));
    QCOMPARE(get(port, QStringLiteral("/board.json")), 200);
    QCOMPARE(get(port, QStringLiteral("/overlay")), 200);
    QVERIFY(!label("ImgOverlayQr")->pixmap().isNull());

    box()->click();
    QVERIFY(!m_panel->liveView());
    QVERIFY(label("LblLiveViewUrl")->text().isEmpty());
    QVERIFY(label("LblOverlayUrl")->text().isEmpty());
    QVERIFY(label("ImgLiveViewQr")->pixmap().isNull());
    QVERIFY(label("ImgOverlayQr")->pixmap().isNull());
    // Listening on the same port succeeds only if unticking closed the view's socket.
    QTcpServer again;
    QVERIFY2(again.listen(QHostAddress::LocalHost, port), qPrintable(again.errorString()));
}

void TestLiveViewPanel::theCodeIsTheAddressWithAQuietZone_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("code");
    QTest::newRow("board") << QStringLiteral("LblLiveViewUrl") << QStringLiteral("ImgLiveViewQr");
    QTest::newRow("overlay") << QStringLiteral("LblOverlayUrl") << QStringLiteral("ImgOverlayQr");
}

// Each code holds exactly the address written beside it: the QR matrix of that text, module for module.
void TestLiveViewPanel::theCodeIsTheAddressWithAQuietZone()
{
    QFETCH(QString, address);
    QFETCH(QString, code);
    start();
    box()->click();
    const QString url = label(qPrintable(address))->text();
    QVERIFY(!url.isEmpty());
    // Encodes the label's text with qrencode at the smallest version that fits, level M, 8-bit
    // mode and case kept; the panel's picture must match this encoding module for module.
    QRcode *matrix = QRcode_encodeString(url.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    QVERIFY(matrix);
    // Four quiet modules on each side; for example, a 25-module symbol spans 33 modules in the
    // picture.
    const int modules = matrix->width + 8;
    const int width = matrix->width;
    std::vector<bool> dark(size_t(width * width));
    for (int i = 0; i < width * width; ++i)
        dark[size_t(i)] = matrix->data[i] & 1;
    QRcode_free(matrix);

    const QImage image = label(qPrintable(code))->pixmap().toImage();
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), image.height());
    // The picture must be a whole number of modules, each `module` pixels square; for example, 198
    // px over 33 modules gives 6 px.
    QCOMPARE(image.width() % modules, 0);
    const int module = image.width() / modules;
    // The scale must fit QrSize yet fill more than half of it, so it is the largest whole scale at
    // or near the limit.
    QVERIFY(image.width() <= LiveViewPanel::QrSize);
    QVERIFY(image.width() > LiveViewPanel::QrSize / 2);
    // White quiet zone, then the top-left finder's black corner and its white ring.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    // The last quiet pixel is at 4*module-1, the finder's dark corner starts at 4*module, and its
    // light ring starts one module further.
    QCOMPARE(image.pixelColor(4 * module - 1, 4 * module - 1), QColor(Qt::white));
    QCOMPARE(image.pixelColor(4 * module, 4 * module), QColor(Qt::black));
    QCOMPARE(image.pixelColor(5 * module, 5 * module), QColor(Qt::white));
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));
    // Samples the centre of each module; with 6 px modules, the module at x=0 is read at pixel 27.
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(image.pixelColor((4 + x) * module + module / 2, (4 + y) * module + module / 2),
                     QColor(dark[size_t(y * width + x)] ? Qt::black : Qt::white));
}

// The port, who holds it, and a way out: the free port the system picks.
void TestLiveViewPanel::aTakenPortIsToldWholeAndAFreeOneOffered()
{
    // The holder keeps a free loopback port busy for the whole test, so the view's bind on it
    // fails.
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
    start(holder.serverPort());
    // The spy is attached after start, so it counts only errors caused by the click.
    QSignalSpy reported(&m_dm->errors(), &ErrorReport::reported);
    auto *freePort = m_panel->findChild<QPushButton *>(QStringLiteral("BtnLiveViewFreePort"));
    // The free-port button exists from the start but stays hidden until a bind fails.
    QVERIFY(freePort && !freePort->isVisible());
    box()->click();
    QCOMPARE(reported.size(), 1);
    const QString error = reported.at(0).at(0).toString();
    QVERIFY(error.contains(QString::number(holder.serverPort())));
    // The holder is this test process, so the message must name the first 15 characters of its
    // executable's file name and its pid.
    QVERIFY2(error.contains(QStringLiteral("in use by %1 (pid %2)")
                                .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15))
                                .arg(QCoreApplication::applicationPid())),
             qPrintable(error));
    // A failed bind leaves the box unticked and no view running.
    QVERIFY(!box()->isChecked());
    QVERIFY(!m_panel->liveView());
    QVERIFY(label("LblLiveViewUrl")->text().isEmpty());
    QCOMPARE(label("LblLiveViewError")->text(), error);
    QVERIFY(label("LblLiveViewError")->isVisible());
    QVERIFY(label("LblLiveViewError")->wordWrap());

    QVERIFY(freePort->isVisible());
    // The button starts the view on a port the system picks, and reports no further error.
    freePort->click();
    QVERIFY(box()->isChecked());
    QVERIFY(m_panel->liveView());
    const quint16 port = m_panel->liveView()->port();
    QVERIFY(port != 0 && port != holder.serverPort());
    QCOMPARE(label("LblLiveViewUrl")->text(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    QVERIFY(!label("LblLiveViewError")->isVisible());
    QVERIFY(!freePort->isVisible());
    QCOMPARE(reported.size(), 1);
}

void TestLiveViewPanel::aViewFromTheCommandLineTicksTheBox()
{
    start();
    // The server is started outside the panel, as a command-line option would do; adopting it
    // again must show it as running.
    QVERIFY(m_server->start(0));
    const quint16 port = m_server->port();
    m_panel->adopt(*m_server);
    QVERIFY(box()->isChecked());
    QCOMPARE(label("LblLiveViewUrl")->text(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    // Unticking stops a server the panel did not start itself and frees its port.
    box()->click();
    QVERIFY(!m_panel->liveView());
    QTcpServer again;
    QVERIFY(again.listen(QHostAddress::LocalHost, port));
}

// Builds a QApplication, since QtWidgets is included, and runs each private slot as a test.
QTEST_MAIN(TestLiveViewPanel)
#include "tst_liveviewpanel.moc"
