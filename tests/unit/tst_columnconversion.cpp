/*
 * Tests the conversion of text into typed column values: columnFromText reads by the column's type
 * under a regional locale, and the list readers take the Place, Score and integer columns of the
 * update file. Empty text gives a null QVariant; text that cannot be read throws a LumenError
 * whose text quotes both the value and the column's name. errorOf turns that throw into its text,
 * so one row can check either outcome. listScoreAsLocale holds listScoreFromText to exactly what
 * QLocale's C locale gives, bit for bit.
 */
#include "base/Localisation.h"
#include "base/LumenError.h"
#include "store/ColumnConversion.h"

#include <QTest>

#include <bit>

using namespace ColumnConversion;

namespace {

// The error text, or a null string when the call did not throw.
template <typename Call> QString errorOf(Call call)
{
    // Only LumenError is caught: any other exception leaves errorOf and fails the test.
    try {
        call();
    } catch (const LumenError &error) {
        return error.text();
    }
    // A null string, not merely empty, is how refuses and listColumns tell "no error" apart.
    return {};
}

const QLocale C = QLocale::c();
const QLocale French = QLocale(QLocale::French);
const QLocale German = QLocale(QLocale::German);

} // namespace

class TestColumnConversion : public QObject
{
    Q_OBJECT

    // Error texts are translated; English is loaded as at start-up.
    Localisation m_localisation;

private slots:
    void converts_data();
    void converts();
    void refuses_data();
    void refuses();
    void refusalText();
    void listColumns_data();
    void listColumns();
    void listScoreAsLocale_data();
    void listScoreAsLocale();
};

void TestColumnConversion::converts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("regional");
    QTest::addColumn<QVariant>("expected");

    // Empty text gives a null QVariant whatever the column's type or the locale.
    QTest::newRow("empty boolean") << int(Col::NewEvent) << "" << C << QVariant();
    QTest::newRow("empty integer") << int(Col::SBMode) << "" << C << QVariant();
    QTest::newRow("empty float") << int(Col::Tariff) << "" << French << QVariant();
    QTest::newRow("empty text") << int(Col::DiverA) << "" << C << QVariant();

    QTest::newRow("integer") << int(Col::ERound) << "42" << C << QVariant(42);
    QTest::newRow("negative integer") << int(Col::Station) << "-1" << C << QVariant(-1);
    // A leading plus sign is accepted for integers, under French as under C.
    QTest::newRow("signed integer") << int(Col::Jdgs) << "+7" << French << QVariant(7);

    QTest::newRow("point under C") << int(Col::Tariff) << "3.4" << C << QVariant(3.4);
    QTest::newRow("comma under French") << int(Col::Tariff) << "3,4" << French << QVariant(3.4);
    QTest::newRow("comma under German") << int(Col::Points) << "-0,25" << German << QVariant(-0.25);
    // A whole number in a float column still comes back as a double: converts compares the type
    // id, so an int 312 would fail.
    QTest::newRow("whole number as float") << int(Col::CumPoints) << "312" << French << QVariant(312.0);

    // Every accepted boolean row is a prefix of true or false in some letter case; the refusals
    // show that longer text, other words, digits and a leading space are not.
    QTest::newRow("T") << int(Col::Synch) << "T" << C << QVariant(true);
    QTest::newRow("true") << int(Col::Synch) << "true" << C << QVariant(true);
    QTest::newRow("TRUE") << int(Col::Tots) << "TRUE" << C << QVariant(true);
    QTest::newRow("F") << int(Col::NewEvent) << "F" << C << QVariant(false);
    QTest::newRow("fal") << int(Col::DoNotRank) << "fal" << C << QVariant(false);
    QTest::newRow("False") << int(Col::ShowRank) << "False" << C << QVariant(false);

    // Text columns keep the text exactly, spaces and punctuation included.
    QTest::newRow("text unchanged") << int(Col::DiverA) << " Zoë O'Brien; " << C << QVariant(" Zoë O'Brien; ");
    QTest::newRow("number in a text column") << int(Col::J1) << "7.5" << French << QVariant("7.5");
    // A text longer than the column is returned whole.
    QTest::newRow("longer than the column") << int(Col::Position) << "BXY" << C << QVariant("BXY");
}

void TestColumnConversion::converts()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QLocale, regional);
    QFETCH(QVariant, expected);

    const QVariant actual = columnFromText(Col::Column(column), text, regional);
    // Null-ness is compared first so an empty row passes without a type; otherwise the type id
    // must match too, so 42 read as a double would fail.
    QCOMPARE(actual.isNull(), expected.isNull());
    if (!expected.isNull()) {
        QCOMPARE(actual.typeId(), expected.typeId());
        QCOMPARE(actual, expected);
    }
}

void TestColumnConversion::refuses_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("regional");

    // Integers take no surrounding spaces, no decimal part, no hexadecimal prefix and no value
    // beyond 32 bits; 4294967296 is 2^32.
    QTest::newRow("letters as integer") << int(Col::ERound) << "abc" << C;
    QTest::newRow("leading space") << int(Col::ERound) << " 12" << C;
    QTest::newRow("trailing space") << int(Col::SBMode) << "2 " << C;
    QTest::newRow("decimal as integer") << int(Col::SBMode) << "1.5" << C;
    QTest::newRow("hexadecimal") << int(Col::Labels) << "0x10" << C;
    QTest::newRow("sign alone") << int(Col::Station) << "-" << C;
    QTest::newRow("beyond 32 bits") << int(Col::NoOfDivers) << "4294967296" << C;

    // The decimal separator must be the locale's: a point is refused under French and German, and
    // a comma under C counts as a group separator and is refused.
    QTest::newRow("point under French") << int(Col::Tariff) << "3.4" << French;
    QTest::newRow("point under German") << int(Col::Tariff) << "3.4" << German;
    QTest::newRow("group separator under C") << int(Col::Points) << "1,234" << C;
    QTest::newRow("space around a number") << int(Col::Points) << " 3.4" << C;
    QTest::newRow("letters as float") << int(Col::Board) << "abc" << C;
    // Infinity and not-a-number texts are refused along with letters.
    QTest::newRow("infinity") << int(Col::Board) << "inf" << C;
    QTest::newRow("not a number") << int(Col::Board) << "nan" << C;

    QTest::newRow("yes") << int(Col::Synch) << "yes" << C;
    QTest::newRow("more than True") << int(Col::Synch) << "Truer" << C;
    QTest::newRow("one") << int(Col::NewEvent) << "1" << C;
    QTest::newRow("space before T") << int(Col::NewEvent) << " T" << C;
}

void TestColumnConversion::refuses()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QLocale, regional);

    const QString error = errorOf([&] { columnFromText(Col::Column(column), text, regional); });
    QVERIFY2(!error.isNull(), "no error");
    // The error quotes the text exactly as given and the column's name as columnInfo gives it.
    QVERIFY2(error.contains(u'"' + text + u'"'), qPrintable(error));
    QVERIFY2(error.contains(u'"' + QLatin1String(columnInfo(Col::Column(column)).name) + u'"'), qPrintable(error));
}

void TestColumnConversion::refusalText()
{
    // This pins the full English wording, including the description of the column's type.
    QCOMPARE(errorOf([] { columnFromText(Col::Tariff, QStringLiteral("abc"), QLocale::c()); }),
             QStringLiteral("Cannot convert \"abc\" for column \"Tariff\" (a decimal number)"));
}

// The list rows of the update file always use "." as decimal point, whatever the regional settings.
void TestColumnConversion::listColumns_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("expected");

    // clang-format off
    QTest::newRow("no place") << "Place" << "" << true << QVariant();
    QTest::newRow("place") << "Place" << "3" << true << QVariant(3);
    QTest::newRow("tied place") << "Place" << "-2" << true << QVariant(-2);
    // Place takes negative whole numbers but nothing else; Place and Score may be empty, Round may
    // not.
    QTest::newRow("place with letters") << "Place" << "3=" << false << QVariant();
    QTest::newRow("no score") << "Score" << "" << true << QVariant();
    QTest::newRow("score") << "Score" << "312.45" << true << QVariant(312.45);
    QTest::newRow("score with comma") << "Score" << "312,45" << false << QVariant();
    QTest::newRow("round") << "Round" << "102" << true << QVariant(102);
    QTest::newRow("round missing") << "Round" << "" << false << QVariant();
    QTest::newRow("start order") << "StartOrder" << "12" << true << QVariant(12);
    QTest::newRow("start order text") << "StartOrder" << "twelve" << false << QVariant();
    // clang-format on
}

// The list rows of the update file always use "." as decimal point, whatever the regional settings.
void TestColumnConversion::listColumns()
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QVariant, expected);

    QVariant actual;
    const QString error = errorOf([&] {
        // Place and Score have readers of their own; any other column goes to listIntegerFromText
        // with its name, which the error must quote.
        if (column == u"Place")
            actual = listPlaceFromText(text);
        else if (column == u"Score")
            actual = listScoreFromText(text);
        else
            actual = listIntegerFromText(column, text);
    });
    // For refused rows only the quoting of column and text is checked, not the rest of the
    // wording.
    if (!accepted) {
        QVERIFY2(error.contains(u'"' + column + u'"') && error.contains(u'"' + text + u'"'), qPrintable(error));
        return;
    }
    QVERIFY2(error.isNull(), qPrintable(error));
    QCOMPARE(actual.isNull(), expected.isNull());
    QCOMPARE(actual, expected);
}

// Plain scores are read without QLocale: every text must still give exactly what QLocale gives.
void TestColumnConversion::listScoreAsLocale_data()
{
    QTest::addColumn<QString>("text");

    // The texts mix what QLocale accepts and refuses: exponents, a leading plus, digits missing on
    // one side of the point, signs alone or doubled, several points, a comma, a hexadecimal
    // prefix, and numbers with more digits than a double holds, such as 9007199254740993, which is
    // 2^53 + 1 and must round the same way.
    for (const char *text : {"0.1",
                             "400.00",
                             "-0",
                             "-0.0",
                             "007.5",
                             "0.30000000000000004",
                             "123456789012.3456789",
                             "9007199254740993",
                             "2.2250738585072011e-308",
                             "1e3",
                             "+5",
                             "5.",
                             ".5",
                             "-",
                             "--1",
                             "1.2.3",
                             "1-2",
                             "12345678901234567890123.5",
                             "1,5",
                             "0x1A"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestColumnConversion::listScoreAsLocale()
{
    QFETCH(QString, text);

    QLocale c = QLocale::c();
    // Group separators are rejected so that "1,5" is refused by the reference as it is by the list
    // reader.
    c.setNumberOptions(c.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double expected = c.toDouble(text, &ok);

    QVariant actual;
    const QString error = errorOf([&] { actual = listScoreFromText(text); });
    // The list reader must refuse exactly the texts the C locale refuses.
    QCOMPARE(error.isNull(), ok);
    if (ok) {
        QCOMPARE(actual.typeId(), QMetaType::Double);
        // Comparing bit patterns also catches a result that differs in its last bit, which a
        // double comparison within a tolerance could miss.
        QCOMPARE(std::bit_cast<quint64>(actual.toDouble()), std::bit_cast<quint64>(expected)); // the sign of -0 too
    }
}

QTEST_GUILESS_MAIN(TestColumnConversion)
#include "tst_columnconversion.moc"
