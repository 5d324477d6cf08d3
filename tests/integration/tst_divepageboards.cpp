/*
 * Tests the synchro, dual, two-station and three-station circuit dive boards against fresh tables
 * for each test. init opens a temporary database, runs the creation scripts and connects a
 * PageWriter to an OutputQueue. Each case then inserts rows with executeStatements, builds its
 * board with makeBoard and calls UpdateBoard. The queued packet's comment shows which page was
 * written, and layoutOf reduces the preview to one letter per row, showing which table's diver
 * lands on which row. An empty expected comment marks a case where nothing may be queued.
 */
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"
#include "pages/Circuit2Page.h"
#include "pages/Circuit3Page.h"
#include "pages/DualPage.h"
#include "pages/SynchroPage.h"
#include "sign/Packet.h"
#include "store/BoardTables.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <tuple>

// The four dive boards reading their tables: which record goes where, and when nothing is sent.
class TestDivePageBoards : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tablesToRows_data();
    void tablesToRows();
    void stationShownAsEmpty_data();
    void stationShownAsEmpty();

private:
    std::unique_ptr<Board> makeBoard(BoardId id);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<BoardTables> m_tables;
    std::unique_ptr<OutputQueue> m_queue;
    std::unique_ptr<PageWriter> m_writer;
};

namespace {

// A diver announced on one table: surname "Sco" in ScoreB, "Uno" in S1, "Duo" in S2, "Tre" in S3.
QString insert(const QString &table, const QString &surname)
{
    // Only diver A's surname varies: diver B is always "Duo" and J1 holds a single space.
    return QStringLiteral("INSERT INTO \"%1\" (FirstNameA, SurnameA, FirstNameB, SurnameB, ShortTitle, J1) "
                          "VALUES ('A', '%2', 'B', 'Duo', 'Title', ' ')")
        .arg(table, surname);
}

// ScoreB carries the same surname as S1.
const QStringList scoreB{insert("ScoreB", "Uno")};
const QStringList stations{insert("S1", "Uno"), insert("S2", "Duo"), insert("S3", "Tre")};

// One letter per preview row: U, D or T for the row naming that diver, "-" for any other row.
QString layoutOf(const QStringList &preview)
{
    QString layout;
    for (const QString &row : preview) {
        // A row that names none of the three surnames reads as "-".
        QChar letter = QLatin1Char('-');
        for (const char *name : {"Uno", "Duo", "Tre"}) {
            // Matching ignores case, so a surname shown in capitals still counts; when a row holds
            // several surnames the later one in the list wins, so a row with both "Uno" and "Duo"
            // gives D.
            if (row.contains(QLatin1String(name), Qt::CaseInsensitive))
                letter = QLatin1Char(name[0]);
        }
        layout += letter;
    }
    return layout;
}

} // namespace

void TestDivePageBoards::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_state = std::make_unique<SharedState>();
    m_state->setRegional(QLocale::c());
    m_tables = std::make_unique<BoardTables>();
    m_tables->open(m_dir->path());
    for (const char *script :
         {"NewTabScoreB.SQL", "NewTabS1.SQL", "NewTabS2.SQL", "NewTabS3.SQL", "NewTabTempResult.SQL"})
        m_tables->runCreationScript(QStringLiteral(LUMENBOARD_SOURCE_DIR "/SQL/") + script);
    m_queue = std::make_unique<OutputQueue>();
    m_writer = std::make_unique<PageWriter>(*m_state, *m_queue);
}

void TestDivePageBoards::cleanup()
{
    m_writer.reset();
    m_queue.reset();
    m_tables.reset();
    m_state.reset();
    m_dir.reset();
}

std::unique_ptr<Board> TestDivePageBoards::makeBoard(BoardId id)
{
    // The environment refers to state, tables and writer, which all live longer than the board in
    // each test.
    const BoardEnvironment environment{*m_state, *m_tables, *m_writer};
    switch (id) {
    case BoardId::Synchro:
        return std::make_unique<SynchroPage>(environment);
    case BoardId::Dual:
        return std::make_unique<DualPage>(environment);
    case BoardId::Circuit2:
        return std::make_unique<Circuit2Page>(environment);
    // Covers Circuit3 and any other id.
    default:
        return std::make_unique<Circuit3Page>(environment);
    }
}

void TestDivePageBoards::tablesToRows_data()
{
    QTest::addColumn<BoardId>("board");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("layout");

    // Expected comments must match the queued packet's comment exactly.
    const QString synchro = QStringLiteral("## Write synchro dive data ..");
    const QString dual = QStringLiteral("## Write string files A-J for dual events ..");
    const QString circuit2 = QStringLiteral("## Write string files A-J for 2-station circuit ..");
    const QString circuit3 = QStringLiteral("## Write string files A-J for 3-station circuit ..");
    const QStringList twoScoreB = scoreB + QStringList{insert("ScoreB", "Sco")};

    for (const auto &[id, name] :
         {std::pair{BoardId::Synchro, "synchro"}, std::pair{BoardId::Dual, "dual"},
          std::pair{BoardId::Circuit2, "circuit2"}, std::pair{BoardId::Circuit3, "circuit3"}}) {
        // Whether ScoreB has no record or two, every board queues nothing, even though the station
        // tables are filled.
        QTest::addRow("%s, no ScoreB record", name) << id << stations << QString() << QString();
        QTest::addRow("%s, two ScoreB records", name) << id << twoScoreB + stations << QString() << QString();
    }
    // Synchro reads ScoreB alone: of ten rows, the first names "Uno" and the second "Duo".
    QTest::newRow("synchro, both divers") << BoardId::Synchro << scoreB << synchro << "UD--------";
    // Dual puts S2's diver on the first row and S1's on the seventh.
    QTest::newRow("dual, S2 above S1") << BoardId::Dual << scoreB + stations << dual << "D-----U---";
    QTest::newRow("dual, two S2 records")
        << BoardId::Dual << scoreB + stations + QStringList{insert("S2", "Duo")} << dual << "------U---";
    // The two-station circuit shows S3 on the first row and S2 on the sixth; S1 does not appear.
    QTest::newRow("circuit2, S3 above S2, no S1") << BoardId::Circuit2 << scoreB + stations << circuit2 << "T----D----";
    QTest::newRow("circuit3, S3, S2, S1") << BoardId::Circuit3 << scoreB + stations << circuit3 << "-T--D--U--";
    // With two S3 records, only the S3 row goes empty; S2 and S1 keep their rows.
    QTest::newRow("circuit3, two S3 records")
        << BoardId::Circuit3 << scoreB + stations + QStringList{insert("S3", "Tre")} << circuit3 << "----D--U--";
}

void TestDivePageBoards::tablesToRows()
{
    QFETCH(BoardId, board);
    QFETCH(QStringList, statements);
    QFETCH(QString, comment);
    QFETCH(QString, layout);

    // Rows are inserted before the board is built, so its first update reads them.
    m_tables->executeStatements(statements);
    const std::unique_ptr<Board> page = makeBoard(board);
    page->UpdateBoard();

    // An empty comment means the case expects no packet and an empty preview.
    if (comment.isEmpty()) {
        QCOMPARE(m_queue->size(), 0);
        QVERIFY(page->preview().isEmpty());
        return;
    }
    QCOMPARE(m_queue->size(), 1);
    QCOMPARE(m_queue->items().first().comment, comment);
    // Checks where each table's diver landed, row by row.
    QCOMPARE(layoutOf(page->preview()), layout);
    // The preview holds the rows as they go to the sign.
    QCOMPARE(m_queue->items().first().packet, Packet::stringFiles(page->preview()));
}

// A circuit station whose record is not a dive of the event on the board: the page is the one an empty
// table gives, never an earlier event's diver nor "./" with zero points.
void TestDivePageBoards::stationShownAsEmpty_data()
{
    QTest::addColumn<BoardId>("board");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("record");

    // A diver whose ShortTitle differs from the "Title" on ScoreB and the other stations.
    const QString earlierEvent = QStringLiteral("INSERT INTO \"%1\" (FirstNameA, SurnameA, ShortTitle, J1) "
                                                "VALUES ('A', 'Old', 'Earlier event', ' ')");
    // What a recorder sends for a station that has no dive: the event, no diver, no awards.
    const QString noDiver = QStringLiteral("INSERT INTO \"%1\" (FirstNameA, SurnameA, TeamCodeA, ShortTitle, J1, "
                                           "Points, CumPoints) VALUES ('', '', '', 'Title', '', 0, 0)");
    // The two-station circuit reads S3 and S2; the three-station circuit also reads S1.
    for (const auto &[id, name, tables] : {std::tuple{BoardId::Circuit2, "circuit2", QStringList{"S3", "S2"}},
                                           std::tuple{BoardId::Circuit3, "circuit3", QStringList{"S3", "S2", "S1"}}}) {
        for (const QString &table : tables) {
            QTest::addRow("%s, %s of an earlier event", name, qPrintable(table))
                << id << table << earlierEvent.arg(table);
            QTest::addRow("%s, %s without a diver", name, qPrintable(table)) << id << table << noDiver.arg(table);
        }
    }
}

void TestDivePageBoards::stationShownAsEmpty()
{
    QFETCH(BoardId, board);
    QFETCH(QString, table);
    QFETCH(QString, record);

    // Every table is filled, then the station under test is emptied, which gives the baseline
    // page.
    m_tables->executeStatements(scoreB + stations);
    m_tables->executeStatements({QStringLiteral("DELETE FROM \"%1\"").arg(table)});
    const std::unique_ptr<Board> page = makeBoard(board);
    page->UpdateBoard();
    const QStringList emptyStation = page->preview();

    // The record under test is added, and the second update must give the same preview as the
    // empty station did.
    m_tables->executeStatements({record});
    page->UpdateBoard();
    QCOMPARE(page->preview(), emptyStation);
    // The queue is not cleared between updates, so its first and last packets come from the two
    // updates, and they must be identical.
    QCOMPARE(m_queue->items().constLast().packet, m_queue->items().constFirst().packet);
}

// Builds main without a GUI application; the moc include follows because Q_OBJECT is declared in
// this .cpp file.
QTEST_GUILESS_MAIN(TestDivePageBoards)
#include "tst_divepageboards.moc"
