/*
 * Each test gets a new temporary folder with a prepared program folder, and runOnce takes a TDM
 * through startUp, an optional check, and shutDown. The tests cover what a first start writes to
 * Lumenboard.ini, how stored values are read, clamped and written back, and the packet log
 * appending across runs. They also cover an unopenable log folder, the board tables dropped at
 * shut-down, and a missing creation script stopping start-up with the settings file untouched.
 */
#include "TestSupport.h"
#include "app/TDM.h"
#include "base/LumenError.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void freshStartWritesSeventeenKeys();
    void storedValuesAreReadAndKept_data();
    void storedValuesAreReadAndKept();
    void twoRunsAppendToOneLog();
    void unopenableLogIsReportedAndLoggingStaysOff();
    void shutDownDropsTheBoardTables();
    void missingScriptStopsStartUpAndKeepsTheSettingsFile();

private:
    StartOptions options() const;
    QString ini() const { return m_dir->filePath(QStringLiteral("data/Lumenboard.ini")); }
    QString readIni() const;
    void writeIni(const QString &text) const;
    // The callback runs between startUp and shutDown; an empty function skips that step.
    void runOnce(const std::function<void(TDM &)> &during = {}) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestStartup::init()
{
    // init runs before each test, so each one starts with an empty folder; replacing the pointer
    // deletes the previous one.
    m_dir = std::make_unique<QTemporaryDir>();
    TestSupport::prepareProgramFolder(m_dir->filePath(QStringLiteral("program")));
}

StartOptions TestStartup::options() const
{
    return TestSupport::testOptions(m_dir->path());
}

QString TestStartup::readIni() const
{
    QFile file(ini());
    // The open result is not checked: a missing file reads as empty text.
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

void TestStartup::writeIni(const QString &text) const
{
    // The data folder does not exist before the first start, so it is made here.
    QDir().mkpath(m_dir->filePath(QStringLiteral("data")));
    QFile file(ini());
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
}

void TestStartup::runOnce(const std::function<void(TDM &)> &during) const
{
    TDM dm(options());
    dm.startUp();
    if (during)
        during(dm);
    dm.shutDown();
}

void TestStartup::freshStartWritesSeventeenKeys()
{
    runOnce([](TDM &dm) {
        QCOMPARE(dm.state().settings().WifiIP, QStringLiteral("192.168.0.101"));
        QCOMPARE(dm.state().settings().WifiPort, 10001);
        QCOMPARE(dm.state().displayRows(), 10);
        QCOMPARE(dm.state().displayCharacters(), 12);
        // The system's language (tests/e2e/tst_language starts the program under several locales).
        QCOMPARE(dm.state().language(), Settings::systemLanguage());
        QCOMPARE(dm.localisation().language(), Settings::systemLanguage());
        QCOMPARE(dm.state().brightnessColour(), QStringLiteral("FFFFFF"));
    });

    // Comparing whole lists checks the order and that there are exactly 18 lines: the section
    // header and 17 keys.
    const QStringList lines = readIni().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // clang-format off
    const QStringList expected{
        "[General]",         "Half = +",          "Use Logo = 0",       "Wifi IP = 192.168.0.101", "Wifi Port = 10001",
        "Wired IP = 192.168.0.201", "Wired Port = 3001", "LANType = 0", "DisplayRows = 10", "DisplayCharacters = 12",
        "Language = " + QString::number(int(Settings::systemLanguage())),
                             "DisplayFont = 5",   "LumIndex = 0",       "Lumiere0 = FFFFFF",      "Lumiere1 = D7D7D7",
        "Lumiere2 = AFAFAF", "Lumiere3 = 878787", "Lumiere4 = 5F5F5F",
    };
    // clang-format on
    QCOMPARE(lines, expected);
}

void TestStartup::storedValuesAreReadAndKept_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lumIndex");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("wifiPort");
    QTest::addColumn<bool>("useLogo");

    QTest::newRow("Lumiere5 by hand") << "[General]\nLumiere5=102030\nLumIndex=5\nUse Logo=1\n"
                                      << 5 << "102030" << 10001 << true;
    // LumIndex is accepted from 0 to 5; any other value, such as 9 or -2, gives 0 and its colour
    // FFFFFF.
    QTest::newRow("level above 5 takes the default") << "[General]\nLumIndex=9\n" << 0 << "FFFFFF" << 10001 << false;
    QTest::newRow("negative level takes the default") << "[General]\nLumIndex=-2\n" << 0 << "FFFFFF" << 10001 << false;
    QTest::newRow("unreadable integers take their defaults") << "[General]\nWifi Port=ten\nLumIndex=x3\nUse Logo=yes\n"
                                                             << 0 << "FFFFFF" << 10001 << false;
    QTest::newRow("garbage file") << QStringLiteral("\x01\x02[[[\n===\n\xff") << 0 << "FFFFFF" << 10001 << false;
}

void TestStartup::storedValuesAreReadAndKept()
{
    QFETCH(QString, file);
    QFETCH(int, lumIndex);
    QFETCH(QString, colour);
    QFETCH(int, wifiPort);
    QFETCH(bool, useLogo);

    writeIni(file);
    runOnce([&](TDM &dm) {
        QCOMPARE(dm.state().lumIndex(), lumIndex);
        QCOMPARE(dm.state().brightnessColour(), colour);
        QCOMPARE(dm.state().settings().WifiPort, wifiPort);
        QCOMPARE(dm.state().useLogo(), useLogo);
    });
    // Only the first row sets Lumiere5; it must be written back in the spaced "key = value" form.
    if (file.contains(QStringLiteral("Lumiere5=102030")))
        QVERIFY(readIni().contains(QStringLiteral("Lumiere5 = 102030")));
    // The value used is the one written back: LumIndex=9 is read as 0 and saved as "LumIndex = 0".
    QVERIFY(readIni().contains(QStringLiteral("LumIndex = %1").arg(lumIndex)));
}

void TestStartup::twoRunsAppendToOneLog()
{
    for (int run = 0; run < 2; ++run) {
        runOnce([](TDM &dm) {
            dm.setLoggingOn(true);
            QVERIFY(dm.state().loggingOn());
            dm.outputQueue().appendPair(QStringLiteral("## run .."), QStringLiteral("P"));
            // One tick takes the pair off the queue, which is what writes it to the packet log.
            dm.signOutput().tick();
        });
    }
    const QDir logs(m_dir->filePath(QStringLiteral("data/Logs")));
    // The event log lies beside it.
    const QStringList files = logs.entryList({QStringLiteral("Lumenboard_*")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile file(logs.filePath(files.at(0)));
    file.open(QIODevice::ReadOnly);
    // Both runs write to one file: the BOM appears once at its start, the second run appends, and
    // lines end in CRLF.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF## run ..\r\nP\r\n## run ..\r\nP\r\n"));
}

void TestStartup::unopenableLogIsReportedAndLoggingStaysOff()
{
    runOnce([](TDM &dm) {
        QSignalSpy reports(&dm.errors(), &ErrorReport::reported);
        // A file is put where the Logs folder would be, so the folder cannot be made and the log
        // cannot open.
        QDir(dm.state().dataFolder() + QStringLiteral("Logs")).removeRecursively();
        QFile blocker(dm.state().dataFolder() + QStringLiteral("Logs"));
        blocker.open(QIODevice::WriteOnly); // a file where the folder should be
        dm.setLoggingOn(true);
        QVERIFY(!dm.state().loggingOn());
        // The event log, whose file went with the folder, reports once that it cannot write either.
        QStringList texts;
        for (const QList<QVariant> &report : reports)
            texts.append(report.at(0).toString());
        QCOMPARE(texts.filter(QStringLiteral("Lumenboard_")).size(), 1);
        // Every other report concerns the event log, whose file went with the folder.
        QCOMPARE(texts.filter(QStringLiteral("Events_")).size(), int(texts.size()) - 1);
    });
}

void TestStartup::shutDownDropsTheBoardTables()
{
    QString databaseFile;
    // The database path is taken during the run and opened only after shutDown has run.
    runOnce([&](TDM &dm) { databaseFile = dm.tables().databaseFile(); });
    {
        // A named connection keeps this check apart from the default one; removeDatabase comes
        // after the block so no handle to it remains.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(databaseFile);
        QVERIFY(db.open());
        // No tables left: shutDown drops every table it made.
        QSqlQuery query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), db);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

void TestStartup::missingScriptStopsStartUpAndKeepsTheSettingsFile()
{
    writeIni(QStringLiteral("[General]\nHalf=*\n"));
    // Without this creation script start-up must throw a LumenError naming it.
    QFile::remove(m_dir->filePath(QStringLiteral("program/SQL/NewTabS2.SQL")));
    TDM dm(options());
    try {
        dm.startUp();
        QFAIL("start-up went on without a creation script");
    } catch (const LumenError &error) {
        QVERIFY2(error.text().contains(QStringLiteral("NewTabS2.SQL")), qPrintable(error.text()));
    }
    // shutDown is still called after the failed startUp.
    dm.shutDown();
    // The file is byte for byte as written, unspaced "Half=*" included, so it was never rewritten.
    QCOMPARE(readIni(), QStringLiteral("[General]\nHalf=*\n"));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
