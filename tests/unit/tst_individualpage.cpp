/*
 * Checks IndividualPage::compose, which turns one BoardRecord and PageSettings into a Page of ten
 * text rows, or into nothing. J1 holding exactly one space picks the announced layout: board and
 * round, name, team code, start position, dive and tariff, and the total. Any other J1 picks the
 * scored layout, with the seven awards down the left beside name, points and total. Rows are
 * DisplayCharacters wide unless a text is wider, numbers follow the regional locale, and Half
 * stands for a half mark.
 */
#include "pages/IndividualPage.h"
#include "store/BoardRecord.h"

#include <QTest>

class TestIndividualPage : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
    void diverName_data();
    void diverName();
    void totalRow_data();
    void totalRow();
    void layoutChoice_data();
    void layoutChoice();
    void noStartPositionComposesNothing();
};

namespace {

// French formats decimals with a comma, as in "74,80" and "7,5M".
const QLocale french(QLocale::French, QLocale::France);

// A dive announced: 3 m board, round 2, the third diver of twelve, dive 5154 B with tariff 3.4.
BoardRecord dive(const QVariantMap &changes = {})
{
    // The single space in J1 makes these defaults the announced layout; each entry of changes
    // replaces or adds a column by name.
    QVariantMap values{
        {"Board", 3.0},          {"ERound", 2},         {"EStart", 3},      {"NoOfDivers", 12}, {"FirstNameA", "Ida"},
        {"SurnameA", "Morvane"}, {"TeamCodeA", "USK"},  {"DiveNo", "5154"}, {"Position", "B"},  {"Tariff", 3.4},
        {"Points", 0.0},         {"CumPoints", 226.55}, {"J1", " "},
    };
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values.insert(it.key(), it.value());
    BoardRecord record;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int column = columnIndex(it.key());
        // Stops, in debug builds, on a column name that columnIndex does not accept.
        Q_ASSERT(column >= 0);
        record.setValue(Col::Column(column), it.value());
    }
    return record;
}

// The worked example: awards 7½, 7, 7½, 8, 7, 7½, 7; points 74.80; total 226.55.
BoardRecord scoredDive(const QVariantMap &changes = {})
{
    QVariantMap values{{"J1", QStringLiteral("7½")},
                       {"J2", "7"},
                       {"J3", QStringLiteral("7½")},
                       {"J4", "8"},
                       {"J5", "7"},
                       {"J6", QStringLiteral("7½")},
                       {"J7", "7"},
                       {"Points", 74.8},
                       {"CumPoints", 226.55}};
    // Caller changes override the scored values, which then reach dive as its changes, so an award
    // in J1 replaces the single space and selects the scored layout.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values.insert(it.key(), it.value());
    return dive(values);
}

PageSettings settings(int characters = 12, const QLocale &locale = QLocale::c())
{
    PageSettings s;
    s.DisplayCharacters = characters;
    s.regional = locale;
    // A half award such as "7½" is then shown as "7+".
    s.Half = QStringLiteral("+");
    return s;
}

QStringList rowsOf(const BoardRecord &record, const PageSettings &s)
{
    const std::optional<Page> page = IndividualPage::compose(record, s);
    // A missing page becomes one "<nothing>" row, so a check through value(n) compares against an
    // empty string and fails instead of reading past the end.
    return page ? page->rows : QStringList{QStringLiteral("<nothing>")};
}

} // namespace

void TestIndividualPage::layouts_data()
{
    QTest::addColumn<BoardRecord>("record");
    QTest::addColumn<PageSettings>("settings");
    QTest::addColumn<QStringList>("rows");

    // On 12 characters "3M" sits left and "TR 2" right with six spaces between; "PL 3/12" is start
    // position over diver count, and 226.55 is right-aligned with two decimals.
    QTest::newRow("announced") << dive() << settings()
                               << QStringList{"3M      TR 2", "I.MORVANE   ", "         USK", "            ",
                                              "     PL 3/12", "            ", "5154 B   3.4", "            ",
                                              "       TOTAL", "      226.55"};
    // Rows 3 to 9 start with J1 to J7 in turn, so "7½" prints as "7+"; the first row is blank, and
    // the PTS and TOTAL labels stand above 74.80 and 226.55.
    QTest::newRow("scored, half sign +") << scoredDive() << settings()
                                         << QStringList{"            ",   "I.MORVANE   ",   "         USK",
                                                        "7+            ", "7             ", "7+       PTS ",
                                                        "8       74.80",  "7             ", "7+     TOTAL ",
                                                        "7     226.55"};
    QTest::newRow("scored, French") << scoredDive() << settings(12, french)
                                    << QStringList{"            ",   "I.MORVANE   ",  "         USK",  "7+            ",
                                                   "7             ", "7+       PTS ", "8       74,80", "7             ",
                                                   "7+     TOTAL ",  "7     226,55"};
    // A whole board height prints as "3M", a fractional one with the locale's decimal sign: 7.5
    // becomes "7,5M", and the tariff becomes "3,4".
    QTest::newRow("announced, French board height")
        << dive({{"Board", 7.5}}) << settings(12, french)
        << QStringList{"7,5M    TR 2", "I.MORVANE   ", "         USK", "            ", "     PL 3/12",
                       "            ", "5154 B   3,4", "            ", "       TOTAL", "      226,55"};
    // Texts wider than the row make wider rows; only the surname is cut.
    QTest::newRow("announced on 6 characters")
        << dive() << settings(6) << QStringList{"3MTR 2", "I.MORV",     "   USK", "      ", "PL 3/12",
                                                "      ", "5154 B 3.4", "      ", " TOTAL", " 226.55"};
    // The two-digit J7 award widens its row to "10 226.55", nine characters on a six-character
    // page.
    QTest::newRow("scored on 6 characters") << scoredDive({{"J7", "10"}}) << settings(6)
                                            << QStringList{"      ",  "I.MORV",    "   USK",   "7+      ", "7       ",
                                                           "7+ PTS ", "8   74.80", "7       ", "7+TOTAL ", "10 226.55"};
}

void TestIndividualPage::layouts()
{
    QFETCH(BoardRecord, record);
    QFETCH(PageSettings, settings);
    QFETCH(QStringList, rows);

    const std::optional<Page> page = IndividualPage::compose(record, settings);
    QVERIFY(page);
    // The comment is the same fixed text for every layout in the table.
    QCOMPARE(page->comment, QStringLiteral("## Write dive data to string files A-J .."));
    QCOMPARE(page->rows, rows);
}

void TestIndividualPage::diverName_data()
{
    QTest::addColumn<int>("teamEvent");
    QTest::addColumn<QString>("diverA");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("row");

    // Team events 1 and 2 take the name from DiverA, while 0 and 3 use the first name's initial
    // and the surname; font "5" upper-cases the name and font "7" keeps its case.
    QTest::newRow("individual") << 0 << ""
                                << "Ida"
                                << "Morvane" << 12 << "5"
                                << "I.MORVANE   ";
    QTest::newRow("surname cut to exactly the width") << 0 << ""
                                                      << "Paul"
                                                      << "Kelbrandtsson" << 12 << "5"
                                                      << "P.KELBRANDTS";
    QTest::newRow("font 7 keeps case") << 0 << ""
                                       << "Ida"
                                       << "Morvane" << 12 << "7"
                                       << "I.Morvane   ";
    QTest::newRow("team event 3 is not a team event") << 3 << "Team Name"
                                                      << "Ida"
                                                      << "Morvane" << 12 << "5"
                                                      << "I.MORVANE   ";
    // The part after " - " is dropped and the names around "+" are joined without spaces, giving
    // "IDA+PAUL".
    QTest::newRow("pair joined by +, code after -") << 1 << "Ida + Paul - USK"
                                                    << "x"
                                                    << "y" << 12 << "5"
                                                    << "IDA+PAUL    ";
    // "IDA MORVANE+PAUL KELB" is cut to its first 12 characters.
    QTest::newRow("pair cut to the width") << 2 << "Ida Morvane + Paul Kelb - USK"
                                           << ""
                                           << "" << 12 << "5"
                                           << "IDA MORVANE+";
    QTest::newRow("pair on 8 characters, font 7") << 1 << "Ida Morvane + Paul"
                                                  << ""
                                                  << "" << 8 << "7"
                                                  << "Ida Morv";
    // Without "+", "Ida Morvane" becomes "I.MORVANE" as for an individual; in the next row the
    // single word supplies both the initial and the surname.
    QTest::newRow("name and code") << 1 << "Ida Morvane - USK"
                                   << ""
                                   << "" << 12 << "5"
                                   << "I.MORVANE   ";
    QTest::newRow("one word") << 1 << "Morvane"
                              << ""
                              << "" << 12 << "5"
                              << "M.MORVANE   ";
    QTest::newRow("one long word cut to the width") << 2 << "Kelbrandtssonteam"
                                                    << ""
                                                    << "" << 12 << "7"
                                                    << "K.Kelbrandts";
    QTest::newRow("empty team name gives a blank row") << 1 << ""
                                                       << "Ida"
                                                       << "Morvane" << 12 << "5"
                                                       << "            ";
}

void TestIndividualPage::diverName()
{
    QFETCH(int, teamEvent);
    QFETCH(QString, diverA);
    QFETCH(QString, firstName);
    QFETCH(QString, surname);
    QFETCH(int, characters);
    QFETCH(QString, font);
    QFETCH(QString, row);

    PageSettings s = settings(characters);
    s.CurrentTeamEvent = teamEvent;
    s.DisplayFont = font;
    const BoardRecord announced = dive({{"DiverA", diverA}, {"FirstNameA", firstName}, {"SurnameA", surname}});
    // The name row reads the same in the announced and the scored layout.
    QCOMPARE(rowsOf(announced, s).value(1), row);
    QCOMPARE(rowsOf(scoredDive({{"DiverA", diverA}, {"FirstNameA", firstName}, {"SurnameA", surname}}), s).value(1),
             row);
    // Only the name follows the font: the team code stays as stored.
    const QStringList rows = rowsOf(dive({{"TeamCodeA", "Usk"}, {"DiverA", diverA}}), s);
    // Row 2 right-aligns the team code in the row width, for example nine spaces and then "Usk" on
    // 12 characters.
    QCOMPARE(rows.value(2), QString(characters - 3, QLatin1Char(' ')) + "Usk");
}

void TestIndividualPage::totalRow_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("scored");

    const QLocale c = QLocale::c();
    // The announced layout leaves the total row blank when the total prints as 0.00, as 0.004 also
    // does; the scored layout always prints it after the J7 award.
    QTest::newRow("zero") << 0.0 << c << "            "
                          << "7       0.00";
    QTest::newRow("0.004 prints as zero") << 0.004 << c << "            "
                                          << "7       0.00";
    QTest::newRow("zero, French") << 0.0 << french << "            "
                                  << "7       0,00";
    QTest::newRow("0.01") << 0.01 << c << "        0.01"
                          << "7       0.01";
    QTest::newRow("10.00") << 10.0 << c << "       10.00"
                           << "7      10.00";
    QTest::newRow("100.00") << 100.0 << c << "      100.00"
                            << "7     100.00";
    QTest::newRow("74.80, French") << 74.8 << french << "       74,80"
                                   << "7      74,80";
}

void TestIndividualPage::totalRow()
{
    QFETCH(double, total);
    QFETCH(QLocale, locale);
    QFETCH(QString, announced);
    QFETCH(QString, scored);

    // Row 9 holds the total in both layouts.
    QCOMPARE(rowsOf(dive({{"CumPoints", total}}), settings(12, locale)).value(9), announced);
    QCOMPARE(rowsOf(scoredDive({{"CumPoints", total}}), settings(12, locale)).value(9), scored);
}

void TestIndividualPage::layoutChoice_data()
{
    QTest::addColumn<QVariant>("j1");
    QTest::addColumn<bool>("announced");

    // Only a single space counts as announced; empty, null, two spaces and an award all give the
    // scored layout.
    QTest::newRow("one space") << QVariant(" ") << true;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("null") << QVariant() << false;
    QTest::newRow("two spaces") << QVariant("  ") << false;
    QTest::newRow("an award") << QVariant("7") << false;
}

void TestIndividualPage::layoutChoice()
{
    QFETCH(QVariant, j1);
    QFETCH(bool, announced);

    PageSettings s = settings();
    // Ten rows still come out with DisplayRows at 5.
    s.DisplayRows = 5;
    const QStringList rows = rowsOf(dive({{"J1", j1}}), s);
    QCOMPARE(rows.size(), 10);
    // Row 9 tells the layouts apart: the scored one ends "TOTAL " one column further.
    QCOMPARE(rows.at(8), announced ? QStringLiteral("       TOTAL") : QStringLiteral("       TOTAL "));
}

void TestIndividualPage::noStartPositionComposesNothing()
{
    // A null EStart makes compose return nothing in either layout, while a start position of 0
    // still gives a page.
    QVERIFY(!IndividualPage::compose(dive({{"EStart", QVariant()}}), settings()));
    QVERIFY(!IndividualPage::compose(scoredDive({{"EStart", QVariant()}}), settings()));
    QVERIFY(IndividualPage::compose(dive({{"EStart", 0}}), settings()));
}

QTEST_GUILESS_MAIN(TestIndividualPage)
#include "tst_individualpage.moc"
