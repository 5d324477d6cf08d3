/*
 * Tests the five list page composers. Each composer takes an optional ScoreB record, a ListCursor
 * over the list rows and the page settings, and returns a ListPage holding the string file rows,
 * the queue comment and the page size. In the data-driven cases, check() runs one ListCase through
 * one composer and compares the rows, the comment, the page size and where the cursor stops.
 * withoutScoreB covers a missing ScoreB record, pagingThenRecomposing joins ListPaging to repeated
 * composing, and boardsPublishAndPreview goes through Boards, the SQL tables, SharedState and the
 * OutputQueue.
 */
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"
#include "pages/Boards.h"
#include "pages/JudgeListPage.h"
#include "pages/MedalsPage.h"
#include "pages/RankingPage.h"
#include "pages/StartListPage.h"
#include "pages/TeamPointsPage.h"
#include "sign/Packet.h"
#include "store/BoardTables.h"
#include "store/ListPaging.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using Composer = ListPage (*)(const std::optional<BoardRecord> &, ListCursor &, const PageSettings &);

// The inputs of one list page: settings, ScoreB's two list fields and TempResult with its cursor.
struct ListCase
{
    PageSettings settings;
    QVector<ListRow> rows;
    QString title = QStringLiteral("Women 3m");
    bool doNotRank = false;
    // Index of the first row the composer reads; composing moves the cursor past the rows placed
    // on the page.
    int position = 0;
};

} // namespace

// Registered so that QFETCH and the test data columns can carry these types.
Q_DECLARE_METATYPE(ListCase)
Q_DECLARE_METATYPE(Composer)

class TestListPages : public QObject
{
    Q_OBJECT

private slots:
    void ranking_data();
    void ranking();
    void startList_data();
    void startList();
    void judgeList_data();
    void judgeList();
    void teamPoints_data();
    void teamPoints();
    void medals_data();
    void medals();
    void medalHeadings_data();
    void medalHeadings();
    void withoutScoreB_data();
    void withoutScoreB();
    void pagingThenRecomposing();
    void boardsPublishAndPreview();

private:
    static void addColumns();
    static void check(Composer compose, const QString &comment);
};

namespace {

// A name given as surname, no-break space, first name comes out abbreviated the same way as the
// first-name-first form, as "I.MORVANE".
const QString nbsp(QChar(0x00A0));

// Defaults are 12 characters, font "5", not synchro and no team event. Font "5" upper-cases names
// and titles, and font "7" keeps their case.
PageSettings with(int characters = 12, const QString &font = QStringLiteral("5"), bool synchro = false,
                  int teamEvent = 0)
{
    PageSettings s;
    s.DisplayCharacters = characters;
    s.DisplayFont = font;
    s.SynchEvent = synchro;
    s.CurrentTeamEvent = teamEvent;
    return s;
}

// Place and score are variants so that an empty one means none: no place gives a bare "-", and no
// score prints as 0.00.
ListRow entry(const QVariant &place, const QVariant &score, const QString &name, const QString &code = {},
              int start = 0)
{
    ListRow row;
    row.Place = place;
    row.Score = score;
    row.Name = name;
    row.TCode = code;
    row.StartOrder = start;
    return row;
}

ListRow starter(int start, const QString &name, const QString &code = {})
{
    return entry({}, {}, name, code, start);
}

ListRow official(const QString &code, const QString &name)
{
    return entry({}, {}, name, code);
}

ListRow named(const QString &name)
{
    return entry({}, {}, name);
}

// Six ranked divers, "Ann ONE" in place 1 to "Fay SIX" in place 6.
QVector<ListRow> sixDivers()
{
    const QStringList names{"Ann ONE", "Bea TWO", "Cas THREE", "Dee FOUR", "Eve FIVE", "Fay SIX"};
    QVector<ListRow> rows;
    for (int i = 0; i < names.size(); ++i)
        rows.append(entry(i + 1, 300.0 - i * 10, names.at(i)));
    return rows;
}

QStringList empties(int count)
{
    return QStringList(count, QString());
}

// Always yields a record; withoutScoreB passes std::nullopt instead.
std::optional<BoardRecord> scoreB(const ListCase &input)
{
    BoardRecord record;
    record.setValue(Col::ShortTitle, input.title);
    record.setValue(Col::DoNotRank, input.doNotRank);
    return record;
}

} // namespace

void TestListPages::addColumns()
{
    QTest::addColumn<ListCase>("input");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("positionAfter");
}

// The cursor is loaded with the rows before its position is set, so the position indexes the
// case's own rows.
void TestListPages::check(Composer compose, const QString &comment)
{
    QFETCH(ListCase, input);
    QFETCH(QStringList, expected);
    QFETCH(int, pageSize);
    QFETCH(int, positionAfter);

    ListCursor cursor;
    cursor.reset(input.rows);
    cursor.setPosition(input.position);
    const ListPage result = compose(scoreB(input), cursor, input.settings);
    QVERIFY(result.page);
    QCOMPARE(result.page->rows, expected);
    QCOMPARE(result.page->comment, comment);
    QCOMPARE(result.ListPageSize, std::optional<int>(pageSize));
    QCOMPARE(cursor.position(), positionAfter);
}

void TestListPages::ranking_data()
{
    addColumns();
    const QStringList titles{"RESULTATS", "WOMEN 3M"};

    // Each entry takes a name row one character wider than the display and a score row as wide as
    // the display, right-aligned with two decimals. A negative place prints its value with "+" in
    // place of "-". With a page size of 4, the fifth entry is left for the next page.
    QTest::newRow("places and scores") << ListCase{with(),
                                                   {entry(1, 301.5, "Ida MORVANE"), entry(2, 290.25, "Paul KELBRANDT"),
                                                    entry(-2, 290.25, "Eva Lund"), entry(4, {}, "Ana Sol"),
                                                    entry(5, 280.0, "Kim RO")}}
                                       << titles + QStringList{"1-I.MORVANE  ", "      301.50",  "2-P.KELBRAND ",
                                                               "      290.25",  "2+E.LUND     ", "      290.25",
                                                               "4-A.SOL      ", "        0.00"}
                                       << 4 << 4;
    // A two-digit place takes one more character, so the name is cut one letter shorter; the rows
    // after the list ends are empty, up to ten rows.
    QTest::newRow("place 10 cuts the surname, then the list runs out")
        << ListCase{with(), {entry(10, 5.0, "Paul KELBRANDT")}}
        << titles + QStringList{"10-P.KELBRAN ", "        5.00"} + empties(6) << 4 << 1;
    QTest::newRow("no-break space form, no place")
        << ListCase{with(), {entry({}, {}, "MORVANE" + nbsp + "Ida")}}
        << titles + QStringList{"-I.MORVANE   ", "        0.00"} + empties(6) << 4 << 1;
    // Do not rank drops the place and its dash.
    QTest::newRow("do not rank") << ListCase{with(), {entry(1, 301.5, "Ida MORVANE")}, "Women 3m", true}
                                 << titles + QStringList{"I.MORVANE    ", "      301.50"} + empties(6) << 4 << 1;
    QTest::newRow("font 7 keeps the case")
        << ListCase{with(12, "7"), {entry(1, 301.5, "Ida Morvane")}}
        << QStringList{"RESULTATS", "Women 3m", "1-I.Morvane  ", "      301.50"} + empties(6) << 4 << 1;
    // Team event 1 keeps the full name instead of an initial and cuts it to fit.
    QTest::newRow("team names are not abbreviated")
        << ListCase{with(12, "5", false, 1), {entry(3, 512.4, "Team Sweden North")}}
        << titles + QStringList{"3-TEAM SWEDE ", "      512.40"} + empties(6) << 4 << 1;
    // The title is cut to the 16-character display, and the name row is 17 characters wide.
    QTest::newRow("title cut, wider display")
        << ListCase{with(16), {entry(1, 301.5, "Ida MORVANE")}, "Women 3m Springboard Final"}
        << QStringList{"RESULTATS", "WOMEN 3M SPRINGB", "1-I.MORVANE      ", "          301.50"} + empties(6) << 4 << 1;
    // Synchro shows the place even when the event is not ranked.
    QTest::newRow("synchro pairs") << ListCase{with(12, "5", true),
                                               {entry(1, 305.1, "Ida MORVANE + Eva LUND"),
                                                entry(-2, 290.0, "Ana SOL + Kim RO")},
                                               "Women 3m",
                                               true}
                                   << QStringList{"WOMEN 3M",      "1-IDA MORVAN ", "  EVA LUND   ", "      305.10",
                                                  "2+ANA SOL    ", "  KIM RO     ", "      290.00"}
            + empties(3) << 3 << 2;
    QTest::newRow("synchro name without a pair")
        << ListCase{with(12, "5", true), {entry(4, 1.0, "Ida MORVANE")}}
        << QStringList{"WOMEN 3M", "4-           ", "  DA MORVANE ", "        1.00"} + empties(6) << 3 << 1;
    // Starting at position 2 shows the third to sixth divers and leaves the cursor at the end of
    // the list, 6.
    QTest::newRow("after the first page of six: entries 3 to 6")
        << ListCase{with(), sixDivers(), "Women 3m", false, 2}
        << titles + QStringList{"3-C.THREE    ", "      280.00", "4-D.FOUR     ", "      270.00",
                                "5-E.FIVE     ", "      260.00", "6-F.SIX      ", "      250.00"}
        << 4 << 6;
}

void TestListPages::ranking()
{
    check(&RankingPage::compose, QStringLiteral("## Write ranking to string files A-J .."));
}

void TestListPages::startList_data()
{
    addColumns();

    // A start list entry is a start-order row and a team code row. The code is upper-cased, cut to
    // four characters and set after five spaces, so "usk1x" gives "     USK1   ".
    QTest::newRow("individual")
        << ListCase{with(), {starter(7, "Ida MORVANE", "usk1x"), starter(12, "MORVANE" + nbsp + "Ida", "Fra")}}
        << QStringList{"ENGAGES", "WOMEN 3M", "7-I.MORVANE ", "     USK1   ", "12-I.MORVANE", "     FRA    "}
            + empties(4)
        << 4 << 2;
    // Team codes are raised to capitals even where font 7 keeps the names as given.
    QTest::newRow("team codes are capitals with font 7")
        << ListCase{with(12, "7"), {starter(3, "Ida Morvane", "usk")}}
        << QStringList{"Engages", "Women 3m", "3-I.Morvane ", "     USK    "} + empties(6) << 4 << 1;
    // Team event 2 lists each full team name on one row, upper-cased even with font 7, eight to a
    // page.
    QTest::newRow("five teams") << ListCase{with(12, "7", false, 2),
                                            {starter(1, "Sweden"), starter(2, QStringLiteral("Cité Nord")),
                                             starter(3, "Norway National"), starter(4, "Fra"), starter(10, "Denmark")}}
                                << QStringList{"Engages",       "Women 3m",
                                               "1-SWEDEN     ", QStringLiteral("2-CITé NORD  "),
                                               "3-NORWAY NAT ", "4-FRA        ",
                                               "10-DENMARK   "}
            + empties(3) << 8 << 5;
    QTest::newRow("synchro pair") << ListCase{with(12, "5", true), {starter(4, "Ida MORVANE + Eva LUND")}}
                                  << QStringList{"ENGAGES", "WOMEN 3M", "4-IDA MORVAN", "  EVA LUND  "} + empties(6)
                                  << 4 << 1;
    // In a synchro team event eight pairs fit on a page, so 14 empty rows follow the single pair.
    QTest::newRow("synchro team event: eight pairs")
        << ListCase{with(12, "5", true, 1), {starter(4, "Ida MORVANE + Eva LUND")}}
        << QStringList{"ENGAGES", "WOMEN 3M", "4-IDA MORVAN", "  EVA LUND  "} + empties(14) << 8 << 1;
}

void TestListPages::startList()
{
    check(&StartListPage::compose, QStringLiteral("## Write start list to string files A-J .."));
}

void TestListPages::judgeList_data()
{
    addColumns();

    // Roles map as the rows show: "Ref:" and "Ast:" to JA, "Arm:" to BR, and a judge number keeps
    // its number without the colon. An official with no code gets a bare "-" followed by the full
    // name, not abbreviated.
    QTest::newRow("roles and codes")
        << ListCase{with(),
                    {official("Ref:", "Ida MORVANE"), official("Ast:", "Paul KELBRANDT"), official("Arm:", "Eva LUND"),
                     official("", "Paul KELBRANDTSSON"), official("J1:", "Ana SOL"), official("J10:", "Kim ROSENBERG"),
                     official("J2:", "SOL" + nbsp + "Ana")}}
        << QStringList{"JUGES",        "WOMEN 3M",     "JA-I.MORVANE",  "JA-P.KELBRAN", "BR-E.LUND   ",
                       "-PAUL KELBRA", "J1-A.SOL    ", "J10-K.ROSENBE", "J2-A.SOL    ", ""}
        << 8 << 7;
    // Starting at position 1 skips the first official.
    QTest::newRow("font 7, a page further on")
        << ListCase{with(12, "7"), {official("J1:", "Ana Sol"), official("J3:", "Ida Morvane")}, "Women 3m", false, 1}
        << QStringList{"Juges", "Women 3m", "J3-I.Morvane"} + empties(7) << 8 << 2;
}

void TestListPages::judgeList()
{
    check(&JudgeListPage::compose, QStringLiteral("## Write judge list to string files A-J .."));
}

void TestListPages::teamPoints_data()
{
    addColumns();

    // A row is the place, the whole points and the team code cut to four characters, so 187.9
    // shows as 187, 1234.99 as 1234 and -3.7 as -3. A negative place keeps its minus sign here,
    // and an empty place with no points gives "    0       ".
    QTest::newRow("teams") << ListCase{with(),
                                       {entry(2, 187.9, "", "ABCDE"), entry(-2, 187.9, "", "FR"),
                                        entry(10, 1234.99, "", "usk"), entry(4, -3.7, "", "NOR"), entry({}, {}, "")}}
                           << QStringList{"POINTS",       "D'EQUIPE",     "2  187  ABCD", "-2  187   FR",
                                          "10 1234  usk", "4   -3   NOR", "    0       "}
            + empties(3) << 8
                           << 5;
    QTest::newRow("wider display, font 7")
        << ListCase{with(16, "7"), {entry(1, 50.5, "", "USK")}}
        << QStringList{"POINTS", "D'EQUIPE", "1   50       USK"} + empties(7) << 8 << 1;
}

void TestListPages::teamPoints()
{
    check(&TeamPointsPage::compose, QStringLiteral("## Write team points to string files A-J .."));
}

void TestListPages::medals_data()
{
    addColumns();

    // The title is cut to twelve characters, and medal names become the headings OR, ARGENT and
    // BRONZE. Each medallist loses the " - USK" team part and is abbreviated. With a page size of
    // 8, the ninth name is left for the next page.
    QTest::newRow("individual medallists")
        << ListCase{with(),
                    {named("Gold Medal"), named("Ida MORVANE - USK"), named(" "),
                     named(QStringLiteral("Médaille d'argent")), named("MORVANE" + nbsp + "Ida - USK"), named(""),
                     named("Bronze Medal"), named("Eva Goldberg - USK"), named("Ana SOL - USK")},
                    "Women 3m Springboard, Final"}
        << QStringList{"WOMEN 3M SPR", "", "OR", "I.MORVANE", " ", "ARGENT", "I.MORVANE", " ", "BRONZE", "OR"} << 8
        << 8;
    // The title is cut at its comma, so "Women 3m, Final" becomes "Women 3m", and the page stops
    // where the list does, with no empty rows added.
    QTest::newRow("font 7: names keep their case, the page ends with the list")
        << ListCase{with(12, "7"),
                    {named("Gold Medal"), named("Ida Morvane - USK"), named("Ida Morvane")},
                    "Women 3m, Final"}
        << QStringList{"Women 3m", "", "OR", "I.Morvane", "I."} << 8 << 3;
    // Synchro pairs split at " + " over two rows; six names make a page here.
    QTest::newRow("synchro pairs")
        << ListCase{with(12, "5", true),
                    {named("Gold Medal"), named("Ida MORVANE + Eva LUND - USK"), named(""), named(" "),
                     named("Silver Medal"), named("Ana SOL + Kim RO"), named("Bronze Medal")},
                    "Synchro 10m"}
        << QStringList{"SYNCHRO 10M", "", "OR", "IDA MORVANE", "EVA LUND", "", "", " ", "ARGENT", "ANA SOL", ""} << 6
        << 6;
}

void TestListPages::medals()
{
    check(&MedalsPage::compose, QStringLiteral("## Write message to string files A-J .."));
}

void TestListPages::medalHeadings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("heading");

    // The heading comes from an English or French medal name. Case counts, so "gold medal" gets no
    // heading, while a name containing "Gold", such as "Eva Goldberg - USK", gets "OR".
    QTest::newRow("Gold Medal") << "Gold Medal"
                                << "OR";
    QTest::newRow("Médaille d'or") << QStringLiteral("Médaille d'or") << "OR";
    QTest::newRow("Silver Medal") << "Silver Medal"
                                  << "ARGENT";
    QTest::newRow("Médaille d'argent") << QStringLiteral("Médaille d'argent") << "ARGENT";
    QTest::newRow("Bronze Medal") << "Bronze Medal"
                                  << "BRONZE";
    QTest::newRow("Médaille de bronze") << QStringLiteral("Médaille de bronze") << "BRONZE";
    QTest::newRow("a surname beginning with Gold") << "Eva Goldberg - USK"
                                                   << "OR";
    QTest::newRow("case counts") << "gold medal"
                                 << "";
    QTest::newRow("a medallist") << "Ida MORVANE - USK"
                                 << "";
}

void TestListPages::medalHeadings()
{
    QFETCH(QString, name);
    QFETCH(QString, heading);
    QCOMPARE(MedalsPage::heading(name), heading);
}

void TestListPages::withoutScoreB_data()
{
    QTest::addColumn<Composer>("compose");
    QTest::addColumn<bool>("synchro");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("pageSize");

    // An empty comment: nothing is sent. A page size of 0: ListPageSize is left as it was.
    QTest::newRow("ranking") << Composer(&RankingPage::compose) << false << "" << 4;
    QTest::newRow("synchro ranking") << Composer(&RankingPage::compose) << true << "" << 3;
    QTest::newRow("start list") << Composer(&StartListPage::compose) << false << "" << 4;
    QTest::newRow("judge list") << Composer(&JudgeListPage::compose) << false << "" << 0;
    QTest::newRow("team points") << Composer(&TeamPointsPage::compose) << false
                                 << "## Write team points to string files A-J .." << 8;
    QTest::newRow("synchro medals") << Composer(&MedalsPage::compose) << true
                                    << "## Write message to string files A-J .." << 6;
}

void TestListPages::withoutScoreB()
{
    QFETCH(Composer, compose);
    QFETCH(bool, synchro);
    QFETCH(QString, comment);
    QFETCH(int, pageSize);

    ListCursor cursor;
    cursor.reset(sixDivers());
    const ListPage result = compose(std::nullopt, cursor, with(12, "5", synchro));
    QCOMPARE(result.page.has_value(), !comment.isEmpty());
    if (result.page) {
        // Still sent, with no rows, so the sign and the preview are cleared.
        QCOMPARE(result.page->comment, comment);
        QVERIFY(result.page->rows.isEmpty());
    }
    // A zero in the table stands for std::nullopt.
    QCOMPARE(result.ListPageSize, pageSize ? std::optional<int>(pageSize) : std::nullopt);
    // Without ScoreB the cursor is left at the start.
    QCOMPARE(cursor.position(), 0);
}

// The recorder pages with the size of the page composed before; a page composed again without a
// reload goes on from where the last one stopped.
void TestListPages::pagingThenRecomposing()
{
    const ListCase input{with(), sixDivers()};
    ListCursor cursor;
    cursor.reset(input.rows);

    // The first paging puts the cursor at 0, so the page shows divers 1 to 4.
    ListPaging paging = ListPaging::page(1, 6, 4, 0, 0);
    cursor.setPosition(paging.cursor);
    ListPage page = RankingPage::compose(scoreB(input), cursor, input.settings);
    QCOMPARE(page.page->rows.at(2), "1-A.ONE      ");
    QCOMPARE(page.page->rows.at(8), "4-D.FOUR     ");

    // The next paging is given the page size the composer just returned and the previous page
    // bounds, and the page that follows starts at the third diver.
    paging = ListPaging::page(102, 6, *page.ListPageSize, paging.PageFirst, paging.PageLast);
    cursor.setPosition(paging.cursor);
    page = RankingPage::compose(scoreB(input), cursor, input.settings);
    QCOMPARE(page.page->rows.at(2), "3-C.THREE    ");
    QCOMPARE(page.page->rows.at(8), "6-F.SIX      ");

    // Composing twice from that position without a new paging makes the second page start where
    // the first stopped, past all six divers, so it is empty and the cursor stays at 6.
    cursor.setPosition(paging.cursor);
    page = RankingPage::compose(scoreB(input), cursor, input.settings);
    page = RankingPage::compose(scoreB(input), cursor, input.settings);
    QCOMPARE(page.page->rows.mid(2), empties(8));
    QCOMPARE(cursor.position(), 6);
}

// Through the boards: ScoreB from the tables, the page size in the shared state, the packet queued
// after its comment, and the preview.
void TestListPages::boardsPublishAndPreview()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SharedState state;
    // The C locale gives a point as the decimal separator in 300.00.
    state.setRegional(QLocale::c());
    state.setDisplayCharacters(16);
    // No composer returns a page size of 5, so this starting value shows when a board leaves the
    // size untouched.
    state.setListPageSize(5);
    BoardTables tables;
    tables.open(dir.path());
    // The tables are created from the SQL scripts in the source tree.
    for (const char *script :
         {"NewTabScoreB.SQL", "NewTabS1.SQL", "NewTabS2.SQL", "NewTabS3.SQL", "NewTabTempResult.SQL"})
        tables.runCreationScript(QStringLiteral(LUMENBOARD_SOURCE_DIR "/SQL/") + script);
    OutputQueue queue;
    PageWriter writer(state, queue);
    Boards boards(BoardEnvironment{state, tables, writer});
    // TempResult holds the six divers the boards read, together with its own cursor.
    tables.rebuildTempResult(sixDivers());

    // No record in ScoreB.
    Board &judges = *boards.board(BoardId::JudgeList);
    // With no ScoreB record, the judge list queues nothing and the page size stays at 5.
    judges.UpdateBoard();
    QVERIFY(queue.isEmpty());
    QCOMPARE(state.listPageSize(), 5);
    Board &teams = *boards.board(BoardId::TeamPoints);
    // Team points still queue a packet with no string files, leave the preview empty and set the
    // page size to 8.
    teams.UpdateBoard();
    QCOMPARE(queue.items(),
             (QList<OutputItem>{{"## Write team points to string files A-J ..", Packet::stringFiles({})}}));
    QVERIFY(teams.preview().isEmpty());
    QCOMPARE(state.listPageSize(), 8);

    queue.clear();
    tables.executeStatements({"INSERT INTO ScoreB (ShortTitle, DoNotRank) VALUES ('Women 3m', 0)"});
    Board &ranking = *boards.board(BoardId::Ranking);
    // With a ScoreB record, the ranking sets the page size to 4 and queues one item, with rows 17
    // and 16 characters wide for the 16-character display.
    ranking.UpdateBoard();
    QCOMPARE(state.listPageSize(), 4);
    QCOMPARE(queue.size(), 1);
    QCOMPARE(queue.items().at(0).comment, "## Write ranking to string files A-J ..");
    const QStringList first{"RESULTATS",         "WOMEN 3M",         "1-A.ONE          ", "          300.00",
                            "2-B.TWO          ", "          290.00", "3-C.THREE        ", "          280.00",
                            "4-D.FOUR         ", "          270.00"};
    QCOMPARE(queue.items().at(0).packet, Packet::stringFiles(first));
    // The preview keeps the rows whole, as the sign gets them: 16 characters here.
    QCOMPARE(ranking.preview(), first);

    // A second update goes on from the TempResult cursor: divers 5 and 6, then empty rows, leaving
    // the cursor at 6.
    ranking.UpdateBoard();
    QCOMPARE(
        ranking.preview().mid(2),
        (QStringList{"5-E.FIVE         ", "          260.00", "6-F.SIX          ", "          250.00"} + empties(4)));
    QCOMPARE(tables.tempResult().position(), 6);
}

QTEST_GUILESS_MAIN(TestListPages)
#include "tst_listpages.moc"
