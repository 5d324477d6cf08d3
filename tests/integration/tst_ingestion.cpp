/*
 * Drives Ingestion::load on real tables in a temporary folder, built from the SQL creation
 * scripts, with a fresh SharedState for each test function and data row. Each case writes an
 * update file, loads it and passes the outcome to PageSelection with a callback that records every
 * style position asked for. The checks then read the panel mode and board style, the DiverA of the
 * station tables S1 to S3, the TempResult list and its paging, and the scripts saved in the data
 * folder. Refused files must throw LumenError and leave every earlier value as it was.
 */
#include "base/Localisation.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "pages/PageSelection.h"
#include "store/BoardTables.h"
#include "store/Ingestion.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// LUMENBOARD_SOURCE_DIR is a compile definition, so the creation scripts are read from the SQL
// folder of the source tree.
const QString sqlFolder = QStringLiteral(LUMENBOARD_SOURCE_DIR "/SQL/");

// Result-list row fields: place, score, round code, name, start order, team code.
using ListFields = QStringList;

// The first line of an update file: columns given by name ("SBMode=1"), the rest left empty.
QString updateLine(const QStringList &columns, const QList<ListFields> &rows = {}, const QString &letter = "a",
                   const QString &host = "REC1", const QString &flag = "1")
{
    // Line layout: UPDATE, letter, host and flag, then Col::Count value fields in column order,
    // then six fields per result row, then a closing "|^"; for updateLine({"SBMode=1"}) only
    // SBMode's slot holds "1" and every other value is empty.
    QStringList fields{"UPDATE", letter, host, flag};
    QStringList values(Col::Count);
    for (const QString &column : columns) {
        const qsizetype equals = column.indexOf('=');
        // A name that columnIndex does not know stops the whole run at once with qFatal, so a
        // misspelt column cannot pass as an empty field.
        const int index = columnIndex(column.left(equals));
        if (index < 0)
            qFatal("no column %s", qPrintable(column));
        values[index] = column.mid(equals + 1);
    }
    fields += values;
    for (const ListFields &row : rows)
        fields += row;
    return fields.join('|') + "|^";
}

QString selectionsText(const QList<int> &positions)
{
    // Turns {1, 4} into "1,4"; two empty lists both give "", which QCOMPARE can compare.
    QStringList texts;
    for (int position : positions)
        texts.append(QString::number(position));
    return texts.join(u',');
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as the single line "missing"; a file ending in a newline
    // gives a last empty element, hence the "" closing the expected script lists.
    if (!file.open(QIODevice::ReadOnly))
        return {"missing"};
    return QString::fromUtf8(file.readAll()).split('\n');
}

} // namespace

class TestIngestion : public QObject
{
    Q_OBJECT

    // Error texts are translated; English is loaded as at start-up.
    Localisation m_localisation;

private slots:
    void init();
    void cleanup();

    void decisions_data();
    void decisions();
    void storedValues_data();
    void storedValues();
    void resultList();
    void resultListPaging();
    void noResultRowsKeepThePage();
    void encodings_data();
    void encodings();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void scriptsAreSavedBeforeTheyRun();

private:
    void load(const QString &line);
    void loadBytes(const QByteArray &bytes);
    void seedOldBoard();
    QString stationName(BoardTable table) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BoardTables> m_tables;
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<Ingestion> m_ingestion;
    // The main window's style choice: a change of position sets BoardStyle, its last entry is 2.
    int m_choice = 0;
    QList<int> m_selected;
};

void TestIngestion::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("Xfer"));
    m_tables = std::make_unique<BoardTables>();
    m_tables->open(m_dir->path());
    for (const char *script :
         {"NewTabScoreB.SQL", "NewTabS1.SQL", "NewTabS2.SQL", "NewTabS3.SQL", "NewTabTempResult.SQL"})
        m_tables->runCreationScript(sqlFolder + script);
    m_state = std::make_unique<SharedState>();
    // The data folder is given with a trailing '/', since the saved scripts are looked for as
    // dataFolder() + "debug.sql".
    m_state->setDataFolder(m_dir->path() + '/');
    m_state->setRegional(QLocale::c());
    m_choice = 0;
    m_selected.clear();
    // Ingestion is made last because it is given the state and the tables, and cleanup destroys it
    // first for the same reason.
    m_ingestion = std::make_unique<Ingestion>(*m_state, *m_tables);
}

void TestIngestion::cleanup()
{
    m_ingestion.reset();
    m_state.reset();
    m_tables.reset();
    m_dir.reset();
}

void TestIngestion::loadBytes(const QByteArray &bytes)
{
    // Writes the bytes exactly as given over the update file, loads it and hands the outcome to
    // PageSelection; a LumenError thrown by load() leaves loadBytes before follow(), so a refused
    // file records no style.
    QFile file(m_ingestion->updateFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    const UpdateOutcome outcome = m_ingestion->load();
    // The style choice as StyleChoice::switchTo works it: the style recorded, then the position selected.
    PageSelection(*m_state).follow(outcome, [this](BoardStyle style) {
        m_state->setBoardStyle(style);
        const int position = int(style);
        m_selected.append(position);
        const int clamped = qMin(position, 2);
        if (clamped != m_choice) {
            m_choice = clamped;
            m_state->setBoardStyle(BoardStyle(clamped));
        }
    });
}

void TestIngestion::load(const QString &line)
{
    // Update lines end in CRLF here; the "LF only" encoding row covers a bare newline.
    loadBytes(line.toUtf8() + "\r\n");
}

// S1 to S3 hold an older update, TempResult an older list shown from its second page.
void TestIngestion::seedOldBoard()
{
    // One "old" row per station table, six "old" result rows with the cursor on 2, page size 4
    // showing rows 3 to 6: the listKept rows of decisions expect exactly these numbers back.
    for (const char *table : {"S1", "S2", "S3"})
        m_tables->executeStatements({QString(R"(INSERT INTO "%1" ("DiverA") VALUES ('old'))").arg(table)});
    QVector<ListRow> rows(6);
    for (ListRow &row : rows)
        row.Name = "old";
    m_tables->rebuildTempResult(rows);
    m_tables->tempResult().setPosition(2);
    m_state->setListPageSize(4);
    m_state->setListPaging(3, 6);
}

// "old", "new" or "" (empty table).
QString TestIngestion::stationName(BoardTable table) const
{
    const auto record = m_tables->record(table);
    // record() gives nothing for an empty table, and that reads as an empty name.
    return record ? record->text(Col::DiverA) : QString();
}

void TestIngestion::decisions_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("selectedHost");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("expectedMode");
    QTest::addColumn<int>("expectedStyle");
    QTest::addColumn<QList<int>>("expectedSelections");
    QTest::addColumn<QStringList>("expectedStations"); // DiverA of S1, S2, S3
    // listKept true expects the seeded list and paging untouched; false expects TempResult rebuilt
    // from the one "new" result row the test adds.
    QTest::addColumn<bool>("listKept");

    const QStringList oldStations{"old", "old", "old"};
    QTest::newRow("SBMode empty is the result list")
        << QStringList{"Station=-1"} << "a"
        << "REC1"
        << "1"
        << "REC1" << 0 << 2 << 0 << QList<int>{} << QStringList{"new", "old", "old"} << false;
    QTest::newRow("followed host goes to S1 only")
        << QStringList{"SBMode=3", "Station=-1"} << "b"
        << "REC1"
        << "1"
        << "REC1" << 0 << 3 << 0 << QList<int>{} << QStringList{"new", "old", "old"} << false;
    QTest::newRow("station 2: no copy, no clearing") << QStringList{"SBMode=3", "Station=2", "NewEvent=True"} << "a"
                                                     << "REC1"
                                                     << "1"
                                                     << "" << 0 << 3 << 0 << QList<int>{} << oldStations << false;
    QTest::newRow("station 3 goes to S3")
        << QStringList{"SBMode=3", "Station=3"} << "a"
        << "REC1"
        << "1"
        << "" << 0 << 3 << 0 << QList<int>{} << QStringList{"old", "old", "new"} << false;
    // In these rows an unfollowed host's letter "b" update lands in S2; with NewEvent and SBMode 2
    // the clearing empties S1 and S3 as well.
    QTest::newRow("new event on the result list clears all, then copies")
        << QStringList{"SBMode=2", "Station=-1", "NewEvent=T"} << "b"
        << "REC2"
        << "1"
        << "REC1" << 0 << 2 << 0 << QList<int>{} << QStringList{"", "new", ""} << false;
    // An empty "SBMode" shows the result list, but reads as 0 for the clearing.
    QTest::newRow("new event with SBMode empty clears its station only")
        << QStringList{"Station=-1", "NewEvent=T"} << "b"
        << "REC2"
        << "1"
        << "REC1" << 0 << 2 << 0 << QList<int>{} << QStringList{"old", "new", "old"} << false;
    QTest::newRow("circuit dive keeps the list")
        << QStringList{"SBMode=1", "Station=0"} << "a"
        << "REC1"
        << "1"
        << "" << 1 << 1 << 1 << QList<int>{} << QStringList{"new", "old", "old"} << true;
    // With SBMode 1 and no Station the callback receives 1 and the list is kept; the next row,
    // with Station -1, sends 0 instead and replaces the list.
    QTest::newRow("empty station turns one event into a circuit")
        << QStringList{"SBMode=1"} << "a"
        << "REC1"
        << "1"
        << "" << 0 << 1 << 1 << QList<int>{1} << QStringList{"new", "old", "old"} << true;
    QTest::newRow("ordinary dive turns a circuit back")
        << QStringList{"SBMode=1", "Station=-1"} << "a"
        << "REC1"
        << "1"
        << "" << 1 << 1 << 0 << QList<int>{0} << QStringList{"new", "old", "old"} << false;
    QTest::newRow("second event of an unfollowed pair: dual events")
        << QStringList{"SBMode=3", "Station=-1"} << "b"
        << "REC2"
        << "1"
        << "" << 0 << 3 << 2 << QList<int>{4} << QStringList{"old", "new", "old"} << false;
    QTest::newRow("dual events entered by an update stay")
        << QStringList{"SBMode=3", "Station=-1"} << "b"
        << "REC2"
        << "1"
        << "" << 4 << 3 << 4 << QList<int>{} << QStringList{"old", "new", "old"} << false;
    QTest::newRow("update for every board ends dual events")
        << QStringList{"SBMode=3", "Station=-1"} << "b"
        << "REC2"
        << "0"
        << "REC1" << 4 << 3 << 0 << QList<int>{0} << QStringList{"new", "old", "old"} << false;
    // rec1 is not REC1 here, so the update is handled as from an unfollowed host and goes to S2.
    QTest::newRow("host comparison counts case")
        << QStringList{"SBMode=3", "Station=-1"} << "b"
        << "rec1"
        << "1"
        << "REC1" << 0 << 3 << 0 << QList<int>{} << QStringList{"old", "new", "old"} << false;
}

void TestIngestion::decisions()
{
    QFETCH(QStringList, columns);
    QFETCH(QString, letter);
    QFETCH(QString, host);
    QFETCH(QString, flag);
    QFETCH(QString, selectedHost);
    QFETCH(int, style);
    QFETCH(QStringList, expectedStations);
    QFETCH(bool, listKept);
    seedOldBoard();
    m_state->setSelectedHost(selectedHost);
    m_state->setBoardStyle(BoardStyle(style));
    // m_choice is set to the position the starting style would show, so the callback re-sets
    // BoardStyle only when the clamped position changes from it.
    m_choice = qMin(style, 2);

    // Every row adds DiverA=new and one result row named "new", so the tables show where the
    // update went and whether the list was replaced.
    load(updateLine(columns + QStringList{"DiverA=new"}, {{"1", "9.5", "5", "new", "1", "FRA"}}, letter, host, flag));

    QTEST(int(m_state->panelMode()), "expectedMode");
    QTEST(int(m_state->boardStyle()), "expectedStyle");
    // Qt 6.4 compares two empty QList<int> by memcmp with null pointers, which UBSan rejects: compare texts.
    QFETCH(QList<int>, expectedSelections);
    QCOMPARE(selectionsText(m_selected), selectionsText(expectedSelections));
    const QStringList stations{stationName(BoardTable::S1), stationName(BoardTable::S2), stationName(BoardTable::S3)};
    QCOMPARE(stations, expectedStations);
    const ListCursor &list = m_tables->tempResult();
    if (listKept) {
        QCOMPARE(list.count(), 6);
        QCOMPARE(list.position(), 2);
        QCOMPARE(m_state->pageFirst(), 3);
        QCOMPARE(m_state->pageLast(), 6);
    } else {
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.rows().at(0).Name, QString("new"));
    }
}

void TestIngestion::storedValues_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QLocale>("regional");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("expected");

    const QLocale c = QLocale::c();
    // A leading P is dropped from the place, and a bare "P" stores null.
    QTest::newRow("place P3") << QStringList{"Place=P3"} << c << "Place" << QVariant("3");
    QTest::newRow("place 3") << QStringList{"Place=3"} << c << "Place" << QVariant("3");
    QTest::newRow("place P") << QStringList{"Place=P"} << c << "Place" << QVariant();
    // 3.4 reads as 3.4 under French and German regional settings, whose decimal sign is a comma,
    // so the file's decimals do not follow the regional setting.
    QTest::newRow("tariff, French") << QStringList{"Tariff=3.4"} << QLocale(QLocale::French) << "Tariff"
                                    << QVariant(3.4);
    QTest::newRow("tariff, German") << QStringList{"Tariff=3.4"} << QLocale(QLocale::German) << "Tariff"
                                    << QVariant(3.4);
    QTest::newRow("points, C") << QStringList{"Points=61.25"} << c << "Points" << QVariant(61.25);
    // Accents are stripped from the diver, message and first-name columns, while SurnameA and
    // TeamA keep theirs.
    QTest::newRow("diver stripped") << QStringList{"DiverA=Zoé Ødegård"} << c << "DiverA" << QVariant("Zoe Odegard");
    QTest::newRow("message stripped") << QStringList{"M8=Médailles"} << c << "M8" << QVariant("Medailles");
    QTest::newRow("first name stripped") << QStringList{"FirstNameB=Łucja"} << c << "FirstNameB" << QVariant("Lucja");
    QTest::newRow("name kept whole") << QStringList{"SurnameA=Straßé"} << c << "SurnameA" << QVariant("Straßé");
    QTest::newRow("team not stripped") << QStringList{"TeamA=Genève"} << c << "TeamA" << QVariant("Genève");
}

void TestIngestion::storedValues()
{
    QFETCH(QStringList, columns);
    QFETCH(QLocale, regional);
    QFETCH(QString, column);
    QFETCH(QVariant, expected);
    m_state->setRegional(regional);

    load(updateLine(columns));

    const auto record = m_tables->record(BoardTable::ScoreB);
    QVERIFY(record);
    QCOMPARE(record->value(Col::Column(columnIndex(column))), expected);
}

void TestIngestion::resultList()
{
    // The count starts at 2 so that the update's "Stations=3" is seen to replace it.
    m_state->setStationCount(2);
    load(updateLine({"SBMode=2", "Stations=3", "Synch=True", "TeamEvent=1"},
                    {{"", "", "5", "Zoé MORVANE", "4", "FRA"},
                     {"-2", "301.25", "5", "Ida\u00A0Lüthi", "2", "SUI"},
                     {"3", "9"}})); // an incomplete last group is left out

    QCOMPARE(m_state->panelMode(), Panel::ResultList);
    QCOMPARE(m_state->stationCount(), 3);
    QCOMPARE(m_state->synchEvent(), true);
    QCOMPARE(m_state->currentTeamEvent(), 1);
    const QVector<ListRow> &rows = m_tables->tempResult().rows();
    QCOMPARE(rows.size(), 2);
    // Empty place and score store null, a place of -2 is kept as it is, and the no-break space in
    // the second name survives stripping while ü becomes u.
    QVERIFY(rows[0].Place.isNull());
    QVERIFY(rows[0].Score.isNull());
    QCOMPARE(rows[0].Name, QString("Zoe MORVANE"));
    QCOMPARE(rows[0].StartOrder, 4);
    QCOMPARE(rows[1].Place, QVariant(-2));
    QCOMPARE(rows[1].Score, QVariant(301.25));
    QCOMPARE(rows[1].Round, 5);
    QCOMPARE(rows[1].Name, QString("Ida\u00A0Luthi"));
    QCOMPARE(rows[1].TCode, QString("SUI"));

    // A "Stations" text that is no positive number leaves the count.
    load(updateLine({"SBMode=2", "Stations=x"}));
    QCOMPARE(m_state->stationCount(), 3);
    load(updateLine({"SBMode=2", "Stations=0"}));
    QCOMPARE(m_state->stationCount(), 3);
}

void TestIngestion::resultListPaging()
{
    // The page starts at rows 1 to 4; after six rows arrive it shows the last four, 3 to 6, and
    // the cursor at position 2 reads "Diver 3", the first row of that page.
    m_state->setListPageSize(4);
    m_state->setListPaging(1, 4);
    QList<ListFields> rows;
    for (int i = 1; i <= 6; ++i)
        rows.append({QString::number(i), "300", "102", QString("Diver %1").arg(i), QString::number(i), "FRA"});

    load(updateLine({"SBMode=2"}, rows));

    QCOMPARE(m_state->pageFirst(), 3);
    QCOMPARE(m_state->pageLast(), 6);
    QCOMPARE(m_tables->tempResult().position(), 2);
    QCOMPARE(m_tables->tempResult().current().Name, QString("Diver 3"));
}

void TestIngestion::noResultRowsKeepThePage()
{
    seedOldBoard();
    // A result-list update without rows empties the list in the cursor and in the table but leaves
    // the seeded page 3 to 6.
    load(updateLine({"SBMode=2"}));
    QCOMPARE(m_tables->tempResult().count(), 0);
    QCOMPARE(m_tables->recordCount(BoardTable::TempResult), 0);
    QCOMPARE(m_state->pageFirst(), 3);
    QCOMPARE(m_state->pageLast(), 6);
}

void TestIngestion::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The same first line in each encoding must store its name with the accents stripped; text
    // after the line break follows it in every row.
    const QString line = updateLine({"DiverA=Zoé Šime"});
    const QString second = "\r\nsecond line that is not read";
    QStringEncoder utf16le(QStringConverter::Utf16LE);
    QStringEncoder utf16be(QStringConverter::Utf16BE);
    QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBF" + (line + second).toUtf8();
    QTest::newRow("UTF-8 without BOM") << (line + second).toUtf8();
    QTest::newRow("UTF-16LE") << "\xFF\xFE" + QByteArray(utf16le(line + second));
    QTest::newRow("UTF-16BE") << "\xFE\xFF" + QByteArray(utf16be(line + second));
    // toLatin1 writes '?' for Š, the only '?' in the text, and the replace puts the Windows-1252
    // byte in its place.
    QByteArray cp1252 = (line + second).toLatin1();
    cp1252.replace('?', '\x8A'); // Š is 0x8A in Windows-1252, outside Latin-1
    QTest::newRow("Windows-1252") << cp1252;
    QTest::newRow("LF only") << (line + "\nnext").toUtf8();
}

void TestIngestion::encodings()
{
    QFETCH(QByteArray, bytes);
    loadBytes(bytes);
    const auto record = m_tables->record(BoardTable::ScoreB);
    QVERIFY(record);
    QCOMPARE(record->text(Col::DiverA), QString("Zoe Sime"));
}

void TestIngestion::refusalsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("errorNames");

    // Each errorNames entry must occur in the LumenError text; the 60-field line is sixty "1"
    // fields and an end mark.
    QStringList sixty(60, "1");
    QTest::newRow("empty file") << QByteArray() << QStringList{"empty"};
    // chopped(2) removes the closing "|^", leaving a line with no end mark.
    QTest::newRow("no end mark") << updateLine({"SBMode=1"}).chopped(2).toUtf8() << QStringList{"|^"};
    QTest::newRow("60 fields") << (sixty.join('|') + "|^").toUtf8() << QStringList{"60 fields"};
    QTest::newRow("tariff not a number") << updateLine({"SBMode=1", "DiverA=bad", "Tariff=x.y"}).toUtf8()
                                         << QStringList{"Tariff", "x.y"};
    QTest::newRow("boolean not a boolean")
        << updateLine({"SBMode=1", "DiverA=bad", "Synch=yes"}).toUtf8() << QStringList{"Synch", "yes"};
    QTest::newRow("place in the list not an integer")
        << updateLine({"SBMode=2", "DiverA=bad", "Station=-1"},
                      {{"1", "300", "1", "A", "1", "FRA"}, {"x", "300", "1", "B", "2", "FRA"}})
               .toUtf8()
        << QStringList{"result row 2", "Place", "x"};
    QTest::newRow("score in the list not a number")
        << updateLine({"SBMode=2", "DiverA=bad"}, {{"1", "3,5", "1", "A", "1", "FRA"}}).toUtf8()
        << QStringList{"result row 1", "Score", "3,5"};
    QTest::newRow("round code missing")
        << updateLine({"SBMode=2", "DiverA=bad"}, {{"1", "300", "", "A", "1", "FRA"}}).toUtf8()
        << QStringList{"result row 1", "Round"};
}

void TestIngestion::refusalsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, errorNames);
    // A good update first sets the values the refused file must leave: DiverA "good", Tariff 2.0,
    // S1, the result list and its two rows, with the cursor then moved to 1.
    load(updateLine({"SBMode=2", "DiverA=good", "Station=-1", "Tariff=2.0"},
                    {{"1", "300", "5", "good", "1", "FRA"}, {"2", "290", "5", "good", "2", "FRA"}}, "a", "REC1", "1"));
    m_tables->tempResult().setPosition(1);

    QString error;
    try {
        // If no exception is thrown, error stays empty and every contains check below fails.
        loadBytes(bytes);
    } catch (const LumenError &e) {
        error = e.text();
    }
    for (const QString &name : errorNames)
        QVERIFY2(error.contains(name), qPrintable(error));

    const auto record = m_tables->record(BoardTable::ScoreB);
    QVERIFY(record);
    QCOMPARE(record->text(Col::DiverA), QString("good"));
    QCOMPARE(record->real(Col::Tariff), 2.0);
    QCOMPARE(m_tables->recordCount(BoardTable::ScoreB), 1);
    QCOMPARE(stationName(BoardTable::S1), QString("good"));
    QCOMPARE(m_state->panelMode(), Panel::ResultList);
    QCOMPARE(m_tables->tempResult().count(), 2);
    QCOMPARE(m_tables->tempResult().position(), 1);
    // m_selected is still empty after both loads: the good update asked for no style and the
    // refused one never reached follow().
    QVERIFY(m_selected.isEmpty());
}

void TestIngestion::scriptsAreSavedBeforeTheyRun()
{
    // NewEvent with Station 1 saves a clearing script for all three station tables in debug.sql
    // and a copy from ScoreB into S2 in debug1.sql; the INSERT spans two lines of the file.
    load(updateLine({"SBMode=2", "NewEvent=True", "Station=1"}));
    QCOMPARE(readLines(m_state->dataFolder() + "debug.sql"),
             (QStringList{"SCRIPT ()", "BEGIN", R"(EXECUTE IMMEDIATE 'DELETE FROM "S1"';)",
                          R"(EXECUTE IMMEDIATE 'DELETE FROM "S2"';)", R"(EXECUTE IMMEDIATE 'DELETE FROM "S3"';)", "END",
                          ""}));
    QCOMPARE(readLines(m_state->dataFolder() + "debug1.sql"),
             (QStringList{"SCRIPT ()", "BEGIN", R"(EXECUTE IMMEDIATE 'DELETE FROM "S2"';)",
                          R"(EXECUTE IMMEDIATE 'INSERT INTO "S2")", R"(SELECT * FROM "ScoreB"';)", "END", ""}));

    // No station copy: the copy script is saved with no statements; no new event leaves debug.sql as it was.
    load(updateLine({"SBMode=3", "Station=2"}));
    QCOMPARE(readLines(m_state->dataFolder() + "debug1.sql"), (QStringList{"SCRIPT ()", "BEGIN", "END", ""}));
    QCOMPARE(readLines(m_state->dataFolder() + "debug.sql").size(), 7);

    // A script that fails still leaves its text in the data folder.
    m_tables->executeStatements({R"(DROP TABLE "S3")"});
    QVERIFY_THROWS_EXCEPTION(LumenError, load(updateLine({"SBMode=3", "Station=3"})));
    // Index 2 is the first statement after "SCRIPT ()" and "BEGIN".
    QCOMPARE(readLines(m_state->dataFolder() + "debug1.sql").at(2),
             QString(R"(EXECUTE IMMEDIATE 'DELETE FROM "S3"';)"));
}

QTEST_GUILESS_MAIN(TestIngestion)
#include "tst_ingestion.moc"
