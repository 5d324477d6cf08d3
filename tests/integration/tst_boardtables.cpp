/*
 * Exercises BoardTables against a real SQLite file in a fresh temporary folder for each test. init
 * opens the store, each test builds the tables through createAll, then writes, copies or rebuilds
 * rows and reads them back through BoardTables' own readers or through inspect, a second "inspect"
 * connection to the same file. cleanup releases the store before that connection and the folder.
 * errorOf turns a thrown LumenError into its text, so tests can check that messages name the file
 * and the cause.
 */
#include "base/Localisation.h"
#include "base/LumenError.h"
#include "store/BoardTables.h"
#include "store/ColumnConversion.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The macro is a string literal joined at compile time, so the scripts are read straight from the
// source tree's SQL folder.
const QString sqlFolder = QStringLiteral(LUMENBOARD_SOURCE_DIR "/SQL/");
// Same order as boardTables; createAll runs the scripts in this order.
const QStringList scripts{"NewTabScoreB.SQL", "NewTabS1.SQL", "NewTabS2.SQL", "NewTabS3.SQL", "NewTabTempResult.SQL"};
// dropAllLeavesNoBoardTables checks that none of these names survives dropAll.
const QStringList boardTables{"ScoreB", "S1", "S2", "S3", "TempResult"};

// Gives the text of a LumenError thrown by the call, or an empty string when the call returns
// normally; any other exception passes through, and an empty result fails every contains() check
// made on it.
template <typename Call> QString errorOf(Call call)
{
    try {
        call();
    } catch (const LumenError &error) {
        return error.text();
    }
    return {};
}

// A value of the column's type that differs from column to column, so a shifted column shows.
BoardRecord distinctRecord()
{
    BoardRecord record;
    // Worked values: column 3 gets 103 if Integer, 3.25 if Float or "3" if Text, and Boolean
    // columns alternate true on even and false on odd indexes, so two neighbouring columns never
    // hold the same value.
    for (int c = 0; c < Col::Count; ++c) {
        const auto column = Col::Column(c);
        switch (columnInfo(column).type) {
        case ColumnType::Boolean:
            record.setValue(column, c % 2 == 0);
            break;
        case ColumnType::Integer:
            record.setValue(column, 100 + c);
            break;
        case ColumnType::Float:
            record.setValue(column, c + 0.25);
            break;
        case ColumnType::Text:
            record.setValue(column, QString::number(c));
            break;
        }
    }
    return record;
}

// StartOrder, Round and TCode are fixed so tests can read them back unchanged, as
// tempResultKeepsInsertionOrder does with 102 and "FRA".
ListRow listRow(const QVariant &place, const QVariant &score, const QString &name)
{
    ListRow row;
    row.Place = place;
    row.Score = score;
    row.StartOrder = 7;
    row.Round = 102;
    row.Name = name;
    row.TCode = QStringLiteral("FRA");
    return row;
}

} // namespace

class TestBoardTables : public QObject
{
    Q_OBJECT

    // Error texts are translated; English is loaded as at start-up.
    Localisation m_localisation;

private slots:
    void init();
    void cleanup();

    void scriptsDefineTheColumns_data();
    void scriptsDefineTheColumns();
    void createAgainStartsEmpty();
    void emptyTextReadsAsEmptyValues();
    void scoreBRoundTrip();
    void stationCopyMatchesScoreB();
    void failingStatementsChangeNothing();
    void tempResultKeepsInsertionOrder();
    void dropAllLeavesNoBoardTables();
    void scriptsMayHoldCommentsAndStrings();
    void tableCreateErrorsNameTheFile_data();
    void tableCreateErrorsNameTheFile();
    void openErrorNamesTheFile();
    void readOnlyDatabaseGivesTheCauseOnOneLine();

private:
    void createAll();
    QSqlQuery inspect(const QString &statement);

    // Recreated per test so each test has its own database file; it is destroyed only after the
    // store that uses it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BoardTables> m_tables;
};

void TestBoardTables::init()
{
    // Each test gets a new, empty folder and therefore an empty database.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_tables = std::make_unique<BoardTables>();
    // The file name inside the folder is fixed, as the next check shows.
    m_tables->open(m_dir->path());
    QCOMPARE(m_tables->databaseFile(), m_dir->filePath("SLUDatabase.sqlite"));
}

void TestBoardTables::cleanup()
{
    // The store's connection is closed before the folder holding its file goes away, and the
    // inspect connection is removed so the next test adds it again.
    m_tables.reset();
    if (QSqlDatabase::contains("inspect"))
        QSqlDatabase::removeDatabase("inspect");
    m_dir.reset();
}

void TestBoardTables::createAll()
{
    // A script that fails throws out of the test, so later scripts do not run.
    for (const QString &script : scripts)
        m_tables->runCreationScript(sqlFolder + script);
}

// A second connection to the same file, to look at the tables from outside.
QSqlQuery TestBoardTables::inspect(const QString &statement)
{
    // The named connection is reused within a test; the file stays the same throughout a test, so
    // an already open connection still points at it.
    QSqlDatabase db = QSqlDatabase::contains("inspect") ? QSqlDatabase::database("inspect")
                                                        : QSqlDatabase::addDatabase("QSQLITE", "inspect");
    db.setDatabaseName(m_tables->databaseFile());
    // qFatal stops the whole run, since a QSqlQuery return value has no way to report a failed
    // check.
    if (!db.isOpen() && !db.open())
        qFatal("cannot open the database to inspect it");
    QSqlQuery query(db);
    if (!query.exec(statement))
        qFatal("inspection failed: %s", qPrintable(statement));
    return query;
}

// Expected rows come from columnInfo: for example, a Text column of size 30 named X expects "X
// VARCHAR(30)".
void TestBoardTables::scriptsDefineTheColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expected"); // name and declared type of each column

    QStringList record;
    for (int c = 0; c < Col::Count; ++c) {
        const ColumnInfo &info = columnInfo(Col::Column(c));
        // Maps each ColumnType to the declared SQL type the scripts must use.
        const QString type = info.type == ColumnType::Boolean ? "BOOLEAN"
            : info.type == ColumnType::Integer                ? "INTEGER"
            : info.type == ColumnType::Float                  ? "REAL"
                                                              : QString("VARCHAR(%1)").arg(info.size);
        record << QString("%1 %2").arg(info.name, type);
    }
    // The four board tables share the full record layout; TempResult has its own seven columns,
    // with RowNo last.
    for (const char *table : {"ScoreB", "S1", "S2", "S3"})
        QTest::newRow(table) << table << record;
    QTest::newRow("TempResult") << "TempResult"
                                << QStringList{"Place INTEGER", "Score REAL",       "StartOrder INTEGER",
                                               "Round INTEGER", "Name VARCHAR(50)", "TCode VARCHAR(9)",
                                               "RowNo INTEGER"};
}

void TestBoardTables::scriptsDefineTheColumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    createAll();

    QSqlQuery query = inspect(QString("PRAGMA table_info(\"%1\")").arg(table));
    QStringList actual;
    while (query.next())
        actual << query.value("name").toString() + ' ' + query.value("type").toString();
    QCOMPARE(actual, expected);
}

// A run that ended without shut-down leaves its tables: the scripts must replace them, empty.
void TestBoardTables::createAgainStartsEmpty()
{
    createAll();
    m_tables->writeScoreB(distinctRecord());
    // Fills S1 by copying ScoreB, so that every table holds something before the scripts run
    // again.
    m_tables->executeStatements({R"(INSERT INTO "S1" SELECT * FROM "ScoreB")"});
    m_tables->rebuildTempResult({listRow(1, 300.5, "Ida MORVANE")});

    createAll();
    // All five tables are empty again, and the TempResult cursor reads no rows either.
    for (auto table : {BoardTable::ScoreB, BoardTable::S1, BoardTable::S2, BoardTable::S3, BoardTable::TempResult})
        QCOMPARE(m_tables->recordCount(table), 0);
    QCOMPARE(m_tables->tempResult().count(), 0);
}

void TestBoardTables::emptyTextReadsAsEmptyValues()
{
    createAll();
    BoardRecord written;
    for (int c = 0; c < Col::Count; ++c)
        written.setValue(Col::Column(c), ColumnConversion::columnFromText(Col::Column(c), "", QLocale::c()));
    m_tables->writeScoreB(written);

    const auto read = m_tables->record(BoardTable::ScoreB);
    QVERIFY(read);
    for (int c = 0; c < Col::Count; ++c) {
        const auto column = Col::Column(c);
        // The column name is the failure message, so a failing case shows which column broke.
        QVERIFY2(read->isNull(column), columnInfo(column).name);
        QCOMPARE(read->text(column), QString(""));
        QCOMPARE(read->integer(column), 0);
        QCOMPARE(read->real(column), 0.0);
        QCOMPARE(read->boolean(column), false);
    }
}

void TestBoardTables::scoreBRoundTrip()
{
    createAll();
    // A table with no row yields no record.
    QVERIFY(!m_tables->record(BoardTable::ScoreB));

    BoardRecord first;
    first.setValue(Col::NewEvent, true);
    first.setValue(Col::ERound, 3);
    first.setValue(Col::Tariff, 3.4);
    // Quotes and SQL comment marks inside a value must come back unchanged, and the table must
    // still exist afterwards.
    first.setValue(Col::DiverA, QString("Zoë O'Brien\"; DROP TABLE \"ScoreB\" --"));
    first.setValue(Col::Position, QString("BXY")); // longer than its column: kept whole
    m_tables->writeScoreB(first);

    auto read = m_tables->record(BoardTable::ScoreB);
    QVERIFY(read);
    for (auto column : {Col::NewEvent, Col::ERound, Col::Tariff, Col::DiverA, Col::Position}) {
        // Type ids are compared too, so a boolean read back as an integer fails even where the
        // values compare equal.
        QCOMPARE(read->value(column).typeId(), first.value(column).typeId());
        QCOMPARE(read->value(column), first.value(column));
    }
    // A column that was never set reads as null.
    QVERIFY(read->isNull(Col::SBMode));

    // A second write edits the row: still one row, with the new values and the old ones cleared.
    BoardRecord second;
    second.setValue(Col::NewEvent, false);
    second.setValue(Col::SBMode, 2);
    m_tables->writeScoreB(second);
    // The second write replaces the single row rather than adding a second one.
    QCOMPARE(m_tables->recordCount(BoardTable::ScoreB), 1);
    read = m_tables->record(BoardTable::ScoreB);
    QCOMPARE(read->value(Col::NewEvent), QVariant(false));
    QCOMPARE(read->value(Col::SBMode), QVariant(2));
    // Columns set only in the first write read as null, so the whole row is replaced, not merged.
    QVERIFY(read->isNull(Col::ERound));
    QVERIFY(read->isNull(Col::DiverA));
}

void TestBoardTables::stationCopyMatchesScoreB()
{
    createAll();
    m_tables->writeScoreB(distinctRecord());
    // The second statement spans two lines, and the copy runs twice to show that the DELETE keeps
    // S1 at one row.
    const QStringList copy{R"(DELETE FROM "S1")", "INSERT INTO \"S1\"\nSELECT * FROM \"ScoreB\""};
    m_tables->executeStatements(copy);
    m_tables->executeStatements(copy);

    QCOMPARE(m_tables->recordCount(BoardTable::S1), 1);
    // distinctRecord is deterministic, so a fresh call gives the values that were written.
    QCOMPARE(m_tables->record(BoardTable::S1)->values(), distinctRecord().values());
}

void TestBoardTables::failingStatementsChangeNothing()
{
    createAll();
    m_tables->writeScoreB(distinctRecord());
    m_tables->executeStatements({R"(INSERT INTO "S1" SELECT * FROM "ScoreB")"});

    const QString error = errorOf([&] {
        // The DELETE succeeds and the INSERT fails; S1 still holding one row afterwards shows that
        // the whole list is undone together.
        m_tables->executeStatements({R"(DELETE FROM "S1")", R"(INSERT INTO "Nowhere" SELECT * FROM "ScoreB")"});
    });
    // The message holds both the failing statement and SQLite's own cause.
    QVERIFY2(error.contains(R"(INSERT INTO "Nowhere")") && error.contains("no such table"), qPrintable(error));
    QCOMPARE(m_tables->recordCount(BoardTable::S1), 1);
}

// The list pages show the rows in the order the recorder sent them, headings with no place included.
void TestBoardTables::tempResultKeepsInsertionOrder()
{
    createAll();
    // Rows are neither in place nor score order, and include a heading with null Place and Score
    // and a negative place.
    m_tables->rebuildTempResult(
        {listRow(3, 250.0, "Zed"), listRow({}, {}, "OR"), listRow(-1, 312.45, "Zoé Łukasz"), listRow(2, 0.0, "Mia")});
    // Set before the refresh: refresh keeps the position, while rebuild resets it to 0, as checked
    // further down.
    m_tables->tempResult().setPosition(2);

    m_tables->refreshTempResult();
    const ListCursor &cursor = m_tables->tempResult();
    QCOMPARE(cursor.position(), 2);
    QStringList names;
    for (const ListRow &row : cursor.rows())
        names << row.Name;
    QCOMPARE(names, QStringList({"Zed", "OR", "Zoé Łukasz", "Mia"}));
    QVERIFY(cursor.rows().at(1).Place.isNull());
    QVERIFY(cursor.rows().at(1).Score.isNull());
    QCOMPARE(cursor.rows().at(2).Place, QVariant(-1));
    QCOMPARE(cursor.rows().at(2).Score, QVariant(312.45));
    // A score of 0.0 is stored as a value, not as null.
    QVERIFY(!cursor.rows().at(3).Score.isNull());
    QCOMPARE(cursor.rows().at(3).TCode, QString("FRA"));
    QCOMPARE(cursor.rows().at(3).Round, 102);

    // Rebuilding replaces every row and moves the cursor back to the first one.
    m_tables->rebuildTempResult({listRow(1, 10.0, "Bea"), listRow(2, 9.0, "Al")});
    QCOMPARE(m_tables->tempResult().position(), 0);
    QCOMPARE(m_tables->tempResult().count(), 2);
    QCOMPARE(m_tables->tempResult().current().Name, QString("Bea"));
    QCOMPARE(m_tables->recordCount(BoardTable::TempResult), 2);
}

void TestBoardTables::dropAllLeavesNoBoardTables()
{
    createAll();
    m_tables->writeScoreB(distinctRecord());
    // Tables are dropped even while they still hold rows.
    m_tables->dropAll();

    // sqlite_master lists every table in the file; only the board tables have to be gone.
    QSqlQuery query = inspect("SELECT name FROM sqlite_master WHERE type = 'table'");
    QStringList left;
    while (query.next())
        left << query.value(0).toString();
    for (const QString &table : boardTables)
        QVERIFY2(!left.contains(table), qPrintable(table));

    // Dropping what is not there is an error for the operator, not a silent success.
    QVERIFY(errorOf([&] { m_tables->dropAll(); }).contains("no such table"));
}

void TestBoardTables::scriptsMayHoldCommentsAndStrings()
{
    const QString file = m_dir->filePath("Mixed.SQL");
    QFile script(file);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Semicolons inside a line comment, a block comment or a string literal must not split
    // statements, and a final statement without a semicolon must still run.
    script.write("-- first; still a comment\n"
                 "CREATE TABLE \"T\" (\"a\" TEXT); /* a block; comment */\n"
                 "INSERT INTO \"T\" VALUES ('x;y');\n"
                 "INSERT INTO \"T\" VALUES ('Zoë') -- the last statement needs no semicolon\n");
    script.close();

    m_tables->runCreationScript(file);
    QSqlQuery query = inspect("SELECT \"a\" FROM \"T\" ORDER BY rowid");
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    // Ordering by rowid gives insertion order, so both inserts ran, in sequence.
    QCOMPARE(values, QStringList({"x;y", "Zoë"}));
}

void TestBoardTables::tableCreateErrorsNameTheFile_data()
{
    // An empty text means the script file is never written.
    QTest::addColumn<QByteArray>("text"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    // The first statement succeeds before the second one fails, so "Half" shows whether a partial
    // run is undone.
    QTest::newRow("failing statement") << QByteArray("CREATE TABLE \"Half\" (\"a\");\nCREATE TABLE \"Bad\" (;\n");
    // The string literal is never closed.
    QTest::newRow("open string") << QByteArray("CREATE TABLE \"Half\" (\"a\");\nINSERT INTO \"Half\" VALUES ('x);\n");
}

void TestBoardTables::tableCreateErrorsNameTheFile()
{
    QFETCH(QByteArray, text);
    const QString file = m_dir->filePath("NewTabBroken.SQL");
    // In the "missing" case the file does not exist at all.
    if (!text.isEmpty()) {
        QFile script(file);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(text);
    }

    const QString error = errorOf([&] { m_tables->runCreationScript(file); });
    // The message must hold the full path of the script.
    QVERIFY2(error.contains(file), qPrintable(error));
    // A failing script leaves nothing half-created.
    QSqlQuery half = inspect("SELECT count(*) FROM sqlite_master WHERE name = 'Half'");
    // count(*) always returns one row.
    QVERIFY(half.next());
    QCOMPARE(half.value(0).toInt(), 0);
}

void TestBoardTables::openErrorNamesTheFile()
{
    // A second store pointed at a folder that does not exist.
    BoardTables other;
    const QString folder = m_dir->filePath("no such folder");
    const QString error = errorOf([&] { other.open(folder); });
    // The expected path is the folder plus the fixed database file name.
    QVERIFY2(error.contains(folder + "/SLUDatabase.sqlite"), qPrintable(error));
    QVERIFY(!other.isOpen());
    // Any call on a store that failed to open throws a "not open" error.
    QVERIFY(errorOf([&] { other.recordCount(BoardTable::ScoreB); }).contains("not open"));

    // The first instance keeps its own connection meanwhile.
    createAll();
    // The failure of the second instance leaves the first one's tables usable.
    QCOMPARE(m_tables->recordCount(BoardTable::ScoreB), 0);
}

// Root ignores file modes, so SQLite's own read-only switch stands in for a read-only data folder.
void TestBoardTables::readOnlyDatabaseGivesTheCauseOnOneLine()
{
    // query_only makes SQLite refuse every write on this connection, so the creation script fails.
    m_tables->executeStatements({"PRAGMA query_only = ON"});
    const QString error = errorOf([&] { m_tables->runCreationScript(sqlFolder + scripts[0]); });
    QVERIFY2(error.contains("attempt to write a readonly database"), qPrintable(error));
    QVERIFY2(error.contains(m_tables->databaseFile()), qPrintable(error));
    // The message stays on one line and short enough to show to the operator.
    QVERIFY2(!error.contains('\n') && error.size() < 300, qPrintable(error));
}

// Builds main without a GUI application; the moc include is needed because Q_OBJECT is declared in
// this .cpp file.
QTEST_GUILESS_MAIN(TestBoardTables)
#include "tst_boardtables.moc"
