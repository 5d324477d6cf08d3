/*
 * Integration tests for board selection and page composition, run against a real database and
 * capturing the bytes that would reach the sign. init builds a fresh chain for each test: a
 * temporary folder, the tables created from the SQL scripts, the shared state, the output queue,
 * the page writer, the boards and the style choice. Every board's opened and closed signals are
 * logged into m_events. The tests then drive SetPanel, DoVisible and the style choice, and check
 * three things: which boards are open, what the queue holds and what each board's preview shows.
 */
#include "QueueItems.h"
#include "TestSupport.h"
#include "app/StyleChoice.h"
#include "base/Localisation.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"
#include "pages/Boards.h"
#include "pages/IndividualPage.h"
#include "sign/Packet.h"
#include "store/BoardTables.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using Ids = QList<BoardId>;

// Each slot with a _data partner runs once per row of that table; init and cleanup run around
// every row.
class TestPageSelection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setPanelChoosesOneBoard_data();
    void setPanelChoosesOneBoard();
    void setPanelClosesInItsOrder();
    void sameModeTwiceShowsOnceAndRecomposes();
    void pageNeedsExactlyOneRecord_data();
    void pageNeedsExactlyOneRecord();
    void textFileSelection_data();
    void textFileSelection();
    void blankSelectsEachTimeItOpens();
    void movedBoardPlacesTheNext();
    void captionsFollowTheLanguage();
    void styleChangeReplacesOpenDiveBoard();
    void styleChangeWithoutDiveBoardOnlyRecords();
    void styleIndexFromCode_data();
    void styleIndexFromCode();
    void scoreboardButtonShowsWithoutComposing();
    void lookingAtABoardSendsNothing();
    void pagesLongerThanTheSign_data();
    void pagesLongerThanTheSign();

private:
    void writeDive();
    QStringList openBoards() const;
    static QString name(BoardId id);

    // Held by unique_ptr so that init can build a new chain for each test and cleanup can tear it
    // down.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<BoardTables> m_tables;
    std::unique_ptr<OutputQueue> m_queue;
    std::unique_ptr<PageWriter> m_writer;
    std::unique_ptr<Boards> m_boards;
    // cleanup releases these in the reverse order of init, so each object is destroyed before the
    // objects it was built from.
    std::unique_ptr<StyleChoice> m_style;
    // What the boards did, in order: "open Ranking", "close Medals".
    QStringList m_events;
};

namespace {

// The comments the queue is expected to carry for the text-file selections and for the dive page.
const QString selectA = QStringLiteral("## Select text file A ..");
const QString selectB = QStringLiteral("## Select text file B ..");
const QString selectC = QStringLiteral("## Select text file C ..");
const QString diveComment = QStringLiteral("## Write dive data to string files A-J ..");

// All thirteen boards, in the order openBoards reports them; comparisons such as {"Individual",
// "Synchro"} depend on this order.
const Ids everyBoard{BoardId::Individual, BoardId::Synchro,    BoardId::Circuit2, BoardId::Circuit3, BoardId::Dual,
                     BoardId::Ranking,    BoardId::MsgBoard,   BoardId::Blank,    BoardId::CDClock,  BoardId::StartList,
                     BoardId::JudgeList,  BoardId::TeamPoints, BoardId::Medals};

} // namespace

// Looks the name up at position int(id), so the table must keep BoardId's numeric order and each
// id must be below 13.
QString TestPageSelection::name(BoardId id)
{
    static const QStringList names{"Individual", "Synchro",    "Circuit2", "Circuit3", "Dual",
                                   "Ranking",    "MsgBoard",   "Blank",    "CDClock",  "StartList",
                                   "JudgeList",  "TeamPoints", "Medals"};
    return names.at(int(id));
}

void TestPageSelection::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_state = std::make_unique<SharedState>();
    // Regional settings are fixed to the C locale, so expected texts such as "      226.55" do not
    // depend on the machine running the tests.
    m_state->setRegional(QLocale::c());
    m_tables = std::make_unique<BoardTables>();
    m_tables->open(m_dir->path());
    // Creates the five tables the boards read from, using the scripts in the source tree.
    for (const char *script :
         {"NewTabScoreB.SQL", "NewTabS1.SQL", "NewTabS2.SQL", "NewTabS3.SQL", "NewTabTempResult.SQL"})
        m_tables->runCreationScript(QStringLiteral(LUMENBOARD_SOURCE_DIR "/SQL/") + script);
    m_queue = std::make_unique<OutputQueue>();
    m_writer = std::make_unique<PageWriter>(*m_state, *m_queue);
    m_boards = std::make_unique<Boards>(BoardEnvironment{*m_state, *m_tables, *m_writer});
    m_style = std::make_unique<StyleChoice>(*m_state, *m_boards);
    m_events.clear();
    for (Board *board : m_boards->all()) {
        // n is captured by value, so each lambda records the name of its own board even after the
        // loop has moved on.
        const QString n = name(board->id());
        connect(board, &Board::opened, this, [this, n] { m_events << "open " + n; });
        connect(board, &Board::closed, this, [this, n] { m_events << "close " + n; });
    }
}

void TestPageSelection::cleanup()
{
    m_style.reset();
    m_boards.reset();
    m_writer.reset();
    m_queue.reset();
    m_tables.reset();
    m_state.reset();
    m_dir.reset();
}

// Writes one ScoreB record for a dive. The surname is longer than the preview shows: the tests
// below expect "I.MORVANEKEL". J1 holds "7½", which the tests expect to appear as "7+" in the
// preview.
void TestPageSelection::writeDive()
{
    BoardRecord record;
    record.setValue(Col::EStart, 3);
    record.setValue(Col::NoOfDivers, 12);
    record.setValue(Col::ERound, 2);
    record.setValue(Col::Board, 3.0);
    record.setValue(Col::FirstNameA, "Ida");
    record.setValue(Col::SurnameA, "Morvanekelbrandt");
    record.setValue(Col::J1, QStringLiteral("7½"));
    record.setValue(Col::Points, 74.8);
    record.setValue(Col::CumPoints, 226.55);
    m_tables->writeScoreB(record);
}

// Lists the open boards in everyBoard order, not in the order they were opened.
QStringList TestPageSelection::openBoards() const
{
    QStringList open;
    for (BoardId id : everyBoard) {
        if (m_boards->board(id)->isOpen())
            open << name(id);
    }
    return open;
}

// mode is cast to Panel and style to BoardStyle. For mode 1 the choice also depends on synchro and
// the station count. Style 0 gives Synchro or Individual. Style 1 gives Circuit2 for 2 stations,
// Circuit3 for 3 and nothing for 4. Styles 2 and 4 give Dual, and style 3 gives nothing. Modes 2
// to 9 each have one board; 0, -1 and 10 have none.
void TestPageSelection::setPanelChoosesOneBoard_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("synchro");
    QTest::addColumn<int>("stations");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("dive, one event") << 1 << 0 << false << 2 << "Individual";
    QTest::newRow("dive, one event, synchro") << 1 << 0 << true << 2 << "Synchro";
    QTest::newRow("dive, circuit of 2") << 1 << 1 << true << 2 << "Circuit2";
    QTest::newRow("dive, circuit of 3") << 1 << 1 << false << 3 << "Circuit3";
    QTest::newRow("dive, circuit of 4: none") << 1 << 1 << false << 4 << "";
    QTest::newRow("dive, dual") << 1 << 2 << true << 3 << "Dual";
    QTest::newRow("dive, dual by update") << 1 << 4 << false << 2 << "Dual";
    QTest::newRow("dive, style 3: none") << 1 << 3 << false << 2 << "";
    QTest::newRow("results") << 2 << 1 << false << 2 << "Ranking";
    QTest::newRow("message") << 3 << 0 << false << 2 << "MsgBoard";
    QTest::newRow("blank") << 4 << 0 << false << 2 << "Blank";
    QTest::newRow("clock") << 5 << 0 << false << 2 << "CDClock";
    QTest::newRow("start list") << 6 << 2 << false << 2 << "StartList";
    QTest::newRow("judges") << 7 << 0 << false << 2 << "JudgeList";
    QTest::newRow("team points") << 8 << 0 << false << 2 << "TeamPoints";
    QTest::newRow("medals") << 9 << 0 << true << 2 << "Medals";
    QTest::newRow("mode 0: none") << 0 << 0 << false << 2 << "";
    QTest::newRow("negative mode: none") << -1 << 0 << false << 2 << "";
    QTest::newRow("mode 10: none") << 10 << 0 << false << 2 << "";
}

// Every other board is open before; afterwards only the chosen one is, and it opened first.
void TestPageSelection::setPanelChoosesOneBoard()
{
    QFETCH(int, mode);
    QFETCH(int, style);
    QFETCH(bool, synchro);
    QFETCH(int, stations);
    QFETCH(QString, chosen);

    m_state->setBoardStyle(BoardStyle(style));
    m_state->setSynchEvent(synchro);
    m_state->setStationCount(stations);
    // The chosen board stays closed and every other board is opened, so SetPanel has to do both
    // kinds of work at once.
    for (BoardId id : everyBoard) {
        if (name(id) != chosen)
            m_boards->board(id)->show();
    }
    m_events.clear();

    m_boards->SetPanel(Panel(mode));

    QCOMPARE(openBoards(), chosen.isEmpty() ? QStringList() : QStringList{chosen});
    // The count is 13 in both cases. With a board chosen, 12 boards close and 1 opens. With none
    // chosen, all 13 were open and all 13 close.
    QCOMPARE(m_events.size(), 13);
    // The open comes first, so the new board is up before the others go.
    if (!chosen.isEmpty())
        QCOMPARE(m_events.first(), "open " + chosen);
    // boardForMode returns null for the modes that have no board; that case is compared as an
    // empty name.
    QCOMPARE(m_boards->boardForMode(Panel(mode)) ? name(m_boards->boardForMode(Panel(mode))->id()) : QString(), chosen);
}

// SetPanel closes boards in its own fixed order, not in everyBoard order: Ranking through CDClock
// close before Circuit2.
void TestPageSelection::setPanelClosesInItsOrder()
{
    for (Board *board : m_boards->all())
        board->show();
    m_events.clear();
    m_boards->SetPanel(Panel(0));
    QCOMPARE(m_events,
             (QStringList{"close Individual", "close Synchro", "close Ranking", "close MsgBoard", "close Blank",
                          "close CDClock", "close Circuit2", "close Circuit3", "close Dual", "close StartList",
                          "close JudgeList", "close TeamPoints", "close Medals"}));
}

// The second SetPanel on a board that is already open neither reopens it nor queues a second
// selection. With B current, opening the results board queues the selection of A once. The two
// DoVisible calls add nothing for that board.
void TestPageSelection::sameModeTwiceShowsOnceAndRecomposes()
{
    m_state->setCurrentTextFile("B");
    m_boards->SetPanel(Panel::ResultList);
    m_boards->DoVisible();
    m_boards->SetPanel(Panel::ResultList);
    m_boards->DoVisible();
    QCOMPARE(m_events, QStringList{"open Ranking"});
    QCOMPARE(m_queue->items(), (QList<OutputItem>{{selectA, Packet::selectTextFile('A')}}));

    // The dive board composes at every DoVisible; its preview keeps each row whole, as it is sent.
    writeDive();
    m_queue->clear();
    // A is current after the results board, so the dive board queues no selection. The two items
    // are the dive page, composed once for each DoVisible.
    m_boards->SetPanel(Panel::Dive);
    m_boards->DoVisible();
    m_boards->SetPanel(Panel::Dive);
    m_boards->DoVisible();
    const Board &individual = *m_boards->board(BoardId::Individual);
    QCOMPARE(m_queue->size(), 2);
    QCOMPARE(m_queue->items().at(0).comment, diveComment);
    // The second page is identical to the first, because the record has not changed.
    QCOMPARE(m_queue->items().at(1), m_queue->items().at(0));
    QCOMPARE(individual.preview().size(), 10);
    QCOMPARE(individual.preview().at(1), "I.MORVANEKEL");
    // Blank cells are padded to the width written to the sign, here 14 characters.
    QCOMPARE(individual.preview().at(3), QStringLiteral("7+            ")); // 14 characters, as sent
    QCOMPARE(individual.preview().at(9), QStringLiteral("      226.55"));

    // Opening again clears the preview until the next page.
    QSignalSpy previews(&individual, &Board::previewChanged);
    // Leaving the dive board and coming back counts as a new opening. The preview is emptied with
    // exactly one previewChanged and stays empty until the next DoVisible.
    m_boards->SetPanel(Panel::ResultList);
    m_boards->SetPanel(Panel::Dive);
    QVERIFY(individual.preview().isEmpty());
    QCOMPARE(previews.count(), 1);
}

// A page is composed only when ScoreB holds exactly one row and that row has an EStart. No rows,
// two rows, or a row with only ERound all give nothing.
void TestPageSelection::pageNeedsExactlyOneRecord_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("composed");

    QTest::newRow("one record") << QStringList{"INSERT INTO ScoreB (EStart) VALUES (4)"} << true;
    QTest::newRow("no record") << QStringList{} << false;
    QTest::newRow("two records") << QStringList{"INSERT INTO ScoreB (EStart) VALUES (4)",
                                                "INSERT INTO ScoreB (EStart) VALUES (5)"}
                                 << false;
    QTest::newRow("no start position") << QStringList{"INSERT INTO ScoreB (ERound) VALUES (1)"} << false;
}

void TestPageSelection::pageNeedsExactlyOneRecord()
{
    QFETCH(QStringList, statements);
    QFETCH(bool, composed);

    // With no statements the table is left as the creation script made it, which is empty.
    if (!statements.isEmpty())
        m_tables->executeStatements(statements);
    m_state->setCurrentTextFile("A");
    m_boards->SetPanel(Panel::Dive);
    // The spy is attached after SetPanel, so any signal sent on opening is not counted; only
    // DoVisible's composition is.
    QSignalSpy previews(m_boards->board(BoardId::Individual), &Board::previewChanged);
    m_boards->DoVisible();
    QCOMPARE(m_queue->size(), composed ? 1 : 0);
    QCOMPARE(previews.count(), composed ? 1 : 0);
}

// The wanted text file depends on the mode. The clock wants B. Results, dive and medals want A.
// Blank wants C with the logo and A without. A selection is queued only when the current file
// differs, and an empty current file always differs. The current file then becomes the one
// selected.
void TestPageSelection::textFileSelection_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("useLogo");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QList<OutputItem>>("queued");
    QTest::addColumn<QString>("currentAfter");

    const QList<OutputItem> none;
    const QList<OutputItem> a{{selectA, Packet::selectTextFile('A')}};
    const QList<OutputItem> b{{selectB, Packet::selectTextFile('B')}};
    const QList<OutputItem> c{{selectC, Packet::selectTextFile('C')}};
    QTest::newRow("clock, B current") << 5 << false << "B" << none << "B";
    QTest::newRow("clock, A current") << 5 << false << "A" << b << "B";
    QTest::newRow("clock, nothing selected yet") << 5 << false << "" << b << "B";
    QTest::newRow("results, B current") << 2 << false << "B" << a << "A";
    // The logo flag does not change the results board's choice: A is already current, so nothing
    // is queued.
    QTest::newRow("results, A current") << 2 << true << "A" << none << "A";
    QTest::newRow("dive, logo current") << 1 << false << "C" << a << "A";
    QTest::newRow("medals, nothing selected yet") << 9 << false << "" << a << "A";
    QTest::newRow("blank with logo, C current") << 4 << true << "C" << c << "C";
    QTest::newRow("blank, A current") << 4 << false << "A" << a << "A";
}

void TestPageSelection::textFileSelection()
{
    QFETCH(int, mode);
    QFETCH(bool, useLogo);
    QFETCH(QString, current);
    QFETCH(QList<OutputItem>, queued);
    QFETCH(QString, currentAfter);

    m_state->setLogoUsed(useLogo);
    m_state->setCurrentTextFile(current);
    m_boards->SetPanel(Panel(mode));
    QCOMPARE(m_queue->items(), queued);
    QCOMPARE(m_state->currentTextFile(), currentAfter);
}

// The second Blank call finds the board open and C already current, so it queues nothing. The
// Blank after Message reopens the board and selects C again.
void TestPageSelection::blankSelectsEachTimeItOpens()
{
    m_state->setLogoUsed(true);
    m_boards->SetPanel(Panel::Blank);
    m_boards->SetPanel(Panel::Blank);
    m_boards->SetPanel(Panel::Message);
    m_boards->SetPanel(Panel::Blank);
    // The message board found C current and selected A in between.
    QCOMPARE(TestSupport::queueComments(m_queue->items()).filter("## Select"),
             (QStringList{selectC, selectA, selectC}));
}

void TestPageSelection::movedBoardPlacesTheNext()
{
    // A board that has not been moved opens at 20, 20.
    m_boards->SetPanel(Panel::ResultList);
    Board &ranking = *m_boards->board(BoardId::Ranking);
    QCOMPARE(ranking.top(), 20);
    QCOMPARE(ranking.left(), 20);
    // keepPlace stores the position in the shared state. The next board to be shown opens at that
    // place, not at its own.
    ranking.keepPlace(310, 145);
    QCOMPARE(m_state->boardTop(), 310);
    QCOMPARE(m_state->boardLeft(), 145);

    Board &individual = *m_boards->board(BoardId::Individual);
    QSignalSpy shown(&individual, &Board::shown);
    m_boards->SetPanel(Panel::Dive);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(individual.top(), 310);
    QCOMPARE(individual.left(), 145);
}

void TestPageSelection::captionsFollowTheLanguage()
{
    // A local Localisation switches languages. Captions of boards that already exist follow the
    // switch without being rebuilt.
    Localisation localisation;
    localisation.setLanguage(InterfaceLanguage::English);
    QCOMPARE(m_boards->board(BoardId::Individual)->caption(), "Individual events:");
    QCOMPARE(m_boards->board(BoardId::Blank)->caption(), "Blank ScoreBoard");
    localisation.setLanguage(InterfaceLanguage::French);
    QCOMPARE(m_boards->board(BoardId::Individual)->caption(), "Concours individuels :");
    QCOMPARE(m_boards->board(BoardId::Blank)->caption(), "Image");
    QCOMPARE(m_boards->board(BoardId::Circuit2)->caption(), QStringLiteral("Circuit à 2 étapes"));
}

// With the dive board open, a change of style closes it and opens the board of the new style. With
// the station count init leaves, the circuit style chooses Circuit3.
void TestPageSelection::styleChangeReplacesOpenDiveBoard()
{
    writeDive();
    m_boards->SetPanel(Panel::Dive);
    m_boards->DoVisible();
    Board &individual = *m_boards->board(BoardId::Individual);
    QVERIFY(!individual.preview().isEmpty());
    m_queue->clear();
    m_events.clear();

    // The group is disabled while the boards change.
    QList<bool> enabledWhileOpening;
    // The value is read from inside Circuit3's opened signal, so it shows the choice's state in
    // the middle of the switch.
    connect(m_boards->board(BoardId::Circuit3), &Board::opened, this,
            [&] { enabledWhileOpening << m_style->isEnabled(); });
    m_style->setIndex(1);

    QCOMPARE(m_state->boardStyle(), BoardStyle::CircuitEvent);
    QCOMPARE(m_events, (QStringList{"close Individual", "open Circuit3"}));
    QCOMPARE(enabledWhileOpening, QList<bool>{false});
    // The choice is enabled again once the switch is over.
    QVERIFY(m_style->isEnabled());
    // A was current, so no selection: the circuit board composes its page at once.
    QCOMPARE(m_queue->items().value(0).comment, QStringLiteral("## Write string files A-J for 3-station circuit .."));

    // Back to one event: the dive board opens again, empty, and composes its page at once.
    m_events.clear();
    m_queue->clear();
    m_style->setIndex(0);
    QCOMPARE(m_events, (QStringList{"close Circuit3", "open Individual"}));
    QCOMPARE(m_queue->items().value(0).comment, diveComment);
    // The preview is refilled from the ScoreB record written at the start, even though the queue
    // was cleared twice.
    QCOMPARE(individual.preview().value(1), "I.MORVANEKEL");
}

// When no dive board is open, a style change only stores the style: no board opens or closes and
// nothing is queued.
void TestPageSelection::styleChangeWithoutDiveBoardOnlyRecords()
{
    writeDive();
    m_boards->SetPanel(Panel::ResultList);
    m_queue->clear();
    m_events.clear();
    m_style->setIndex(2);
    QCOMPARE(m_state->boardStyle(), BoardStyle::DualEvents);
    QVERIFY(m_events.isEmpty());
    QVERIFY(m_queue->isEmpty());
    QCOMPARE(openBoards(), QStringList{"Ranking"});
}

// Indexes above the last are clamped to 2, negative ones are ignored, and only a real change
// counts as a click. For example, {2, 2, 9}: 2 changes the index, the second 2 is the same, and 9
// clamps to 2, also the same, so there is 1 click.
void TestPageSelection::styleIndexFromCode_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("clicks");

    QTest::newRow("circuit") << QList<int>{1} << 1 << 1;
    QTest::newRow("past the last selects the last") << QList<int>{4} << 2 << 1;
    QTest::newRow("the same again does not click") << QList<int>{2, 2, 9} << 2 << 1;
    QTest::newRow("unchanged does not click") << QList<int>{0} << 0 << 0;
    QTest::newRow("negative is ignored") << QList<int>{1, -1} << 1 << 1;
}

void TestPageSelection::styleIndexFromCode()
{
    QFETCH(QList<int>, positions);
    QFETCH(int, index);
    QFETCH(int, clicks);

    QSignalSpy changes(m_style.get(), &StyleChoice::indexChanged);
    QSignalSpy working(m_style.get(), &StyleChoice::enabledChanged);
    for (int position : positions)
        m_style->setIndex(position);
    QCOMPARE(m_style->index(), index);
    // The stored style follows the index, so index 1 reads back as BoardStyle 1.
    QCOMPARE(m_state->boardStyle(), BoardStyle(index));
    QCOMPARE(changes.count(), clicks);
    // Each click disables the choice and enables it again, which gives two enabledChanged signals.
    QCOMPARE(working.count(), 2 * clicks);
}

void TestPageSelection::scoreboardButtonShowsWithoutComposing()
{
    writeDive();
    m_state->setCurrentTextFile("A");
    // The settings set the place where the scoreboard opens.
    TestSupport::changeSettings(*m_state, [&](Settings &settings) {
        settings.BoardTop = 50;
        settings.BoardLeft = 60;
    });
    // showScoreboard opens the board at the settings' place but composes nothing, although a
    // record and a current file are there.
    m_style->showScoreboard();
    Board &individual = *m_boards->board(BoardId::Individual);
    QVERIFY(individual.isOpen());
    QCOMPARE(individual.top(), 50);
    QVERIFY(individual.preview().isEmpty());
    QVERIFY(m_queue->isEmpty());

    // Already open: only moved and brought forward.
    TestSupport::changeSettings(*m_state, [&](Settings &settings) { settings.BoardTop = 70; });
    // A second call on the open board only moves it to the new BoardTop; m_events shows no second
    // opening.
    m_style->showScoreboard();
    QCOMPARE(individual.top(), 70);
    QCOMPARE(m_events, QStringList{"open Individual"});

    // A style entered by an update (4) has no board of its own here.
    m_state->setBoardStyle(BoardStyle::DualEventsFromUpdate);
    // The dual style that came from an update has no board here, so Individual stays the only open
    // board.
    m_style->showScoreboard();
    QCOMPARE(openBoards(), QStringList{"Individual"});

    m_state->setBoardStyle(BoardStyle::OneEvent);
    m_state->setSynchEvent(true);
    // Individual, opened earlier, stays open beside Synchro; showScoreboard closes no other board.
    m_style->showScoreboard();
    QCOMPARE(openBoards(), (QStringList{"Individual", "Synchro"}));
}

// The Boards menu: the operator looks at a board closed by mistake; the sign keeps what it shows.
void TestPageSelection::lookingAtABoardSendsNothing()
{
    writeDive();
    m_state->setCurrentTextFile("A");
    m_boards->SetPanel(Panel::Dive);
    Board &individual = *m_boards->board(BoardId::Individual);
    // UpdateBoard composes the page directly, so the preview holds a page to compare against after
    // the board is closed.
    individual.UpdateBoard();
    const QStringList page = individual.preview();
    QCOMPARE(page.value(1), "I.MORVANEKEL");
    individual.close();
    m_queue->clear();

    // Reopening through the menu restores the last preview as it was and queues nothing for the
    // sign.
    individual.showWithoutSending();
    QVERIFY(individual.isOpen());
    QCOMPARE(individual.preview(), page);
    QVERIFY(m_queue->isEmpty());

    // Open already: it only comes forward, its preview as it was.
    TestSupport::changeSettings(*m_state, [&](Settings &settings) { settings.BoardTop = 70; });
    individual.showWithoutSending();
    QCOMPARE(individual.top(), 70);
    QCOMPARE(individual.preview(), page);
    QVERIFY(m_queue->isEmpty());
}

// rows is the number of rows the board's preview is expected to hold for these names. The sign
// shows 10 rows, so rows - 10 are left out. For example, 18 rows leave out 8, and 10 rows leave
// out none.
void TestPageSelection::pagesLongerThanTheSign_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("teamEvent");
    QTest::addColumn<QStringList>("names"); // TempResult's names, one row each
    QTest::addColumn<int>("rows");

    const QString pair = QStringLiteral("Ida MORVANE + Zoe KARLSEN - FRA");
    QTest::newRow("synchro medals") << 9 << 0
                                    << QStringList{"Gold Medal", pair, "Silver Medal", pair, "Bronze Medal", pair}
                                    << 11;
    QTest::newRow("synchro team start list") << 6 << 1 << QStringList(8, pair) << 18;
    QTest::newRow("synchro start list fits") << 6 << 0 << QStringList(4, pair) << 10;
}

// The bytes on the wire stay those of the page; the core says which rows the sign leaves out, once per kind.
void TestPageSelection::pagesLongerThanTheSign()
{
    QFETCH(int, mode);
    QFETCH(int, teamEvent);
    QFETCH(QStringList, names);
    QFETCH(int, rows);
    Localisation english; // the report's text

    BoardRecord record;
    record.setValue(Col::ShortTitle, QStringLiteral("W 3M SYNCHRO"));
    m_tables->writeScoreB(record);
    QVector<ListRow> list;
    for (const QString &name : names)
        list.append(ListRow{{}, {}, int(list.size()) + 1, 1, name, QStringLiteral("FRA")});
    m_tables->rebuildTempResult(list);
    m_state->setSynchEvent(true);
    m_state->setCurrentTeamEvent(teamEvent);
    // Boards emits rowsLeftOut with the report text as its first argument, which is read at the
    // end.
    QSignalSpy reports(m_boards.get(), &Boards::rowsLeftOut);

    m_boards->SetPanel(Panel(mode));
    m_queue->clear();
    // The TempResult position is reset before each DoVisible, so both pages start from the first
    // row and are the same kind of page.
    for (int page = 0; page < 2; ++page) {
        m_tables->tempResult().setPosition(0);
        m_boards->DoVisible();
    }

    Board *board = m_boards->boardForMode(Panel(mode));
    // Logs the measured counts for each row, to show what was seen when a comparison fails.
    qInfo("%s: %lld rows written, %d left out by the sign, %lld reports for two pages", QTest::currentDataTag(),
          qint64(board->preview().size()), board->rowsLeftOut(), qint64(reports.size()));
    QCOMPARE(board->preview().size(), rows);
    QCOMPARE(board->rowsLeftOut(), qMax(0, rows - 10));
    const QString packet = m_queue->items().constLast().packet;
    // Rows are addressed by letter from A. A page of 11 rows must reach row K ('A' + 10) and must
    // not reach row L, so every row is sent, including the ones the sign leaves out.
    QVERIFY(packet.contains(Packet::STX + QStringLiteral("G") + QChar(u'A' + rows - 1)));
    QVERIFY(!packet.contains(Packet::STX + QStringLiteral("G") + QChar(u'A' + rows)));
    // A page that fits sends no report at all.
    if (rows <= 10) {
        QCOMPARE(reports.size(), 0);
        return;
    }
    // Two pages of the kind, one report.
    QCOMPARE(reports.size(), 1);
    // The report gives the page's size and the range left out. For example, with 18 rows it gives
    // "a page of 18 rows" and "rows 11 to 18".
    const QString report = reports.first().at(0).toString();
    QVERIFY2(report.contains(QStringLiteral("a page of %1 rows").arg(rows)), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("rows 11 to %1 are written to the sign but not shown").arg(rows)),
             qPrintable(report));
}

QTEST_GUILESS_MAIN(TestPageSelection)
#include "tst_pageselection.moc"
