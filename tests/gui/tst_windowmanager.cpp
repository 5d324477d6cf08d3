// The program on a real desktop: its own X server (Xvfb) and window manager (openbox), as an operator meets it
// on a laptop shared with the recorder. A board window opening at a page change never takes the keyboard from
// the program the operator types in, nor covers it; a board window opens where the operator dragged the last
// one, frame included; a stray Space or Enter at start does not end the program. Skips where no X server can
// be started.
#include "TcpForwarder.h"
#include "TestSupport.h"
#include "XSession.h"
#include "gui/BoardWindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <memory>

namespace {

// Where the recorder's window stands: over the place where board windows open, so a board shown above it
// would cover it.
const QString RecorderGeometry = QStringLiteral("500x400+120+120");
// Distinct board windows the "all" scenario must have opened while the operator typed.
constexpr int BoardsSeen = 5;
// How long the operator leaves a dragged window before the next page comes: more than the program waits for a
// window to stand still.
constexpr int OperatorPauseMs = 4 * BoardWindow::moveSettleMs;

QString oneStep(const QString &mode)
{
    return QStringLiteral(R"({"host": "pool-a", "letter": "a", "flag": "0", "steps": [{"delay": 0, "board": {
        "SBMode": "%1", "Station": "-1", "NewEvent": "False", "Synch": "False", "TeamEvent": "0"}}]})")
        .arg(mode);
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void spaceOrEnterAtStartDoesNotExit();
    void pageChangesLeaveTheRecorderAlone();
    void boardOpensWhereTheLastOneWasLeft();

private:
    void startLumenboard();
    // Plays a scenario into the program; true when recsim played it to the end.
    bool play(const QString &scenario, const QString &speed);
    bool playMode(const QString &mode);
    // The visible board window with that caption, once it stands still; 0 when none comes.
    quint32 waitForBoard(const QString &caption, QRect *frame);
    QString lumenboardOutput();

    std::unique_ptr<XSession> m_x;
    QString m_skip;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TcpForwarder> m_xfer;
    // Where the program's scans and replies go: held, so they reach no other program.
    QUdpSocket m_sink;
    QProcess m_lumenboard;
    QString m_udpPort;
};

void TestWindowManager::initTestCase()
{
    m_x = std::make_unique<XSession>();
    m_skip = m_x->start();
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no X server for the window-manager tests: ") + m_skip));
    QVERIFY(m_sink.bind(QHostAddress::LocalHost, 0));
}

void TestWindowManager::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_xfer = std::make_unique<TcpForwarder>();
    QVERIFY(m_xfer->port() != 0);
    startLumenboard();
}

void TestWindowManager::cleanup()
{
    if (m_lumenboard.state() != QProcess::NotRunning) {
        m_lumenboard.terminate();
        if (!m_lumenboard.waitForFinished(15000))
            m_lumenboard.kill();
        m_lumenboard.waitForFinished(5000);
    }
    m_xfer.reset();
    m_dir.reset();
}

void TestWindowManager::startLumenboard()
{
    const QString data = m_dir->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    QFile ini(data + QStringLiteral("/Lumenboard.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // English captions; nothing reaches a sign ("Use the Display" is off at every start).
    ini.write("[General]\nLanguage=1\nWifi IP=127.0.0.1\nWired IP=127.0.0.1\n");
    ini.close();
    QProcessEnvironment environment = m_x->environment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_lumenboard.setProcessEnvironment(environment);
    const QString sink = QString::number(m_sink.localPort());
    const quint16 udpPort = TestSupport::startListeningTool(
        m_lumenboard, TestSupport::buildPath(QStringLiteral("lumenboard")),
        {QStringLiteral("--data-dir"), data, QStringLiteral("--udp-port"), QStringLiteral("0"),
         QStringLiteral("--xfer-port"), QString::number(m_xfer->port()), QStringLiteral("--scan-port"), sink,
         QStringLiteral("--reply-port"), sink, QStringLiteral("--broadcast"), QStringLiteral("127.0.0.1")});
    QVERIFY2(udpPort != 0, qPrintable(lumenboardOutput()));
    m_udpPort = QString::number(udpPort);
    // The program's main window opens with the keyboard, as any program started by the operator.
    QVERIFY2(QTest::qWaitFor(
                 [this] { return m_x->name(m_x->activeWindow()).startsWith(QLatin1String("Lumenboard v")); }, 30000),
             qPrintable(lumenboardOutput()));
}

QString TestWindowManager::lumenboardOutput()
{
    return QString::fromUtf8(m_lumenboard.readAllStandardError());
}

bool TestWindowManager::play(const QString &scenario, const QString &speed)
{
    QProcess recsim;
    const quint16 port = TestSupport::startListeningTool(
        recsim, TestSupport::buildPath(QStringLiteral("recsim")),
        {QStringLiteral("--scenario"), scenario, QStringLiteral("--udp-port"), m_udpPort, QStringLiteral("--xfer-port"),
         QStringLiteral("0"), QStringLiteral("--scan-port"), QStringLiteral("0"), QStringLiteral("--speed"), speed,
         QStringLiteral("--quiet")});
    if (port == 0)
        return false;
    m_xfer->setTarget(port);
    return recsim.waitForFinished(120000) && recsim.exitCode() == 0;
}

bool TestWindowManager::playMode(const QString &mode)
{
    QFile file(m_dir->filePath(QStringLiteral("mode-%1.json").arg(mode)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(oneStep(mode).toUtf8());
    file.close();
    return play(file.fileName(), QStringLiteral("0"));
}

quint32 TestWindowManager::waitForBoard(const QString &caption, QRect *frame)
{
    quint32 window = 0;
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(caption) + QLatin1Char('$');
    if (!QTest::qWaitFor(
            [&] {
                const QList<quint32> found = m_x->visible(pattern);
                window = found.isEmpty() ? 0 : found.first();
                return window != 0;
            },
            30000))
        return 0;
    // Framed by the window manager and standing still: two looks a moment apart agree.
    QRect last;
    const bool still = QTest::qWaitFor(
        [&] {
            const QRect now = m_x->frame(window);
            const bool same = now == last && now.isValid();
            last = now;
            return same;
        },
        10000);
    *frame = last;
    return still ? window : 0;
}

void TestWindowManager::spaceOrEnterAtStartDoesNotExit()
{
    const quint32 main = m_x->activeWindow();
    QVERIFY(m_x->name(main).startsWith(QLatin1String("Lumenboard v")));
    for (const QString &key : {QStringLiteral("space"), QStringLiteral("Return"), QStringLiteral("KP_Enter")})
        QVERIFY(m_x->succeeds(QStringLiteral("xdotool"), {QStringLiteral("key"), key}));
    // Nothing to wait for but the absence of an exit: the keys have long been handled by then.
    QVERIFY2(!m_lumenboard.waitForFinished(2000), qPrintable(lumenboardOutput()));
    QVERIFY(!m_x->visible(QStringLiteral("^Lumenboard v")).isEmpty());
}

void TestWindowManager::pageChangesLeaveTheRecorderAlone()
{
    // xev stands in for the recorder's window: it prints every key it receives.
    QProcess recorder;
    recorder.setProcessEnvironment(m_x->environment());
    recorder.start(QStringLiteral("xev"),
                   {QStringLiteral("-name"), QStringLiteral("Recorder"), QStringLiteral("-geometry"), RecorderGeometry,
                    QStringLiteral("-event"), QStringLiteral("keyboard")});
    QVERIFY(recorder.waitForStarted());
    quint32 recorderWindow = 0;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QList<quint32> found = m_x->visible(QStringLiteral("^Recorder$"));
            recorderWindow = found.isEmpty() ? 0 : found.first();
            return recorderWindow != 0;
        },
        20000));
    QVERIFY(
        m_x->succeeds(QStringLiteral("xdotool"),
                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(recorderWindow)}));
    QTRY_COMPARE_WITH_TIMEOUT(m_x->activeWindow(), recorderWindow, 10000);

    // Every change of the active window, and every window that comes to be managed, as it happens.
    QProcess activeSpy;
    QProcess listSpy;
    for (QProcess *spy : {&activeSpy, &listSpy})
        spy->setProcessEnvironment(m_x->environment());
    activeSpy.start(QStringLiteral("xprop"),
                    {QStringLiteral("-spy"), QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    listSpy.start(QStringLiteral("xprop"),
                  {QStringLiteral("-spy"), QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    QVERIFY(activeSpy.waitForStarted() && listSpy.waitForStarted());

    // The whole event, quickly, while the operator types into the recorder, ten keys at a time.
    QProcess recsim;
    const QString all = TestSupport::sourcePath(QStringLiteral("tools/recsim/scenarios/all.json"));
    const quint16 port = TestSupport::startListeningTool(
        recsim, TestSupport::buildPath(QStringLiteral("recsim")),
        {QStringLiteral("--scenario"), all, QStringLiteral("--udp-port"), m_udpPort, QStringLiteral("--xfer-port"),
         QStringLiteral("0"), QStringLiteral("--scan-port"), QStringLiteral("0"), QStringLiteral("--speed"),
         QStringLiteral("0.1"), QStringLiteral("--quiet")});
    QVERIFY(port != 0);
    m_xfer->setTarget(port);
    int typed = 0;
    while (!recsim.waitForFinished(0)) {
        QVERIFY(m_x->succeeds(
            QStringLiteral("xdotool"),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("0123456789")}));
        typed += 10;
        QVERIFY2(typed < 5000, "the scenario never ended");
    }
    QCOMPARE(recsim.exitCode(), 0);

    // Every key reached the recorder.
    QByteArray keys;
    QTRY_COMPARE_WITH_TIMEOUT((keys += recorder.readAllStandardOutput()).count("KeyPress event"), typed, 10000);
    // The keyboard never left it: the active window never changed.
    activeSpy.terminate();
    listSpy.terminate();
    QVERIFY(activeSpy.waitForFinished() && listSpy.waitForFinished());
    const QString changes = QString::fromLatin1(activeSpy.readAllStandardOutput());
    static const QRegularExpression hex(QStringLiteral("0x([0-9a-fA-F]+)"));
    int looks = 0;
    for (auto it = hex.globalMatch(changes); it.hasNext(); ++looks) {
        const quint32 active = it.next().captured(1).toUInt(nullptr, 16);
        QVERIFY2(active == recorderWindow,
                 qPrintable(QStringLiteral("the keyboard went to \"%1\"").arg(m_x->name(active))));
    }
    QVERIFY(looks > 0);

    // The scenario did open board windows meanwhile.
    QStringList boards;
    for (auto it = hex.globalMatch(QString::fromLatin1(listSpy.readAllStandardOutput())); it.hasNext();) {
        const QString caption = m_x->name(it.next().captured(1).toUInt(nullptr, 16));
        if (!caption.isEmpty() && !caption.startsWith(QLatin1String("Lumenboard"))
            && caption != QLatin1String("Recorder") && !boards.contains(caption))
            boards.append(caption);
    }
    qInfo("%d keys typed while %d board windows opened: %s", typed, int(boards.size()),
          qPrintable(boards.join(QStringLiteral(", "))));
    QVERIFY2(boards.size() >= BoardsSeen, qPrintable(boards.join(QStringLiteral(", "))));

    // And none of them stands above the recorder.
    const QList<quint32> stack = m_x->stacking();
    const qsizetype recorderAt = stack.indexOf(recorderWindow);
    QVERIFY(recorderAt >= 0);
    for (qsizetype above = recorderAt + 1; above < stack.size(); ++above)
        QVERIFY2(m_x->name(stack.at(above)).startsWith(QLatin1String("Lumenboard v")),
                 qPrintable(m_x->name(stack.at(above))));

    recorder.terminate();
    recorder.waitForFinished();
}

void TestWindowManager::boardOpensWhereTheLastOneWasLeft()
{
    // The result list, then three successors, the last one a window shown before: each dragged on by the operator.
    const QList<std::pair<QString, QString>> pages{{QStringLiteral("2"), QStringLiteral("Result List")},
                                                   {QStringLiteral("9"), QStringLiteral("Medal Presentation")},
                                                   {QStringLiteral("3"), QStringLiteral("Message")},
                                                   {QStringLiteral("2"), QStringLiteral("Result List")}};
    QRect left;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const auto &[mode, caption] = pages.at(i);
        QVERIFY(playMode(mode));
        QRect frame;
        const quint32 window = waitForBoard(caption, &frame);
        QVERIFY2(window != 0, qPrintable(caption));
        if (i > 0) {
            const QPoint off = frame.topLeft() - left.topLeft();
            QVERIFY2(
                off.manhattanLength() <= 2,
                qPrintable(QStringLiteral("%1 opened with its frame at (%2, %3), the last board was left at (%4, %5)")
                               .arg(caption)
                               .arg(frame.left())
                               .arg(frame.top())
                               .arg(left.left())
                               .arg(left.top())));
            QCOMPARE(frame.size(), left.size());
        }
        // The title bar stays clear of the main window in the middle of the screen.
        QVERIFY(m_x->drag(window, QPoint(37, 23)));
        QVERIFY(
            QTest::qWaitFor([&] { return m_x->frame(window).topLeft() == frame.topLeft() + QPoint(37, 23); }, 10000));
        left = m_x->frame(window);
        QTest::qWait(OperatorPauseMs);
    }
}

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
