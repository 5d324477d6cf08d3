// Errors reach the operator in the interface language, as every other text does.
#include "base/Localisation.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "net/Configuration.h"
#include "net/HostChoice.h"
#include "store/UpdateLine.h"

#include <QTest>

// Runs two throwing calls under each interface language and compares the LumenError texts they
// give with the expected strings.
class TestErrorTexts : public QObject
{
    Q_OBJECT

private slots:
    void followTheLanguage_data();
    void followTheLanguage();

private:
    Localisation m_localisation;
};

namespace {

// Runs work and returns the text of the LumenError it throws, or an empty string when it returns
// normally; exceptions of other types pass through.
template <typename Work> QString errorOf(Work work)
{
    try {
        work();
    } catch (const LumenError &error) {
        return error.text();
    }
    return {};
}

} // namespace

void TestErrorTexts::followTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("netError");
    QTest::addColumn<QString>("storeError");

    // Rows run in order on the one m_localisation member, so the last row switches the same
    // instance back from French to English.
    QTest::newRow("English") << 1 << "SLCONFIG style \"two\" is not a number."
                             << "Update refused: the first line has no end mark \"|^\"";
    QTest::newRow("French") << 2 << "Le style « two » du message SLCONFIG n'est pas un nombre."
                            << "Mise à jour refusée : la première ligne n'a pas de marque de fin « |^ »";
    QTest::newRow("back to English") << 1 << "SLCONFIG style \"two\" is not a number."
                                     << "Update refused: the first line has no end mark \"|^\"";
}

void TestErrorTexts::followTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, netError);
    QFETCH(QString, storeError);

    m_localisation.setLanguage(InterfaceLanguage(language));
    SharedState state;
    HostChoice hosts(state);
    // The style field "two" is not a number, so DoConfiguration throws; the BoardStyle callback
    // does nothing because only the error text is checked.
    QCOMPARE(errorOf([&] { DoConfiguration(QStringLiteral("SLCONFIG||Pool-A|two"), state, hosts, [](BoardStyle) {}); }),
             netError);
    // The first line lacks the "|^" end mark, so parse throws before giving a result.
    QCOMPARE(errorOf([] { (void)UpdateLine::parse(QStringLiteral("SBDATA|a|Pool-A|0")); }), storeError);
}

QTEST_GUILESS_MAIN(TestErrorTexts)
#include "tst_errortexts.moc"
