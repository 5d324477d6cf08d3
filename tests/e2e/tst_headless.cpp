/*
 * Checks lumenboard's headless core in two ways. As a child process, it confirms that a signal
 * leads to an orderly shut-down and that a start-up which cannot complete ends with status 1.
 * In-process through TDM, it confirms that a queued page reaches the signsim simulator over TCP.
 * The shut-down checks read back the settings file and the SQLite database the program leaves in
 * its data folder.
 */
#include "TestSupport.h"
#include "app/TDM.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class TestHeadless : public QObject
{
    Q_OBJECT

private slots:
    void signalShutsDownInOrder_data();
    void signalShutsDownInOrder();
    void startUpThatCannotCompleteEndsNonZero();
    void queuedPageReachesTheSign();
};

// Returns the number of tables in the SQLite file, or -1 when the file cannot be opened or the
// query yields no row.
static int tableCount(const QString &databaseFile)
{
    int count = -1;
    {
        // A named connection, "check", so the default connection is not touched.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(databaseFile);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), db);
            if (query.next())
                count = query.value(0).toInt();
        }
    }
    // The connection is removed only after the inner scope has destroyed db and query; removing it
    // while they still exist makes Qt warn that the connection is in use.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return count;
}

void TestHeadless::signalShutsDownInOrder_data()
{
    QTest::addColumn<int>("signal");
    // Each signal must end the program the same way; SIGHUP stands for the terminal going away.
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP, the terminal gone") << int(SIGHUP);
}

void TestHeadless::signalShutsDownInOrder()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    QProcess program;
    // Its listening line comes once start-up is complete.
    QVERIFY(TestSupport::startListeningTool(program, TestSupport::buildPath(QStringLiteral("lumenboard")),
                                            {QStringLiteral("--headless"), QStringLiteral("--data-dir"), dir.path(),
                                             QStringLiteral("--udp-port"), QStringLiteral("0")})
            != 0);

    ::kill(pid_t(program.processId()), signal);
    QVERIFY(program.waitForFinished(10000));
    // A process killed by an unhandled signal reports CrashExit, so NormalExit with code 0 shows
    // that the program's own shut-down ran.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QFile ini(dir.filePath(QStringLiteral("Lumenboard.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = ini.readAll().split('\n');
    // All 17 settings are written back in the "key = value" form.
    QCOMPARE(std::count_if(lines.begin(), lines.end(), [](const QByteArray &l) { return l.contains(" = "); }), 17);
    // The database must open and contain no tables; -1 here would mean it could not be opened.
    QCOMPARE(tableCount(dir.filePath(QStringLiteral("SLUData/SLUDatabase.sqlite"))), 0);
}

void TestHeadless::startUpThatCannotCompleteEndsNonZero()
{
    QTemporaryDir dir;
    // A plain file where the data folder should be, so start-up cannot create its folders there.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    QProcess program;
    program.start(TestSupport::buildPath(QStringLiteral("lumenboard")),
                  {QStringLiteral("--headless"), QStringLiteral("--data-dir"), blocker.fileName(),
                   QStringLiteral("--udp-port"), QStringLiteral("0")});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 1);
    const QByteArray error = program.readAllStandardError();
    QVERIFY2(error.contains(blocker.fileName().toUtf8() + ": it is a file"), error.constData());
}

// A page queued in the core goes over TCP to the simulated sign, which shows its rows.
void TestHeadless::queuedPageReachesTheSign()
{
    QTemporaryDir dir;
    const QString stateFile = dir.filePath(QStringLiteral("sign.json"));
    QProcess sign;
    const quint16 port = TestSupport::startListeningTool(
        sign, TestSupport::buildPath(QStringLiteral("signsim")),
        {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--state"), stateFile});
    QVERIFY(port);

    // The core runs inside this process; useDisplay must be on, or nothing is sent to the sign.
    StartOptions options = TestSupport::testOptions(dir.path());
    options.useDisplay = true;
    TestSupport::prepareProgramFolder(options.programDir);
    TDM dm(options);
    dm.startUp();
    // The sign's address is changed after startUp, so pages go to the simulator's loopback port.
    TestSupport::changeSettings(dm.state(), [&](Settings &settings) {
        settings.WifiIP = QStringLiteral("127.0.0.1");
        settings.WifiPort = port;
    });

    // "7½" checks that a character outside ASCII arrives on the sign as given.
    const QStringList rows{QStringLiteral("A.KORVELANKA"), QStringLiteral("         USK"), QStringLiteral("7½")};
    dm.pageWriter().WriteStringFiles(QStringLiteral("## Write dive to string files A-J .."), rows);

    QJsonObject state;
    // Polls the simulator's state file until it reports exactly one packet, then keeps that state
    // for the row checks.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile file(stateFile);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            state = QJsonDocument::fromJson(file.readAll()).object();
            return state.value(QStringLiteral("packets")).toInt() == 1;
        }(),
        5000);
    const QJsonArray shown = state.value(QStringLiteral("shownRows")).toArray();
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(shown.at(i).toString(), rows.at(i));
    QByteArray frames;
    // The simulator's standard output arrives in pieces, so it is collected until the name appears
    // in it.
    QTRY_VERIFY((frames += sign.readAllStandardOutput()).contains("A.KORVELANKA"));

    // The core shuts down before the sign simulator is stopped.
    dm.shutDown();
    sign.terminate();
    sign.waitForFinished();
}

QTEST_GUILESS_MAIN(TestHeadless)
#include "tst_headless.moc"
