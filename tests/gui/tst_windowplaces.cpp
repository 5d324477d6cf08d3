// Where the windows open, kept across restarts: the board windows' frame and size and the main window's place
// come back from the settings file; a stored place that is not a number, or off every screen, gives the default
// place and one report, never a box.
#include "TestSupport.h"
#include "app/MainControls.h"
#include "app/TDM.h"
#include "gui/BoardWindow.h"
#include "gui/TfrmMain.h"
#include "gui/Windows.h"
#include "pages/Board.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Each test builds the whole program afresh in a scratch folder. start writes the settings file,
// then builds TDM, the main controls and the windows on it. stop tears them down in the reverse
// order. Every message the error report raises in between is gathered in m_reports for the test to
// check.
class TestWindowPlaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storedPlaces_data();
    void storedPlaces();
    void placesLastAcrossRestarts();

private:
    void start(const QString &settings);
    void stop();
    // Looks the board up by id in TDM's boards and asks Windows for its window; the id must name a
    // board TDM has, since the lookup's result is dereferenced at once.
    BoardWindow *board(BoardId id) const { return m_windows->windowOf(*m_dm->boards().board(id)); }
    // The settings file's whole text, or an empty string when it cannot be opened; the tests read
    // it only after stop, to see what the program kept.
    QString ini() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<MainControls> m_controls;
    std::unique_ptr<Windows> m_windows;
    // Cleared in init, so each data row counts only the reports of its own run.
    QStringList m_reports;
};

void TestWindowPlaces::initTestCase()
{
    // The tests open and destroy windows again and again within one application, so closing the
    // last of them must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestWindowPlaces::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The program folder and the data folder sit side by side in the scratch folder; start puts
    // the settings file into data.
    TestSupport::prepareProgramFolder(m_dir->filePath(QStringLiteral("program")));
    QDir().mkpath(m_dir->filePath(QStringLiteral("data")));
    m_reports.clear();
}

void TestWindowPlaces::cleanup()
{
    stop();
    m_dir.reset();
}

void TestWindowPlaces::start(const QString &settings)
{
    QFile file(m_dir->filePath(QStringLiteral("data/Lumenboard.ini")));
    // A null string writes nothing, so the program starts with whatever file is there: none on a
    // fresh folder, or the one the previous stop left behind.
    if (!settings.isNull()) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The row's lines come after the [General] header, so each of their keys lands in that
        // section.
        file.write((QStringLiteral("[General]\nLanguage=1\nWifi IP=127.0.0.1\n") + settings).toUtf8());
        file.close();
    }
    m_dm = std::make_unique<TDM>(TestSupport::testOptions(m_dir->path()));
    // Connected before startUp, so reports raised while the settings are read are caught too.
    connect(&m_dm->errors(), &ErrorReport::occurred, this, [this](const QString &error) { m_reports.append(error); });
    m_dm->startUp();
    m_controls = std::make_unique<MainControls>(*m_dm);
    m_windows = std::make_unique<Windows>(*m_dm, *m_controls);
    m_windows->show();
    // The test waits for the main window to be shown before it reads any place or screen from it.
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->main()));
}

void TestWindowPlaces::stop()
{
    // The calls tolerate a stop when nothing was started or all is already stopped: resets of
    // empty pointers do nothing, and shutDown runs only while a TDM exists. cleanup depends on
    // this after a test that stopped on its own.
    m_windows.reset();
    m_controls.reset();
    if (m_dm)
        m_dm->shutDown();
    m_dm.reset();
}

QString TestWindowPlaces::ini() const
{
    QFile file(m_dir->filePath(QStringLiteral("data/Lumenboard.ini")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestWindowPlaces::storedPlaces_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QPoint>("boardAt"); // where a board window opens; (-1, -1): inside the screen, not default
    QTest::addColumn<bool>("mainAsStored");
    QTest::addColumn<QString>("report"); // what the one report says, or "" for none

    // The main window's place, stored valid in most rows, so each row changes one thing only.
    const QString main = QStringLiteral("MainLeft=30\nMainTop=40\nMainWidth=1000\nMainHeight=700\n");
    // clang-format off
    QTest::newRow("as stored") << "BoardLeft=300\nBoardTop=150\n" + main << QPoint(300, 150) << true << "";
    // "3OO" is written with capital letter O, so it does not read as a number; the board falls
    // back to (20, 20), the place a fresh start gives.
    QTest::newRow("board place not a number") << "BoardLeft=3OO\nBoardTop=150\n" + main << QPoint(20, 20) << true
        << "the place of the board windows is not a number (BoardLeft = \"3OO\")";
    // Rows that spoil the main window's place can only check that it ends up centred on the
    // screen, not where exactly.
    QTest::newRow("main place not a number") << QStringLiteral("MainLeft=30\nMainTop=\nMainWidth=1000\nMainHeight=700\n")
        << QPoint(20, 20) << false << "the place of the main window is not a number (MainTop = \"\")";
    // Both -5000 and 90000 lie outside the single 1366 by 768 screen that main configures.
    QTest::newRow("board off every screen") << "BoardLeft=-5000\nBoardTop=150\n" + main << QPoint(20, 20) << true
        << "The board windows' stored place (-5000, 150) is off every screen: they open at (20, 20).";
    QTest::newRow("main off every screen") << QStringLiteral("MainLeft=90000\nMainTop=40\nMainWidth=1000\nMainHeight=700\n")
        << QPoint(20, 20) << false << "The main window's stored place (90000, 40) is off every screen";
    // On a 1366-wide screen, a board at x 1200 stands partly off it. The row expects the board's
    // frame moved wholly inside the screen, with no report, rather than the default place.
    QTest::newRow("board partly off, brought inside") << "BoardLeft=1200\nBoardTop=100\n" + main << QPoint(-1, -1) << true << "";
    // clang-format on
}

void TestWindowPlaces::storedPlaces()
{
    QFETCH(QString, settings);
    QFETCH(QPoint, boardAt);
    QFETCH(bool, mainAsStored);
    QFETCH(QString, report);

    start(settings);
    const QRect screen = m_windows->main().screen()->availableGeometry();
    // The stored Left and Top are matched against the frame's corner, while Width and Height are
    // matched against the window's own size.
    if (mainAsStored)
        QCOMPARE(QRect(m_windows->main().frameGeometry().topLeft(), m_windows->main().size()),
                 QRect(30, 40, 1000, 700));
    else
        QVERIFY(screen.contains(m_windows->main().frameGeometry().center()));

    // Showing the result list opens the Ranking board, which the lines below check.
    m_dm->boards().SetPanel(Panel::ResultList);
    BoardWindow *ranking = board(BoardId::Ranking);
    QVERIFY(ranking->isVisible());
    if (boardAt == QPoint(-1, -1))
        QVERIFY2(screen.contains(ranking->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(ranking->x()).arg(ranking->y())));
    else
        QCOMPARE(ranking->pos(), boardAt);

    // Exactly one report, found by its text, so a bad place is reported once and not once per
    // window.
    if (report.isEmpty()) {
        QCOMPARE(m_reports, QStringList());
    } else {
        QCOMPARE(m_reports.size(), 1);
        QVERIFY2(m_reports.first().contains(report), qPrintable(m_reports.first()));
    }
    // The bad place shows up only as a report: no modal box may be left open.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestWindowPlaces::placesLastAcrossRestarts()
{
    start(QString());
    // A fresh start: the main window in the middle of its screen, the board windows at the design's place.
    const QRect screen = m_windows->main().screen()->availableGeometry();
    QVERIFY(screen.contains(m_windows->main().frameGeometry().center()));
    m_windows->main().move(50, 60);
    m_windows->main().resize(1020, 680);
    m_dm->boards().SetPanel(Panel::Medals);
    BoardWindow *medals = board(BoardId::Medals);
    // Nothing was stored, so the board opens at the default place (20, 20).
    QCOMPARE(medals->pos(), QPoint(20, 20));
    medals->move(400, 90);
    medals->resize(380, 500);
    // The state takes up the new places some time after the move and resize. The test waits for
    // them before stop, so the file written then holds them.
    QTRY_COMPARE(m_dm->state().boardLeft(), 400);
    QTRY_COMPARE(m_dm->state().boardHeight(), 500);
    QTRY_COMPARE(m_dm->state().mainWindowPlace(), QRect(50, 60, 1020, 680));
    stop();
    for (const char *line : {"BoardLeft = 400", "BoardTop = 90", "BoardWidth = 380", "BoardHeight = 500",
                             "MainLeft = 50", "MainTop = 60", "MainWidth = 1020", "MainHeight = 680"})
        QVERIFY2(ini().contains(QLatin1String(line)), line);
    QVERIFY(!ini().contains(QLatin1String("MainMaximised")));

    // Starts again on the file the first run left.
    start(QString());
    QCOMPARE(m_windows->main().frameGeometry().topLeft(), QPoint(50, 60));
    QCOMPARE(m_windows->main().size(), QSize(1020, 680));
    m_dm->boards().SetPanel(Panel::Message);
    // A different board comes up where the Medals board was left, so a single stored place serves
    // every board window.
    QCOMPARE(board(BoardId::MsgBoard)->frameGeometry().topLeft(), QPoint(400, 90));
    QCOMPARE(board(BoardId::MsgBoard)->size(), QSize(380, 500));
    QCOMPARE(m_reports, QStringList());
}

int main(int argc, char *argv[])
{
    // A laptop's screen, larger than the offscreen platform's own, so the stored places fit on it.
    QTemporaryDir config;
    QFile screens(config.filePath(QStringLiteral("screens.json")));
    // Without the screen file, no test can run; the exit code 1 reports this before any test
    // starts.
    if (!screens.open(QIODevice::WriteOnly))
        return 1;
    screens.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    // The offscreen platform reads its screens from that file; the variable must be set before
    // QApplication is built, because the platform is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    TestWindowPlaces test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowplaces.moc"
