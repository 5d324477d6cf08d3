// A fault is one fault whatever the language it was reported in, and reads in the language in use.
#include "base/Localisation.h"
#include "base/TextCatalogue.h"

#include <QTest>

// Composes each fault text in English and in French and checks that TextCatalogue finds one key
// for both and can turn either into the other.
class TestTextCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void oneKeyInEitherLanguage_data();
    void oneKeyInEitherLanguage();
    void otherTextsStayApart();

private:
    // Switched by the tests to choose the language that qtTrId texts come out in.
    Localisation m_localisation;
};

namespace {

// The same fault as the program composes it in one language.
QString composed(InterfaceLanguage language, Localisation &localisation, const std::function<QString()> &compose)
{
    localisation.setLanguage(language);
    const QString text = compose();
    // English is set back after each use, so the next call and the next row start from English.
    localisation.setLanguage(InterfaceLanguage::English);
    return text;
}

} // namespace

void TestTextCatalogue::oneKeyInEitherLanguage_data()
{
    // The text is held as a function so the same fault can be composed once in each language.
    QTest::addColumn<std::function<QString()>>("compose");
    QTest::addColumn<QString>("english");

    QTest::newRow("one argument") << std::function<QString()>([] {
        return qtTrId("IDS_3120").arg(QStringLiteral("127.0.0.1:10001")).arg(2000);
    }) << "no answer from the sign at 127.0.0.1:10001 within 2000 ms";
    QTest::newRow("a system's text as argument") << std::function<QString()>([] {
        return qtTrId("IDS_3122").arg(QStringLiteral("127.0.0.1:10001"), QStringLiteral("Connection refused"));
    }) << "cannot send to the sign at 127.0.0.1:10001: Connection refused";
    QTest::newRow("a text of ours inside another") << std::function<QString()>([] {
        // The inner text is composed in the same language as the outer one, so retranslation must
        // carry both across.
        return qtTrId("IDS_3192").arg(qtTrId("IDS_4100").arg(QStringLiteral("127.0.0.1:3001"))).arg(4);
    }) << "the sign at 127.0.0.1:3001 reset the connection: the packet was not taken (repeated 4 more times)";
    // An argument shaped like placeholders must stay literal in the text and in the catalogue's
    // lookup.
    QTest::newRow("an argument that looks like a placeholder")
        << std::function<QString()>([] { return qtTrId("IDS_4103").arg(QStringLiteral("%1 %2")); })
        << "the sign's address \"%1 %2\" is not an IP address";
}

void TestTextCatalogue::oneKeyInEitherLanguage()
{
    QFETCH(std::function<QString()>, compose);
    QFETCH(QString, english);

    const QString inEnglish = composed(InterfaceLanguage::English, m_localisation, compose);
    const QString inFrench = composed(InterfaceLanguage::French, m_localisation, compose);
    QCOMPARE(inEnglish, english);
    QVERIFY(inFrench != inEnglish);
    const TextCatalogue &catalogue = TextCatalogue::instance();
    // Both languages' forms of one fault give the same key.
    QCOMPARE(catalogue.key(inFrench), catalogue.key(inEnglish));

    // retranslated gives the text in the language now set: French to English while English is set,
    // English to French once French is set.
    QCOMPARE(catalogue.retranslated(inFrench), inEnglish);
    m_localisation.setLanguage(InterfaceLanguage::French);
    QCOMPARE(catalogue.retranslated(inEnglish), inFrench);
    m_localisation.setLanguage(InterfaceLanguage::English);
}

void TestTextCatalogue::otherTextsStayApart()
{
    const TextCatalogue &catalogue = TextCatalogue::instance();
    const QString foreign = QStringLiteral("Something no translation holds");
    // A text no translation holds is its own key and comes back unchanged.
    QCOMPARE(catalogue.key(foreign), foreign);
    QCOMPARE(catalogue.retranslated(foreign), foreign);
    // Two faults of one kind with different arguments are two faults.
    QVERIFY(catalogue.key(qtTrId("IDS_4100").arg(QStringLiteral("127.0.0.1:1")))
            != catalogue.key(qtTrId("IDS_4100").arg(QStringLiteral("127.0.0.1:2"))));
}

QTEST_GUILESS_MAIN(TestTextCatalogue)
#include "tst_textcatalogue.moc"
