// The language of a run: a first start speaks the system's, a settings file's "Language" always wins, and
// everything the program prints in one run speaks that one language, the command line's errors included.
#include "TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each run starts lumenboard with a chosen LC_ALL, and optionally a settings file, then checks
// that every expected phrase appears in one language.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void oneLanguagePerRun_data();
    void oneLanguagePerRun();
};

void TestLanguage::oneLanguagePerRun_data()
{
    QTest::addColumn<QString>("locale"); // LC_ALL of the run
    QTest::addColumn<QByteArray>("settings"); // the settings file before the run; none when empty
    QTest::addColumn<QStringList>("arguments"); // after --data-dir DIR
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("words"); // in what it prints; DIR stands for the data folder
    QTest::addColumn<QString>("language"); // "Language" written back at shut-down; none when empty

    // Port 0 for UDP, so parallel runs never compete for a fixed port.
    const QStringList headless{"--headless", "--udp-port", "0"};
    const QStringList frenchRun{"Dossier de données : DIR/", "Affichage désactivé : rien n'arrive au panneau",
                                "Quitter : arrêt en cours"};
    const QStringList englishRun{"Data folder: DIR/", "Display off: nothing reaches the sign", "Exit: shutting down"};

    // Both French locales give French, written back as "2"; every other locale in these rows gives
    // English, "1".
    QTest::newRow("first start, French system") << "fr_FR.UTF-8" << QByteArray() << headless << 0 << frenchRun << "2";
    QTest::newRow("first start, Canadian French system")
        << "fr_CA.UTF-8" << QByteArray() << headless << 0 << frenchRun << "2";
    QTest::newRow("first start, English system") << "en_GB.UTF-8" << QByteArray() << headless << 0 << englishRun << "1";
    QTest::newRow("first start, German system") << "de_DE.UTF-8" << QByteArray() << headless << 0 << englishRun << "1";
    // German and C fall back to English, so only English and French are available.
    QTest::newRow("first start, C locale") << "C.UTF-8" << QByteArray() << headless << 0 << englishRun << "1";
    QTest::newRow("the settings file's English wins")
        << "fr_FR.UTF-8" << QByteArray("[General]\nLanguage=1\n") << headless << 0 << englishRun << "1";
    QTest::newRow("the settings file's French wins")
        << "en_GB.UTF-8" << QByteArray("[General]\nLanguage=2\n") << headless << 0 << frenchRun << "2";
    // A settings file without the Language key falls back to the system locale, the same as a
    // first start.
    QTest::newRow("a settings file without the key: the system's")
        << "fr_FR.UTF-8" << QByteArray("[General]\nHalf=*\n") << headless << 0 << frenchRun << "2";

    // Runs that stop at the command line write nothing back, so their language column is empty and
    // the settings check is skipped.
    QTest::newRow("unknown option, French system")
        << "fr_FR.UTF-8" << QByteArray() << QStringList{"--frobnicate"} << 2
        << QStringList{"option inconnue --frobnicate ; voir lumenboard --help"} << "";
    // The settings file's language already applies to a command-line error, so the settings must
    // be read before the command line is checked.
    QTest::newRow("bad value, the settings file's French")
        << "en_GB.UTF-8" << QByteArray("[General]\nLanguage=2\n") << QStringList{"--udp-port", "abc"} << 2
        << QStringList{"--udp-port : « abc » n'est pas un port (de 0 à 65535) ; voir lumenboard --help"} << "";
    QTest::newRow("help, French system") << "fr_FR.UTF-8" << QByteArray() << QStringList{"--help"} << 0
                                         << QStringList{"Utilisation : lumenboard [options]", "Afficher cette aide.",
                                                        "Dossier de données par défaut"}
                                         << "";
    QTest::newRow("help, the settings file's English")
        << "fr_FR.UTF-8" << QByteArray("[General]\nLanguage=1\n") << QStringList{"--help"} << 0
        << QStringList{"Usage: lumenboard [options]", "Show this help."} << "";
}

void TestLanguage::oneLanguagePerRun()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, words);
    QFETCH(QString, language);

    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString ini = data + QStringLiteral("/Lumenboard.ini");
    // The data folder is created only when there are settings to write; on a first start the
    // program finds no folder at all.
    if (!settings.isEmpty()) {
        QVERIFY(QDir().mkpath(data));
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The sign on loopback: nothing is sent, but nothing could leave the machine either.
        file.write(settings + "Wifi IP=127.0.0.1\nWired IP=127.0.0.1\n");
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE is removed so that a value inherited from the test's environment cannot select a
    // language other than the one LC_ALL names.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.remove(QStringLiteral("LANGUAGE"));
    // The data home is redirected into the temporary folder, so no run writes to the user's real
    // data home.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home-data")));
    program.setProcessEnvironment(environment);
    program.start(TestSupport::buildPath(QStringLiteral("lumenboard")),
                  QStringList{QStringLiteral("--data-dir"), data} + arguments);
    QVERIFY(program.waitForStarted(10000));
    // Console commands: "status" prints the state lines, and "quit" gives "Exit: shutting down".
    // Closing the write channel ends standard input.
    program.write("status\nquit\n");
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished(30000));
    const QString output = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, qPrintable(output));
    for (QString word : words) {
        // DIR becomes the data folder, so "Data folder: DIR/" also requires the trailing slash.
        word.replace(QStringLiteral("DIR"), data);
        QVERIFY2(output.contains(word), qPrintable(word + QStringLiteral(" is not in:\n") + output));
    }
    if (language.isEmpty())
        return;
    QFile written(ini);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The match includes the spaces and the newline, so "Language = 2" cannot be satisfied by a
    // longer value such as "20".
    QVERIFY(written.readAll().contains("Language = " + language.toUtf8() + '\n'));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
