/*
 * Starts the whole application from a settings file that stores a language number, then toggles
 * the language twice. After each toggle it checks the language, the help manual path and the
 * languageChanged signal. Languages 1 and 2 swap with each other; any other stored value stays as
 * it is and sends no signal. The help opens the French manual only while the language is 2 and
 * that manual exists, and opens the English one in every other case.
 */
#include "TestSupport.h"
#include "app/MainControls.h"
#include "app/TDM.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The toolbar's Language button and the Help button's manual that goes with the language, from start-up on.
class TestLanguageToggle : public QObject
{
    Q_OBJECT

private slots:
    void toggleBothWays_data();
    void toggleBothWays();
};

void TestLanguageToggle::toggleBothWays_data()
{
    QTest::addColumn<int>("stored"); // "Language" in the settings file
    QTest::addColumn<bool>("frenchManual");
    QTest::addColumn<QStringList>("helps"); // at start, after one toggle, after two: "en" or "fr"
    QTest::addColumn<QList<int>>("languages"); // after one toggle, after two

    QTest::newRow("English, French manual") << 1 << true << QStringList{"en", "fr", "en"} << QList<int>{2, 1};
    QTest::newRow("English, no French manual") << 1 << false << QStringList{"en", "en", "en"} << QList<int>{2, 1};
    QTest::newRow("French, French manual") << 2 << true << QStringList{"fr", "en", "fr"} << QList<int>{1, 2};
    // French is still stored and toggled, but without its manual the help stays in English
    // throughout.
    QTest::newRow("French, no French manual") << 2 << false << QStringList{"en", "en", "en"} << QList<int>{1, 2};
    QTest::newRow("neither language") << 7 << true << QStringList{"en", "en", "en"} << QList<int>{7, 7};
}

void TestLanguageToggle::toggleBothWays()
{
    QFETCH(int, stored);
    QFETCH(bool, frenchManual);
    QFETCH(QStringList, helps);
    QFETCH(QList<int>, languages);

    QTemporaryDir dir;
    const StartOptions options = TestSupport::testOptions(dir.path());
    TestSupport::prepareProgramFolder(options.programDir);
    // The manuals are empty index.html files; the test compares only the paths the help is set to.
    for (const char *language : {"en", "fr"}) {
        if (QByteArray(language) == "fr" && !frenchManual)
            continue;
        QVERIFY(QDir().mkpath(options.programDir + "/manual/" + language));
        QFile manual(options.programDir + "/manual/" + language + "/index.html");
        QVERIFY(manual.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir().mkpath(options.dataDir));
    QFile ini(options.dataDir + "/Lumenboard.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nWifi IP=127.0.0.1\nWired IP=127.0.0.1\nLanguage=" + QByteArray::number(stored) + "\n");
    ini.close();

    TDM dm(options);
    dm.startUp();
    MainControls controls(dm);
    // Applying the stored settings sets the help path that the first comparison checks.
    controls.applyStoredSettings();
    const QString program = dm.state().programFolder();
    const auto manual = [&program](const QString &language) { return program + "manual/" + language + "/index.html"; };
    QCOMPARE(dm.state().helpProgram(), manual(helps.at(0)));

    // The spy is created after start-up, so only the toggles are counted.
    QSignalSpy dispatched(&dm.localisation(), &Localisation::languageChanged);
    for (int i = 0; i < 2; ++i) {
        // The test expects an empty string back from every toggle.
        QCOMPARE(controls.toggleLanguage(), QString());
        QCOMPARE(int(dm.state().language()), languages.at(i));
        QCOMPARE(dm.state().helpProgram(), manual(helps.at(i + 1)));
        if (stored == 1 || stored == 2) {
            QCOMPARE(dispatched.size(), i + 1);
            QCOMPARE(dispatched.last().at(0).value<InterfaceLanguage>(), InterfaceLanguage(languages.at(i)));
            //% "All"
            QCOMPARE(qtTrId("IDS_3001"), languages.at(i) == 2 ? QStringLiteral("Tous") : QStringLiteral("All"));
        }
    }
    if (stored != 1 && stored != 2)
        QCOMPARE(dispatched.size(), 0);
    dm.shutDown();
}

QTEST_GUILESS_MAIN(TestLanguageToggle)
#include "tst_languagetoggle.moc"
