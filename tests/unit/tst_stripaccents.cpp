/*
 * Checks StripAccents against a table. Letters with marks, stroke letters and full-width forms
 * each become one plain letter. A text holding any character without such a one-letter fit comes
 * back whole and unchanged, its other accents included. Every row is also checked for keeping the
 * text's length.
 */
#include "store/StripAccents.h"

#include <QTest>

class TestStripAccents : public QObject
{
    Q_OBJECT

private slots:
    void strip_data();
    void strip();
};

void TestStripAccents::strip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("acute") << u"Zoé"_qs << u"Zoe"_qs;
    QTest::newRow("umlaut upper") << u"ÖSTERBERG"_qs << u"OSTERBERG"_qs;
    QTest::newRow("cedilla and tilde") << u"François Muñoz"_qs << u"Francois Munoz"_qs;
    // These letters have no Unicode decomposition into a base letter plus a mark, yet each still
    // maps to one plain letter.
    QTest::newRow("stroke letters") << u"Łukasz Øberg Đoković ıħ"_qs << u"Lukasz Oberg Dokovic ih"_qs;
    QTest::newRow("full-width") << u"ＦＲＡ１"_qs << u"FRA1"_qs;
    QTest::newRow("Latin-1 letters with marks") << u"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïñòóôõöùúûüýÿ"_qs
                                                << u"AAAAAACEEEEIIIINOOOOOUUUUYaaaaaaceeeeiiiinooooouuuuyy"_qs;
    // Mixes a Latin-1 letter and a stroke letter, so both kinds of mapping must work within one
    // string.
    QTest::newRow("Latin-1 beside a stroke letter") << u"Zoé Łukasz"_qs << u"Zoe Lukasz"_qs;
    QTest::newRow("plain ASCII") << u"Ida MORVANE 3-1/2"_qs << u"Ida MORVANE 3-1/2"_qs;
    QTest::newRow("empty") << QString() << QString();
    // Anything without a one-letter fit keeps the whole text, accents included.
    QTest::newRow("literal question mark") << u"Zoé?"_qs << u"Zoé?"_qs;
    // ß has no one-letter fit, so the ü in the same text keeps its mark too.
    QTest::newRow("sharp s") << u"Müller Straße"_qs << u"Müller Straße"_qs;
    QTest::newRow("ligature") << u"Ærø"_qs << u"Ærø"_qs;
    QTest::newRow("oe ligature") << u"Cœur é"_qs << u"Cœur é"_qs;
    QTest::newRow("fraction") << u"½ é"_qs << u"½ é"_qs;
    QTest::newRow("spacing diaeresis") << u"Zoe¨ é"_qs << u"Zoe¨ é"_qs;
    QTest::newRow("multiplication sign") << u"3×é"_qs << u"3×é"_qs;
    QTest::newRow("CJK") << u"中 é"_qs << u"中 é"_qs;
    QTest::newRow("outside the BMP") << u"😀 é"_qs << u"😀 é"_qs;
    // The no-break space separates surname and first name for the list pages: it must survive.
    QTest::newRow("no-break space") << u"MORVANE\u00A0Zoé"_qs << u"MORVANE\u00A0Zoe"_qs;
}

void TestStripAccents::strip()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString stripped = StripAccents(text);
    QCOMPARE(stripped, expected);
    // Rows are measured in characters: one character for one.
    QCOMPARE(stripped.size(), text.size());
}

QTEST_GUILESS_MAIN(TestStripAccents)
#include "tst_stripaccents.moc"
