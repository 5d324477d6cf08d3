/*
 * Checks the RowRules text helpers that build fixed-width sign rows. These cover padding and
 * spreading to a width, cutting, award columns, half-sign substitution, upper case by display
 * font, short names and printf-like numbers. Most slots compare a computed string with an expected
 * one. upperCase also checks that casing keeps the length, and shortNames builds its PageSettings
 * through a local helper.
 */
#include "pages/PageSettings.h"
#include "pages/RowRules.h"

#include <QTest>

using namespace RowRules;

class TestRowRules : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void upperCase_data();
    void upperCase();
    void shortNames_data();
    void shortNames();
    void numbers_data();
    void numbers();
};

namespace {

const QLocale french(QLocale::French, QLocale::France);
const QLocale c = QLocale::c();

// Sets only DisplayCharacters and DisplayFont; every other field keeps its default. The font
// defaults to "5", the font whose rows are upper-cased.
PageSettings settings(int characters, const QString &font = QStringLiteral("5"))
{
    PageSettings s;
    s.DisplayCharacters = characters;
    s.DisplayFont = font;
    return s;
}

} // namespace

// Each row carries the computed text and the text expected; widths are checked through the text.
void TestRowRules::rows_data()
{
    // The helper results are computed here, in the data function, and rows() only compares them.
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("blank") << blankRow(4) << "    ";
    // A negative width gives an empty string, as negative counts do for spaces and cut below.
    QTest::newRow("blank of no width") << blankRow(-2) << "";
    QTest::newRow("left") << leftRow("I.MORV", 8) << "I.MORV  ";
    QTest::newRow("right") << rightRow("USK", 6) << "   USK";
    // "3M" and "TR 2" take 6 of the 12 characters, so 6 spaces go between them.
    QTest::newRow("spread") << spreadRow("3M", "TR 2", 12) << "3M      TR 2";
    // leftRow, rightRow and spreadRow never cut text wider than the width. In that case spreadRow
    // joins both parts with no space: 7 + 6 = 13 characters.
    QTest::newRow("left wider than the row is kept whole") << leftRow("ABCDEFGH", 5) << "ABCDEFGH";
    QTest::newRow("right wider than the row") << rightRow("ABCDEFGH", 5) << "ABCDEFGH";
    QTest::newRow("spread that exactly fills") << spreadRow("ABCDEF", "GHIJKL", 12) << "ABCDEFGHIJKL";
    QTest::newRow("spread wider than the row") << spreadRow("ABCDEFG", "HIJKLM", 12) << "ABCDEFGHIJKLM";
    QTest::newRow("spaces of a negative count") << spaces(-3) << "";
    QTest::newRow("cut") << cut("MORVANE", 3) << "MOR";
    QTest::newRow("cut to a negative count is empty") << cut("MORVANE", -1) << "";
    // awardColumn pads on the right to three characters. "7½" is two characters, so one space
    // follows, and an empty award becomes three spaces.
    QTest::newRow("award of one character") << awardColumn("7") << "7  ";
    QTest::newRow("award with a half") << awardColumn(QStringLiteral("7½")) << QStringLiteral("7½ ");
    QTest::newRow("award of three") << awardColumn("9.5") << "9.5";
    QTest::newRow("empty award") << awardColumn("") << "   ";
    // Every ½ is replaced, not only the first.
    QTest::newRow("every half substituted") << substituteHalf(QStringLiteral("7½ 8½"), "+") << "7+ 8+";
    QTest::newRow("other half sign") << substituteHalf(QStringLiteral("½"), "h") << "h";
}

void TestRowRules::rows()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestRowRules::upperCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("font 5") << "I.Morvane"
                            << "5" << c << "I.MORVANE";
    QTest::newRow("font 7 keeps case") << "I.Morvane"
                                       << "7" << c << "I.Morvane";
    // Only a font text of exactly "5" upper-cases; "5.0", "7" and the empty font keep the case.
    QTest::newRow("font 5.0 is not 5") << "abc"
                                       << "5.0" << c << "abc";
    QTest::newRow("empty font") << "abc"
                                << "" << c << "abc";
    QTest::newRow("accented letters") << QStringLiteral("Éloïse Brûlé") << "5" << french
                                      << QStringLiteral("ÉLOÏSE BRÛLÉ");
    // German ß has a two-letter upper case. Since upperCase must keep the text's length, it stays
    // ß.
    QTest::newRow("sharp s keeps one character")
        << QStringLiteral("Straße") << "5" << QLocale(QLocale::German) << QStringLiteral("STRAßE");
    // Upper case follows the locale passed in, so Turkish turns i into the dotted capital İ.
    QTest::newRow("by the regional locale") << "Izmir"
                                            << "5" << QLocale(QLocale::Turkish) << QStringLiteral("IZMİR");
    QTest::newRow("digits and signs") << QStringLiteral("7½ + x") << "5" << c << QStringLiteral("7½ + X");
    // Right after the Turkish row: each locale has its own upper case.
    QTest::newRow("i after Turkish") << "izmir"
                                     << "5" << c << "IZMIR";
}

void TestRowRules::upperCase()
{
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    const QString upper = upperCaseRule(text, font, locale);
    QCOMPARE(upper, expected);
    // The length check catches any casing that expands a character, as ß would.
    QCOMPARE(upper.size(), text.size());
}

void TestRowRules::shortNames_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("expected");

    QTest::newRow("initial and surname") << "Ida"
                                         << "Morvane" << 12 << "5"
                                         << "I.MORVANE";
    QTest::newRow("font 7") << "Ida"
                            << "Morvane" << 12 << "7"
                            << "I.Morvane";
    // The surname is cut to the width minus 2, leaving room for the initial and the dot: 12 - 2 =
    // 10 letters of KELBRANDTSSON.
    QTest::newRow("surname cut to width minus 2") << "Paul"
                                                  << "Kelbrandtsson" << 12 << "5"
                                                  << "P.KELBRANDTS";
    // An empty first name leaves the dot with no initial before it.
    QTest::newRow("no first name") << ""
                                   << "Morvane" << 12 << "5"
                                   << ".MORVANE";
    // Width 2 leaves no room for the surname. At width 1 the initial and dot are still kept whole,
    // since a cut to a negative count gives nothing.
    QTest::newRow("narrow display") << "Ida"
                                    << "Morvane" << 2 << "5"
                                    << "I.";
    QTest::newRow("narrower than the initial") << "Ida"
                                               << "Morvane" << 1 << "5"
                                               << "I.";
}

void TestRowRules::shortNames()
{
    QFETCH(QString, firstName);
    QFETCH(QString, surname);
    QFETCH(int, characters);
    QFETCH(QString, font);
    QFETCH(QString, expected);
    QCOMPARE(shortName(firstName, surname, settings(characters, font)), expected);
}

void TestRowRules::numbers_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    // fixed(value, width, decimals, locale) matches the printf pattern in the row name but uses
    // the locale's decimal separator.
    QTest::newRow("%6.2f") << fixed(74.8, 6, 2, c) << " 74.80";
    QTest::newRow("%6.2f French") << fixed(74.8, 6, 2, french) << " 74,80";
    // No group separator is inserted, even in French, and a result wider than the width is not
    // cut, as the next row shows.
    QTest::newRow("%7.2f no group separator") << fixed(1234.5, 7, 2, french) << "1234,50";
    QTest::newRow("%7.2f wider than 7") << fixed(12345.678, 7, 2, c) << "12345.68";
    // 0.004 rounds to 0.00, which is then padded to 7 characters.
    QTest::newRow("%7.2f of 0.004") << fixed(0.004, 7, 2, c) << "   0.00";
    QTest::newRow("%7.2f negative") << fixed(-3.5, 7, 2, french) << "  -3,50";
    QTest::newRow("%4.1f") << fixed(3.4, 4, 1, c) << " 3.4";
    QTest::newRow("%3.1f French") << fixed(2.0, 3, 1, french) << "2,0";
    QTest::newRow("%5.2f") << fixed(7.25, 5, 2, c) << " 7.25";
    // integer pads to the width like %4d and does not cut wider numbers.
    QTest::newRow("%4d") << integer(105, 4) << " 105";
    QTest::newRow("%4d wider") << integer(12345, 4) << "12345";
    QTest::newRow("%4d negative") << integer(-5, 4) << "  -5";
    // general drops trailing zeros as %g does: 3 prints as 3, and 7.5 as 7.5, or 7,5 in French.
    QTest::newRow("%g whole") << general(3, c) << "3";
    QTest::newRow("%g half") << general(7.5, c) << "7.5";
    QTest::newRow("%g ten") << general(10, c) << "10";
    QTest::newRow("%g French") << general(7.5, french) << "7,5";
    QTest::newRow("%g one") << general(1, french) << "1";
}

void TestRowRules::numbers()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TestRowRules)
#include "tst_rowrules.moc"
