// The thirteen board windows over a running core: what the core opens, closes and composes shows at
// once, as the sign lays it out and filling the window at any size; captions follow the language, an
// operator's move and resize are remembered, and a failed start-up shows one box.
#include "QueueItems.h"
#include "TcpForwarder.h"
#include "TestSupport.h"
#include "app/TDM.h"
#include "gui/BoardPreview.h"
#include "gui/BoardWindow.h"
#include "gui/StartUpError.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QUdpSocket>
#include <memory>
#include <vector>

namespace {

// A pre-dive announcement: round 2, third of twelve, 3 m board, dive 5154 B at 3.4, 74.80 so far.
const QByteArray DiveScenario = R"({"host": "pool-a", "letter": "a", "flag": "0", "steps": [{"board": {
    "SBMode": "1", "Station": "-1", "NewEvent": "False", "Synch": "False", "TeamEvent": "0",
    "ERound": "2", "EStart": "3", "NoOfDivers": "12", "Board": "3",
    "DiverA": "Élise LEFÈVRE-DUPLESSIS", "FirstNameA": "Élise", "SurnameA": "Lefèvre-Duplessis", "TeamCodeA": "MTP",
    "DiveNo": "5154", "Position": "B", "Tariff": "3.4", "J1": " ", "CumPoints": "74.80"}}]})";

// The ten rows the preview must hold for DiveScenario on a 12-character sign, each exactly 12
// wide. The board and round give "3M      TR 2". The initial and upper-case surname, without
// accents, are cut at twelve characters ("E.LEFEVRE-DU"). EStart 3 of NoOfDivers 12 gives "PL
// 3/12", and DiveNo, Position and Tariff give "5154 B   3.4".
const QStringList DiveRows{
    QStringLiteral("3M      TR 2"), QStringLiteral("E.LEFEVRE-DU"), QStringLiteral("         MTP"),
    QStringLiteral("            "), QStringLiteral("     PL 3/12"), QStringLiteral("            "),
    QStringLiteral("5154 B   3.4"), QStringLiteral("            "), QStringLiteral("       TOTAL"),
    QStringLiteral("       74.80"),
};

} // namespace

// Each test gets one BoardWindow per board of a started core. The windows are found again by
// object name among the top-level widgets.
class TestBoardWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each starts with a new folder, a started core and hidden
    // windows.
    void init();
    void cleanup();

    void updateFromRecorderOpensItsWindow();
    void everyBoard_data();
    void everyBoard();
    void previewFitsTheWindow_data();
    void previewFitsTheWindow();
    void operatorMoveIsStored();
    void closedByFrameClosesTheBoard();
    void languageToggleRecaptionsOpenWindow();
    void rowsTheSignLeavesOutAreMarked();
    void startUpFailureGivesOneBox();

private:
    // Searches QApplication's top-level widgets by object name. It returns nullptr when no widget
    // has the name, or when the widget with that name is not a BoardWindow.
    BoardWindow *window(const QString &name) const;
    // The board behind the named window; callers pass only the names of windows built in init.
    Board &board(const QString &name) const;

    // Holds the program and data folders; cleanup releases it last, after everything that writes
    // into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lumenboard fetches update files through a port held here, which passes on to the one recsim binds.
    std::unique_ptr<TcpForwarder> m_xfer;
    // The core; the windows keep references to its boards, state and localisation.
    std::unique_ptr<TDM> m_dm;
    // The windows are cleared before the core in cleanup, because they refer to its boards and
    // state.
    std::vector<std::unique_ptr<BoardWindow>> m_windows;
};

void TestBoardWindows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_xfer = std::make_unique<TcpForwarder>();
    // A zero port means the forwarder could not listen, and the fetch path would have nowhere to
    // go.
    QVERIFY(m_xfer->port() != 0);
    StartOptions options = TestSupport::testOptions(m_dir->path());
    // The core fetches from the forwarder's port, so recsim's port can be set later, once it is
    // known.
    options.xferPort = m_xfer->port();
    TestSupport::prepareProgramFolder(options.programDir);
    QVERIFY(QDir().mkpath(options.dataDir));
    QFile ini(options.dataDir + QStringLiteral("/Lumenboard.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // A 12-character sign at font 5, matching the width of DiveRows, with no logo and both network
    // addresses on loopback.
    ini.write("[General]\nWifi IP=127.0.0.1\nWired IP=127.0.0.1\nDisplayCharacters=12\nDisplayFont=5\nHalf=+\n"
              "Language=1\nUse Logo=0\n");
    ini.close();
    m_dm = std::make_unique<TDM>(options);
    // The core is started before the windows are built, so every board already exists when the
    // loop below runs.
    m_dm->startUp();
    // One window per board the core holds. Each is created hidden, as everyBoard checks.
    for (Board *each : m_dm->boards().all())
        m_windows.push_back(std::make_unique<BoardWindow>(*each, m_dm->state(), m_dm->localisation()));
}

void TestBoardWindows::cleanup()
{
    m_windows.clear();
    // m_dm may be null when init stopped at an earlier QVERIFY.
    if (m_dm)
        m_dm->shutDown();
    m_dm.reset();
    m_xfer.reset();
    m_dir.reset();
}

BoardWindow *TestBoardWindows::window(const QString &name) const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // The object name is the one each BoardWindow carries, such as "TfrmRanking".
        if (widget->objectName() == name)
            return qobject_cast<BoardWindow *>(widget);
    }
    return nullptr;
}

Board &TestBoardWindows::board(const QString &name) const
{
    BoardWindow *found = window(name);
    // Q_ASSERT checks only in debug builds.
    Q_ASSERT(found);
    return found->board();
}

void TestBoardWindows::updateFromRecorderOpensItsWindow()
{
    // The ranking board is opened first so the test can see the announcement close it.
    window(QStringLiteral("TfrmRanking"))->board().show(); // the update must close it

    QFile scenario(m_dir->filePath(QStringLiteral("dive.json")));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write(DiveScenario);
    scenario.close();
    // recsim plays the scenario file to the core.
    QProcess recsim;
    // recsim sends to the core's UDP listener. Ports of 0 let it choose free xfer and scan ports,
    // and the xfer port it bound is returned here.
    const quint16 xferPort = TestSupport::startListeningTool(
        recsim, TestSupport::buildPath(QStringLiteral("recsim")),
        {QStringLiteral("--scenario"), scenario.fileName(), QStringLiteral("--udp-port"),
         QString::number(m_dm->listener().port()), QStringLiteral("--xfer-port"), QStringLiteral("0"),
         QStringLiteral("--scan-port"), QStringLiteral("0"), QStringLiteral("--speed"), QStringLiteral("0"),
         QStringLiteral("--fetch-wait"), QStringLiteral("15"), QStringLiteral("--quiet")});
    QVERIFY(xferPort != 0);
    // From here the forwarder passes the core's file fetches on to recsim; before this, a fetch
    // has no target.
    m_xfer->setTarget(xferPort);

    BoardWindow *dive = window(QStringLiteral("Tfrmindividual"));
    QVERIFY(dive);
    auto *memo = dive->findChild<QTextEdit *>(QStringLiteral("Memo1"));
    QVERIFY(memo);
    // Up to 15 s, since the core must receive the announcement, fetch the update and then open the
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(dive->isVisible(), 15000);
    // QTRY because the preview text can arrive after the window becomes visible.
    QTRY_COMPARE(memo->toPlainText().split(QLatin1Char('\n')), DiveRows);
    QVERIFY(!window(QStringLiteral("TfrmRanking"))->isVisible());
    QCOMPARE(dive->windowTitle(), QStringLiteral("Individual events:"));
    // (20, 20) is where a board opens when no position has been stored, as operatorMoveIsStored
    // also finds.
    QCOMPARE(dive->pos(), QPoint(20, 20));
    // recsim may already have finished; otherwise it gets 10 s, and it must exit with code 0.
    QVERIFY(recsim.state() == QProcess::NotRunning || recsim.waitForFinished(10000));
    QCOMPARE(recsim.exitCode(), 0);
}

// One row per window: its name, its caption in each language, the logo flag and the text file its
// opening must select. The blank board appears twice, selecting C with a logo and A without.
void TestBoardWindows::everyBoard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::addColumn<bool>("useLogo");
    QTest::addColumn<QString>("textFile");

    QTest::newRow("individual") << "Tfrmindividual"
                                << "Individual events:"
                                << "Concours individuels :" << false << "A";
    QTest::newRow("synchro") << "TfrmSynchro"
                             << "Synchro Events"
                             << "Concours Synchronisés" << false << "A";
    QTest::newRow("circuit 2") << "TfrmCircuit2"
                               << "2-Station Circuit"
                               << "Circuit à 2 étapes" << false << "A";
    QTest::newRow("circuit 3") << "TfrmCircuit3"
                               << "3-Station Circuit"
                               << "Circuit à 3 étapes" << false << "A";
    QTest::newRow("dual") << "TfrmDual"
                          << "Dual Events"
                          << "Double concours" << false << "A";
    QTest::newRow("ranking") << "TfrmRanking"
                             << "Result List"
                             << "Classement" << false << "A";
    QTest::newRow("message") << "TfrmMsgBoard"
                             << "Message"
                             << "Message" << false << "A";
    QTest::newRow("blank") << "TfrmBlank"
                           << "Blank ScoreBoard"
                           << "Image" << false << "A";
    QTest::newRow("blank with logo") << "TfrmBlank"
                                     << "Blank ScoreBoard"
                                     << "Image" << true << "C";
    QTest::newRow("clock") << "TfrmCDClock"
                           << "Countdown Clock"
                           << "Compte à rebours" << false << "B";
    QTest::newRow("start list") << "TfrmStartList"
                                << "Start List"
                                << "Ordre de départ" << false << "A";
    QTest::newRow("judges") << "TfrmJudgeList"
                            << "Judges:"
                            << "Juges :" << false << "A";
    QTest::newRow("team points") << "TfrmTeamPoints"
                                 << "Team Points"
                                 << "Points par équipes" << false << "A";
    QTest::newRow("medals") << "TfrmMedals"
                            << "Medal Presentation"
                            << "Présentation des médailles" << false << "A";
}

void TestBoardWindows::everyBoard()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, french);
    QFETCH(bool, useLogo);
    QFETCH(QString, textFile);

    BoardWindow *shown = window(name);
    QVERIFY2(shown, qPrintable(name));
    // Windows are created hidden and must not end the application when closed.
    QVERIFY(!shown->isVisible()); // created hidden
    QVERIFY(!shown->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(shown->windowTitle(), english);
    // The caption changes at once when the language changes, even while the window is hidden.
    m_dm->localisation().setLanguage(InterfaceLanguage::French);
    QCOMPARE(shown->windowTitle(), french);

    auto *memo = shown->findChild<QTextEdit *>(QStringLiteral("Memo1"));
    QVERIFY(memo);
    QCOMPARE(memo->lineWrapMode(), QTextEdit::NoWrap);

    // The outputQueue is cleared so that the only item left afterwards is the one show() queues.
    m_dm->state().setLogoUsed(useLogo);
    m_dm->outputQueue().clear();
    // Stored position: top 120, left 64.
    TestSupport::changeSettings(m_dm->state(), [&](Settings &settings) {
        settings.BoardTop = 120;
        settings.BoardLeft = 64;
    });
    shown->board().show();
    QVERIFY(shown->isVisible());
    // x comes from BoardLeft and y from BoardTop.
    QCOMPARE(shown->pos(), QPoint(64, 120));
    // The design size; the memo sits 8 px inside on each side: 342 - 16 = 326 wide, 449 - 16 = 433
    // high.
    QCOMPARE(shown->size(), QSize(342, 449));
    // As the sign shows it: left-aligned, never wrapped, in the design's type at the design's size.
    QTRY_COMPARE(memo->geometry(), QRect(8, 8, 326, 433));
    // At the design size, 12 characters give 40 px type.
    QTRY_COMPARE(memo->font().pixelSize(), 40);
    // Opening a board queues exactly one comment naming its text file, for example "## Select text
    // file B .." for the clock.
    QCOMPARE(TestSupport::queueComments(m_dm->outputQueue().items()),
             QStringList{QStringLiteral("## Select text file %1 ..").arg(textFile)});

    // What the core composes (from empty tables here) is what the preview holds, in the board's alignment.
    m_dm->boards().DoVisible();
    QCOMPARE(memo->toPlainText(), shown->board().preview().join(QLatin1Char('\n')));
    QCOMPARE(memo->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    // SetPanel to a mode no board has closes the open board.
    m_dm->boards().SetPanel(Panel(0)); // no board for mode 0: every board closes
    QVERIFY(!shown->isVisible());
}

void TestBoardWindows::previewFitsTheWindow_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QSize>("window");

    // Rows of 16 and 17 characters: longer than the 12-character sign and than the 16-character
    // one.
    const QStringList ranking{"RESULTATS",         "WOMEN 3M",         "1-A.ONE          ", "          300.00",
                              "2-B.TWO          ", "          290.00", "3-C.THREE        ", "          280.00",
                              "4-D.FOUR         ", "          270.00"};
    QStringList dive = DiveRows;
    // Row 3 becomes 13 characters, one more than the sign holds.
    dive[3] = QStringLiteral("4+           "); // 13 characters, as a scored dive's award rows
    // Each case pairs a sign width and rows with a window size.
    QTest::newRow("design size") << 12 << dive << QSize(342, 449);
    QTest::newRow("wide rows of a 16-character sign") << 16 << ranking << QSize(342, 449);
    QTest::newRow("a row longer than the sign") << 12 << ranking << QSize(342, 449);
    QTest::newRow("a large window") << 12 << dive << QSize(900, 1000);
    QTest::newRow("a wide, low window") << 12 << ranking << QSize(1000, 300);
    QTest::newRow("a small window") << 12 << ranking << QSize(160, 200);
}

void TestBoardWindows::previewFitsTheWindow()
{
    QFETCH(int, characters);
    QFETCH(QStringList, rows);
    QFETCH(QSize, window);

    // The width is set before the preview is built from the same state.
    m_dm->state().setDisplayCharacters(characters);
    BoardPreview preview(m_dm->state());
    // The preview gets the window size less 16 px, the 8-px margin on each side that BoardWindow
    // leaves.
    preview.resize(window - QSize(16, 16));
    preview.show();
    preview.showRows(rows);

    // The rows whole, left-aligned, never wrapped.
    QCOMPARE(preview.toPlainText().split(QLatin1Char('\n')), rows);
    // One text block per row, so no row was wrapped into two.
    QCOMPARE(preview.document()->blockCount(), rows.size());
    // The whole page in view, and filling the room one way or the other: no space a larger type would take.
    const QRect room = preview.viewport()->rect();
    const QSizeF used = preview.document()->size();
    const QString sizes = QStringLiteral("type %1 px: %2x%3 used of %4x%5")
                              .arg(preview.typePixels())
                              .arg(used.width())
                              .arg(used.height())
                              .arg(room.width())
                              .arg(room.height());
    // The whole page must fit the viewport, with 1 px of slack in height.
    QVERIFY2(used.width() <= room.width() && used.height() <= room.height() + 1, qPrintable(sizes));
    // At least 85% of one side must be used; less would leave room for larger type. In the
    // 1000x300 case, the height is that side.
    QVERIFY2(used.width() >= 0.85 * room.width() || used.height() >= 0.85 * room.height(), qPrintable(sizes));
    // Only the design-size case has a fixed type size to compare with.
    if (QByteArray(QTest::currentDataTag()) == "design size")
        QCOMPARE(preview.typePixels(), 40);
}

void TestBoardWindows::operatorMoveIsStored()
{
    BoardWindow *ranking = window(QStringLiteral("TfrmRanking"));
    ranking->board().show();
    QCOMPARE(ranking->pos(), QPoint(20, 20));
    // move() stands in for a drag; the state is updated from the move event.
    ranking->move(150, 40); // as the operator drags it
    // QTRY, since the stored top may be updated only once the move is processed; x = 150 becomes
    // boardLeft and y = 40 becomes boardTop.
    QTRY_COMPARE(m_dm->state().boardTop(), 40);
    QCOMPARE(m_dm->state().boardLeft(), 150);

    // The next board opens where the operator left the last one.
    m_dm->boards().SetPanel(Panel::StartList);
    BoardWindow *startList = window(QStringLiteral("TfrmStartList"));
    QCOMPARE(startList->pos(), QPoint(150, 40));
    // No size is stored yet, so the window opens at the design size.
    QCOMPARE(startList->size(), BoardWindow::DesignSize);
    QVERIFY(!ranking->isVisible());

    // A larger window, for a larger preview: the next board opens at that size too, its preview filling it.
    auto *memo = startList->findChild<BoardPreview *>(QStringLiteral("Memo1"));
    const int type = memo->typePixels();
    // The resize is stored, the preview keeps its 8-px margins, and the type grows beyond what it
    // had at the design size.
    startList->resize(420, 520);
    QTRY_COMPARE(m_dm->state().boardWidth(), 420);
    QCOMPARE(m_dm->state().boardHeight(), 520);
    QCOMPARE(memo->geometry(), QRect(8, 8, 420 - 16, 520 - 16));
    QVERIFY(memo->typePixels() > type);
    m_dm->boards().SetPanel(Panel::JudgeList);
    // The judge list opens with both the stored size and the stored position.
    QCOMPARE(window(QStringLiteral("TfrmJudgeList"))->size(), QSize(420, 520));
    QCOMPARE(window(QStringLiteral("TfrmJudgeList"))->pos(), QPoint(150, 40));
}

void TestBoardWindows::closedByFrameClosesTheBoard()
{
    BoardWindow *medals = window(QStringLiteral("TfrmMedals"));
    m_dm->boards().SetPanel(Panel::Medals);
    QVERIFY(medals->isVisible());
    // close() is what the window frame's close button triggers; the board must record that it is
    // no longer open.
    QVERIFY(medals->close());
    QVERIFY(!medals->isVisible());
    QVERIFY(!medals->board().isOpen());
    // Opened again, it shows again: the window lives on.
    m_dm->boards().SetPanel(Panel::Medals);
    QVERIFY(medals->isVisible());
}

void TestBoardWindows::languageToggleRecaptionsOpenWindow()
{
    BoardWindow *clock = window(QStringLiteral("TfrmCDClock"));
    // The caption follows the language while the window is open, in both directions.
    m_dm->boards().SetPanel(Panel::CountdownClock);
    QCOMPARE(clock->windowTitle(), QStringLiteral("Countdown Clock"));
    m_dm->localisation().setLanguage(InterfaceLanguage::French);
    QCOMPARE(clock->windowTitle(), QStringLiteral("Compte à rebours"));
    m_dm->localisation().setLanguage(InterfaceLanguage::English);
    QCOMPARE(clock->windowTitle(), QStringLiteral("Countdown Clock"));
}

// A synchro medal page has eleven rows; the sign shows ten.
void TestBoardWindows::rowsTheSignLeavesOutAreMarked()
{
    // A short title is stored for the medal page.
    BoardRecord record;
    record.setValue(Col::ShortTitle, QStringLiteral("W 3M SYNCHRO"));
    m_dm->tables().writeScoreB(record);
    const QString pair = QStringLiteral("Ida MORVANE + Zoe KARLSEN - FRA");
    QVector<ListRow> list;
    // Six rows, numbered 1 to 6 by list.size() + 1: three medal headings, each followed by the
    // pair.
    for (const QString &name : {QStringLiteral("Gold Medal"), pair, QStringLiteral("Silver Medal"), pair,
                                QStringLiteral("Bronze Medal"), pair})
        list.append(ListRow{{}, {}, int(list.size()) + 1, 1, name, QStringLiteral("FRA")});
    m_dm->tables().rebuildTempResult(list);
    // As a synchro event, this list gives the medal page eleven rows.
    m_dm->state().setSynchEvent(true);
    m_dm->boards().SetPanel(Panel::Medals);
    m_dm->boards().DoVisible();

    auto *memo = window(QStringLiteral("TfrmMedals"))->findChild<QTextEdit *>(QStringLiteral("Memo1"));
    // All eleven rows are shown in the preview, not cut to the ten the sign holds.
    QCOMPARE(memo->document()->blockCount(), 11);
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        // Block numbers count from 0, so row 11 is block 10; only that row must be struck out.
        const bool leftOut = block.blockNumber() >= 10;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QCOMPARE(cursor.charFormat().fontStrikeOut(), leftOut);
    }
    // The tooltip names the rows left out, here just row 11.
    QCOMPARE(memo->toolTip(),
             QStringLiteral("Rows 11 to 11 are written to the sign but not shown: its text files call "
                            "string files A to J only."));
    // The caption names the first row the sign does not show.
    QCOMPARE(window(QStringLiteral("TfrmMedals"))->windowTitle(),
             QStringLiteral("Medal Presentation (not on the sign from row 11)"));

    // A page that fits leaves nothing marked.
    m_dm->state().setSynchEvent(false);
    // A non-synchro page with an empty list gives two rows, so every mark is removed.
    m_dm->tables().rebuildTempResult({});
    m_dm->boards().DoVisible();
    QCOMPARE(memo->document()->blockCount(), 2);
    QCOMPARE(memo->toolTip(), QString());
    QCOMPARE(window(QStringLiteral("TfrmMedals"))->windowTitle(), QStringLiteral("Medal Presentation"));
}

void TestBoardWindows::startUpFailureGivesOneBox()
{
    QTemporaryDir dir;
    // An empty file is created where the data folder is expected, so start-up must fail.
    QFile blocker(dir.filePath(QStringLiteral("a-file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StartOptions options = TestSupport::testOptions(dir.path());
    options.dataDir = blocker.fileName(); // a file where the data folder should be
    TDM dm(options);

    QList<QMessageBox *> boxes;
    QStringList seen;
    QTimer watch;
    // Every 20 ms, each visible message box is recorded once and then closed, so a modal box
    // cannot block startUp.
    connect(&watch, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            if (!boxes.contains(box)) {
                boxes.append(box);
                seen << box->windowTitle() + QStringLiteral(" | ") + box->text();
            }
            box->close();
        }
    });
    watch.start(20);
    // Reported too: main prints the reports on standard error, for whoever started the program from a terminal.
    QSignalSpy reported(&dm.errors(), &ErrorReport::reported);
    // startUp reports failure with false.
    QVERIFY(!StartUpError::startUp(dm));
    watch.stop();

    // Exactly one report, and its text names the cause.
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.at(0).at(0).toString().contains(QStringLiteral("it is a file")),
             qPrintable(reported.at(0).at(0).toString()));
    // One box only, titled "Error", with the same cause in its text.
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(seen.first().startsWith(QStringLiteral("Error | ")), qPrintable(seen.first()));
    QVERIFY2(seen.first().contains(QStringLiteral("it is a file")), qPrintable(seen.first()));
}

QTEST_MAIN(TestBoardWindows)
#include "tst_boardwindows.moc"
