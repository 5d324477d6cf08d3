/*
 * Data-driven Qt tests for four page composers that turn board records into fixed-width display
 * rows, each page also carrying a fixed comment string. Helpers build a BoardRecord from a map of
 * column names. announced() gives one base dive, scored() lays awards and points over it, and
 * merged() lets each case override single fields. Each *_data slot lists the records, PageSettings
 * and expected rows, and its partner slot fetches them, calls compose, and compares the result.
 * settings() varies width, font and locale, while Half stays "+" and DisplayRows stays 6.
 */
#include "pages/Circuit2Page.h"
#include "pages/Circuit3Page.h"
#include "pages/DualPage.h"
#include "pages/SynchroPage.h"
#include "store/BoardRecord.h"

#include <QTest>

using Station = std::optional<BoardRecord>;

// Qt Test runs each slot X once for every row that X_data adds, with QFETCH reading that row's
// columns by name.
class TestDivePages : public QObject
{
    Q_OBJECT

private slots:
    void synchro_data();
    void synchro();
    void dual_data();
    void dual();
    void circuit2_data();
    void circuit2();
    void circuit3_data();
    void circuit3();
    void circuit3Station_data();
    void circuit3Station();
    void diveNumber_data();
    void diveNumber();
};

namespace {

// Used to check the comma decimal separator in totals, tariffs and boards, e.g. 226,55, 3,4 and
// 7,5M.
const QLocale french(QLocale::French, QLocale::France);

// Looks up each key with columnIndex; the Q_ASSERT stops debug builds on a misspelt column name.
BoardRecord record(const QVariantMap &values)
{
    BoardRecord r;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int column = columnIndex(it.key());
        Q_ASSERT(column >= 0);
        r.setValue(Col::Column(column), it.value());
    }
    return r;
}

// Keys in changes replace those in values, because insert overwrites. For example,
// announced({{"Position","b"}}) yields "b" instead of "B". values is taken by value, so the
// caller's map is left unchanged.
QVariantMap merged(QVariantMap values, const QVariantMap &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

// Dive 5154 B, tariff 3.4, 3 m board, round 2, the third diver of twelve, not yet scored.
BoardRecord announced(const QVariantMap &changes = {})
{
    const QVariantMap values{
        {"FirstNameA", "Ida"},
        {"SurnameA", "Morvane"},
        {"TeamCodeA", "USK"},
        {"FirstNameB", "Paul"},
        {"SurnameB", "Kelbrandtsson"},
        {"Board", 3.0},
        {"ERound", 2},
        {"EStart", 3},
        {"NoOfDivers", 12},
        {"DiveNo", "5154"},
        {"Position", "B"},
        {"Tariff", 3.4},
        {"Points", 0.0},
        {"CumPoints", 0.0},
        {"J1", " "},
    };
    return record(merged(values, changes));
}

// Eleven awards: execution J1..J6, synchronisation J7..J11; points 74.80, total 226.55.
BoardRecord scored(const QVariantMap &changes = {})
{
    // merged(awards, changes) lets a case override an award or Points, and announced() then lays
    // the result over the base dive.
    const QVariantMap awards{
        {"J1", QStringLiteral("7½")},  {"J2", "7"},      {"J3", QStringLiteral("6½")}, {"J4", "8"}, {"J5", "7"},
        {"J6", QStringLiteral("7½")},  {"J7", "7"},      {"J8", QStringLiteral("7½")}, {"J9", "8"}, {"J10", "7"},
        {"J11", QStringLiteral("6½")}, {"Points", 74.8}, {"CumPoints", 226.55},
    };
    return announced(merged(awards, changes));
}

// The dive pages ignore DisplayRows: every case sets it to 6 and still expects ten rows.
PageSettings settings(int characters = 12, const QString &font = "5", const QLocale &locale = QLocale::c())
{
    // Half "+" is why a ½ award appears as "7+" in the expected rows. The default C locale gives
    // '.' decimals.
    PageSettings s;
    s.DisplayCharacters = characters;
    s.DisplayRows = 6;
    s.DisplayFont = font;
    s.Half = QStringLiteral("+");
    s.regional = locale;
    return s;
}

QString blank(int width = 12)
{
    return QString(width, QLatin1Char(' '));
}

// Pass width to match narrow settings, e.g. blanks(3, 6) under settings(6).
QStringList blanks(int count, int width = 12)
{
    return QStringList(count, blank(width));
}

} // namespace

void TestDivePages::synchro_data()
{
    // The column names must match the QFETCH names in synchro().
    QTest::addColumn<BoardRecord>("ScoreB");
    QTest::addColumn<PageSettings>("settings");
    QTest::addColumn<QStringList>("rows");

    // In font 5 names are upper-cased and cut to the width: Paul Kelbrandtsson becomes
    // "P.KELBRANDTS".
    const QStringList names{"I.MORVANE   ", "P.KELBRANDTS", blank()};
    // A zero total still shows "0.00" here, while the three-station page leaves it blank.
    QTest::newRow("announced, zero total shown") << announced({{"Position", "b"}}) << settings()
                                                 << names + QStringList{"      5154 B", "          3M", "         3.4"}
            + blanks(3) + QStringList{"        0.00"};
    // Font 7 keeps the lower-case name and position "b", and the French locale gives "7,5M" and
    // "226,55".
    QTest::newRow("announced, font 7 keeps case")
        << announced({{"Position", "b"}, {"CumPoints", 226.55}, {"Board", 7.5}}) << settings(12, "7", french)
        << QStringList{"I.Morvane   ", "P.Kelbrandts", blank(), "      5154 b", "        7,5M", "         3,4"}
            + blanks(3) + QStringList{"      226,55"};
    // At width 6 the total "1234.50" takes seven characters and is not cut. Tariff 10.0 appears as
    // "  10.0".
    QTest::newRow("announced, three-digit dive on 6 characters")
        << announced({{"DiveNo", "105"}, {"Tariff", 10.0}, {"CumPoints", 1234.5}}) << settings(6)
        << QStringList{"I.MORV", "P.KELB", blank(6), " 105 B", "    3M", "  10.0"} + blanks(3, 6)
            + QStringList{"1234.50"};
    // Award rows run one character past the row; the points row and the last two end on it.
    QTest::newRow("scored, worked example")
        << scored() << settings()
        << names + QStringList{"TE SY        ", "7+ 7         ", "7  7+        ", "6+ 8         ",
                               "8  7   74.80",  "7  6+       ",  "7+    226.55"};
    // In the worked example, row i pairs Ji with J(i+6): J4 8 and J10 7 share the points row, and
    // J6 7½ stands alone beside the total. Here an empty J1 and a null J7 both blank their whole
    // row, 13 spaces wide.
    QTest::newRow("scored, empty J1 and J7")
        << scored({{"J1", ""}, {"J7", QVariant()}}) << settings(12, "5", french)
        << names + QStringList{"TE SY        ", blank(13),      "7  7+        ", "6+ 8         ",
                               "8  7   74,80",  "7  6+       ", "7+    226,55"};
}

void TestDivePages::synchro()
{
    QFETCH(BoardRecord, ScoreB);
    QFETCH(PageSettings, settings);
    QFETCH(QStringList, rows);

    // compose takes the single record and the settings.
    const Page page = SynchroPage::compose(ScoreB, settings);
    QCOMPARE(page.comment, QStringLiteral("## Write synchro dive data .."));
    QCOMPARE(page.rows, rows);
}

void TestDivePages::dual_data()
{
    // An empty Station means no diver at that station, which leaves its half of the page blank.
    QTest::addColumn<Station>("S2");
    QTest::addColumn<Station>("S1");
    QTest::addColumn<PageSettings>("settings");
    QTest::addColumn<QStringList>("rows");

    // Board 3 gives "3M", ERound 2 gives "TR 2", EStart/NoOfDivers gives "PL 3/12", then dive,
    // position and tariff. In scoredBlock the awards read down the columns, J1 to J3 then J4 and
    // J5, so J6 onward never show.
    const QStringList announcedBlock{"I.MORVANE   ", "3M      TR 2", "     PL 3/12", "5154 B   3.4"};
    // The first award row runs one character past the row.
    const QStringList scoredBlock{"I.MORVANE   ", "7+ 8         ", "7  7   74.80", "6+    226.55"};
    const QString rule = QStringLiteral("__________");

    // S1 fills the bottom four rows, below six blank ones.
    QTest::newRow("only S1: no rule above")
        << Station() << Station(announced()) << settings() << blanks(5) + QStringList{blank()} + announcedBlock;
    // S2 fills the top four rows, with the rule on row five.
    QTest::newRow("only S2: rule under it")
        << Station(scored()) << Station() << settings() << scoredBlock + QStringList{rule} + blanks(5);
    // announced() has J1 " " and scored() has J1 "7½", so each half picks the announced or scored
    // layout from its own record.
    QTest::newRow("each half by its own J1") << Station(announced()) << Station(scored()) << settings()
                                             << announcedBlock + QStringList{rule, blank()} + scoredBlock;
    QTest::newRow("neither") << Station() << Station() << settings() << blanks(10);
    // At width 8 the rule shrinks to six underscores, names are cut to eight characters, and
    // "7,5MTR 2" loses its padding. The award and total rows still run past the width.
    QTest::newRow("8 characters, font 7, French")
        << Station(scored({{"SurnameA", "Kelbrandtsson"}})) << Station(announced({{"Board", 7.5}}))
        << settings(8, "7", french) << QStringList{"I.Kelbra", "7+ 8     ", "7  7 74,80", "6+ 226,55", "______",
                                                   blank(8),   "I.Morvan",  "7,5MTR 2",   " PL 3/12",  "5154 B 3,4"};
}

void TestDivePages::dual()
{
    QFETCH(Station, S2);
    QFETCH(Station, S1);
    QFETCH(PageSettings, settings);
    QFETCH(QStringList, rows);

    // Argument order is S2 then S1, and S2 is drawn on top.
    const Page page = DualPage::compose(S2, S1, settings);
    QCOMPARE(page.comment, QStringLiteral("## Write string files A-J for dual events .."));
    QCOMPARE(page.rows, rows);
}

void TestDivePages::circuit2_data()
{
    QTest::addColumn<Station>("S3");
    QTest::addColumn<Station>("S2");
    QTest::addColumn<PageSettings>("settings");
    QTest::addColumn<QStringList>("rows");

    const QStringList announcedBlock{"P.KELBRANDT ", "3M      TR 2", "     PL 3/12", "5154 B   3.4"};
    // Unlike the dual page, the first award row keeps to the row.
    const QStringList scoredBlock{"I.MORVANE   ", "7+ 8        ", "7  7   74.80", "6+    226.55"};
    // Differs from announced() only in name, so the two halves can be told apart.
    const BoardRecord second = announced({{"FirstNameA", "Paul"}, {"SurnameA", "Kelbrandt"}});

    // S3 takes rows 1-4 and S2 rows 6-9, and each half is followed by a blank row.
    QTest::newRow("S3 above S2, each ending blank")
        << Station(scored()) << Station(second) << settings()
        << scoredBlock + QStringList{blank()} + announcedBlock + QStringList{blank()};
    QTest::newRow("only S2") << Station() << Station(scored()) << settings()
                             << blanks(5) + scoredBlock + QStringList{blank()};
    // Font 7 keeps the name's case; the other rows match the font 5 block.
    QTest::newRow("only S3, font 7 keeps case")
        << Station(second) << Station() << settings(12, "7")
        << QStringList{"P.Kelbrandt ", "3M      TR 2", "     PL 3/12", "5154 B   3.4"} + blanks(6);
}

void TestDivePages::circuit2()
{
    QFETCH(Station, S3);
    QFETCH(Station, S2);
    QFETCH(PageSettings, settings);
    QFETCH(QStringList, rows);

    const Page page = Circuit2Page::compose(S3, S2, settings);
    QCOMPARE(page.comment, QStringLiteral("## Write string files A-J for 2-station circuit .."));
    QCOMPARE(page.rows, rows);
}

void TestDivePages::circuit3_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<Station>("S3");
    QTest::addColumn<Station>("S2");
    QTest::addColumn<Station>("S1");
    QTest::addColumn<QStringList>("rows");

    // Although not yet scored, first shows its nonzero CumPoints, 61.20, on its third row.
    const BoardRecord first = announced({{"SurnameA", "Moss"}, {"CumPoints", 61.2}});
    const BoardRecord second = scored({{"FirstNameA", "Paul"}, {"SurnameA", "Lind"}, {"TeamCodeA", "NOR"}});
    const BoardRecord third = announced({{"FirstNameA", "Eva"}, {"SurnameA", "Stam"}, {"TeamCodeA", "NED"}});
    const QStringList firstRows{"I.Moss/USK  ", "5154B 3.4 3M", "       61.20"};
    const QStringList secondRows{"P.Lind/NOR  ", " 7+ 7  6+   ", "74.80 226.55"};
    const QStringList thirdRows{"E.Stam/NED  ", "5154B 3.4 3M", blank()};

    // After the title row, each station takes three rows in the order S3, S2, S1.
    QTest::newRow("S3, S2, S1 in turn") << "Springboard" << Station(first) << Station(second) << Station(third)
                                        << QStringList{"Springboard"} + firstRows + secondRows + thirdRows;
    // The title is cut to the 12-character width, and an empty station gives three blank rows.
    QTest::newRow("title cut, empty stations blank")
        << "Womens 3m Springboard" << Station() << Station(second) << Station()
        << QStringList{"Womens 3m Sp"} + blanks(3) + secondRows + blanks(3);
    // An empty title stays an empty string and is not padded to the width.
    QTest::newRow("empty title") << "" << Station(first) << Station() << Station()
                                 << QStringList{""} + firstRows + blanks(6);
}

void TestDivePages::circuit3()
{
    QFETCH(QString, title);
    QFETCH(Station, S3);
    QFETCH(Station, S2);
    QFETCH(Station, S1);
    QFETCH(QStringList, rows);

    // The title comes from a record in which only ShortTitle is set.
    const Page page = Circuit3Page::compose(record({{"ShortTitle", title}}), S3, S2, S1, settings());
    QCOMPARE(page.comment, QStringLiteral("## Write string files A-J for 3-station circuit .."));
    QCOMPARE(page.rows, rows);
}

void TestDivePages::circuit3Station_data()
{
    QTest::addColumn<BoardRecord>("station");
    QTest::addColumn<PageSettings>("settings");
    QTest::addColumn<QStringList>("rows");

    const BoardRecord dive = announced({{"SurnameA", "Moss"}});
    QTest::newRow("announced, zero total blank")
        << dive << settings() << QStringList{"I.Moss/USK  ", "5154B 3.4 3M", blank()};
    // Cases pin the cutoff between blank and shown totals: 0.01 stays blank and 0.02 shows.
    QTest::newRow("announced, 0.01 blank") << announced({{"SurnameA", "Moss"}, {"CumPoints", 0.01}}) << settings()
                                           << QStringList{"I.Moss/USK  ", "5154B 3.4 3M", blank()};
    // Tariff "3,4" and board "7,5M" run together, making the row 13 characters long.
    QTest::newRow("announced, 0.02 shown, French")
        << announced({{"SurnameA", "Moss"}, {"CumPoints", 0.02}, {"Board", 7.5}}) << settings(12, "5", french)
        << QStringList{"I.Moss/USK  ", "5154B 3,47,5M", "        0,02"};
    // The name, "/" and the team code are joined first and then cut to 12 characters, so "USK"
    // loses its last letter.
    QTest::newRow("long surname pushes the team code out")
        << announced() << settings() << QStringList{"I.Morvane/US", "5154B 3.4 3M", blank()};
    // With no first name the row starts with ".". Unlike the synchro and dual pages, font 5 does
    // not upper-case names here.
    QTest::newRow("no first name, names keep their case in font 5")
        << announced({{"FirstNameA", ""}, {"SurnameA", "de Vries"}}) << settings()
        << QStringList{".de Vries/US", "5154B 3.4 3M", blank()};
    // Only J1 to J3 show, each in three characters with the digit second and "+" third, so "10"
    // fills the first two. Points 21.6 appears as "21.60".
    QTest::newRow("scored, worked awards")
        << scored({{"SurnameA", "Moss"}, {"J1", "7"}, {"J2", QStringLiteral("7½")}, {"J3", "10"}, {"Points", 21.6}})
        << settings() << QStringList{"I.Moss/USK  ", " 7  7+ 10   ", "21.60 226.55"};
    // An empty J1 blanks only its own three characters, whereas on the synchro page it clears the
    // whole row.
    QTest::newRow("scored, empty J1") << scored({{"SurnameA", "Moss"}, {"J1", ""}}) << settings()
                                      << QStringList{"I.Moss/USK  ", "    7  6+   ", "74.80 226.55"};
}

void TestDivePages::circuit3Station()
{
    QFETCH(BoardRecord, station);
    QFETCH(PageSettings, settings);
    QFETCH(QStringList, rows);

    // Only S3 is filled; mid(1, 3) skips the title row and takes that station's three rows.
    const Page page = Circuit3Page::compose(BoardRecord(), station, Station(), Station(), settings);
    QCOMPARE(page.rows.mid(1, 3), rows);
}

// A dive number that is not whole is shown as entered, in the four characters of "%4d".
void TestDivePages::diveNumber_data()
{
    QTest::addColumn<QVariant>("diveNo");
    QTest::addColumn<QString>("shown");

    QTest::newRow("four digits") << QVariant("5154") << "5154";
    QTest::newRow("three digits") << QVariant("105") << " 105";
    QTest::newRow("leading zero") << QVariant("0105") << " 105";
    QTest::newRow("letters") << QVariant("51a") << " 51a";
    QTest::newRow("decimal") << QVariant("5.5") << " 5.5";
    QTest::newRow("empty") << QVariant("") << "    ";
    QTest::newRow("null") << QVariant() << "    ";
}

void TestDivePages::diveNumber()
{
    QFETCH(QVariant, diveNo);
    QFETCH(QString, shown);

    const BoardRecord dive = announced({{"DiveNo", diveNo}});
    // At width 6 in font 7, row 3 is the dive number followed by " B".
    QCOMPARE(SynchroPage::compose(dive, settings(6, "7")).rows.at(3), shown + " B");
    // On the three-station page the dive number is followed by position, tariff and board with no
    // spaces between them.
    const Page circuit = Circuit3Page::compose(BoardRecord(), dive, Station(), Station(), settings(6));
    QCOMPARE(circuit.rows.at(2), shown + "B 3.43M");
}

QTEST_GUILESS_MAIN(TestDivePages)
#include "tst_divepages.moc"
