/*
 * Table-driven checks of the ListRules text helpers. Each row of rules_data calls its helper while
 * the table is built and pairs the result with the expected string, so rules only compares the
 * two. scoreRows_data stores the raw score, display width and locale instead, and scoreRows runs
 * scoreRow on a PageSettings built by the local settings helper. The rows cover places, name
 * abbreviation, medallist names, diver pairs, ASCII capitals, padding to the display width and
 * locale-aware scores.
 */
#include "pages/ListRules.h"
#include "pages/PageSettings.h"
#include "store/ListCursor.h"

#include <QTest>

using namespace ListRules;

class TestListRules : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void scoreRows_data();
    void scoreRows();
};

namespace {

// A single no-break space, U+00A0; rows check that names joined by it give the same result as
// names joined by an ordinary space.
const QString nbsp(QChar(0x00A0));

// Sets only the display width and the locale; every other PageSettings field keeps its default.
// The C locale default prints '.' as the decimal separator.
PageSettings settings(int characters, const QLocale &regional = QLocale::c())
{
    PageSettings s;
    s.DisplayCharacters = characters;
    s.regional = regional;
    return s;
}

} // namespace

// Each row carries the computed text and the text expected.
void TestListRules::rules_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("place 1") << placeText(1) << "1-";
    QTest::newRow("place 2") << placeText(2) << "2-";
    // A negative place is a tie: the sign is dropped and the suffix becomes '+' instead of '-'.
    QTest::newRow("place -2 is tied") << placeText(-2) << "2+";
    QTest::newRow("place 4") << placeText(4) << "4-";
    // A null QVariant, meaning no place, gives the bare '-'.
    QTest::newRow("no place") << placeText(QVariant()) << "-";

    // The result is the prefix, the first letter of the first name, a dot and the surname; the
    // next row expects the same text when the surname comes first.
    QTest::newRow("first name, surname") << abbreviation("1-", "Ida MORVANE", 12) << "1-I.MORVANE";
    QTest::newRow("surname, no-break space, first name")
        << abbreviation("1-", "MORVANE" + nbsp + "Ida", 12) << "1-I.MORVANE";
    // Of 12 characters, the 3-character prefix and 'P.' leave 7 for the surname, so KELBRANDT
    // becomes KELBRAN (3+2+7=12); padPastRow then adds one space.
    QTest::newRow("surname cut to what the prefix leaves")
        << padPastRow(abbreviation("10-", "Paul KELBRANDT", 12), settings(12)) << "10-P.KELBRAN ";
    QTest::newRow("no prefix") << abbreviation("", "Ida MORVANE", 12) << "I.MORVANE";
    // A single word serves as both initial and surname, giving M.MORVANE.
    QTest::newRow("one word keeps the whole word") << abbreviation("3-", "MORVANE", 12) << "3-M.MORVANE";
    QTest::newRow("empty name") << abbreviation("3-", "", 12) << "3-.";
    // A 13-character prefix already fills the row, yet the initial and dot are still written, so
    // the result is longer than 12.
    QTest::newRow("prefix wider than the row") << abbreviation("123456789012-", "Ida MORVANE", 12) << "123456789012-I.";

    QTest::newRow("medallist") << medalName("Ida MORVANE - TEAMNAME", 12) << "I.MORVANE";
    // Without the ' - ' team separator, the surname is lost and only the initial remains.
    QTest::newRow("medallist without team") << medalName("Ida MORVANE", 12) << "I.";
    QTest::newRow("medallist, no-break space") << medalName("MORVANE" + nbsp + "Ida - TEAMNAME", 12) << "I.MORVANE";
    // With no prefix, 'P.' takes 2 characters and the surname gets the other 10: KELBRANDTS.
    QTest::newRow("medallist cut to the row") << medalName("Paul KELBRANDTSSON - USK", 12) << "P.KELBRANDTS";

    QTest::newRow("first diver") << firstDiver("Ida MORVANE + Eva LUND") << "Ida MORVANE";
    QTest::newRow("second diver") << secondDiver("Ida MORVANE + Eva LUND") << "Eva LUND";
    QTest::newRow("no pair: no first diver") << firstDiver("Ida MORVANE") << "";
    // Without a '+', firstDiver is empty and secondDiver drops the first character of the whole
    // text.
    QTest::newRow("no pair: second loses a character") << secondDiver("Ida MORVANE") << "da MORVANE";
    QTest::newRow("plus at the end") << secondDiver("Ida +") << "";

    // Only a to z are raised; é and ß keep their case.
    QTest::newRow("ASCII capitals only") << asciiUpper(QStringLiteral("usk-é ß z")) << QStringLiteral("USK-é ß Z");
    QTest::newRow("padded to the row") << padToRow("7-I.MORVANE", settings(12)) << "7-I.MORVANE ";
    // padToRow fills to the width (12); padPastRow fills to one more (13), so an 11-character text
    // gains two spaces.
    QTest::newRow("padded past the row") << padPastRow("7-I.MORVANE", settings(12)) << "7-I.MORVANE  ";
    QTest::newRow("padding never shortens") << padToRow("J10-I.MORVANE", settings(12)) << "J10-I.MORVANE";
}

void TestListRules::rules()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestListRules::scoreRows_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QLocale>("regional");
    QTest::addColumn<QString>("expected");

    const QLocale c = QLocale::c();
    const QLocale french(QLocale::French, QLocale::France);
    // Scores are right-aligned with two decimals: '226.55' has 6 characters, so 6 spaces lead in a
    // 12-character row.
    QTest::newRow("score") << 226.55 << 12 << c << "      226.55";
    QTest::newRow("zero") << 0.0 << 12 << c << "        0.00";
    // A default-built ListRow's score prints like zero.
    QTest::newRow("no score") << ListRow{}.score() << 12 << c << "        0.00";
    // The French locale gives a comma and the second decimal: 74,80.
    QTest::newRow("regional separator") << 74.8 << 12 << french << "       74,80";
    QTest::newRow("wider display") << 5.5 << 16 << c << "            5.50";
    // In double precision 100.035 lies just below the half and would print 100.03.
    QTest::newRow("single precision rounding") << 100.035 << 12 << c << "      100.04";
    // A width smaller than the score does not cut it: the expected text is 7 characters for a
    // width of 5.
    QTest::newRow("display narrower than the score") << 226.55 << 5 << c << " 226.55";
}

void TestListRules::scoreRows()
{
    QFETCH(double, score);
    QFETCH(int, characters);
    QFETCH(QLocale, regional);
    QFETCH(QString, expected);
    QCOMPARE(scoreRow(score, settings(characters, regional)), expected);
}

QTEST_GUILESS_MAIN(TestListRules)
#include "tst_listrules.moc"
