// The program as a process, from start to end: a second copy on the same data folder, pages still queued
// when it is told to stop, and an operator's change against a kill. Everything stays on loopback.
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

// Each test runs the built lumenboard binary as a child QProcess on a fresh temporary data folder
// and judges it only from outside: its exit code and standard error, the table count of the SQLite
// file in the data folder, the settings file, the files in the Logs folder, and the packet count
// that a separate signsim process writes to its JSON state file. startCopy is the usual way in,
// and the shared arguments keep every copy headless and on loopback. Where a test terminates or
// kills a copy, it waits for the process to finish before reading anything the copy left behind.
QStringList arguments(const QString &dataDir, const QStringList &more = {})
{
    // Nothing here asks a recorder for a file nor scans for one; the scan would stay on loopback anyway.
    return QStringList{QStringLiteral("--headless"),     QStringLiteral("--data-dir"), dataDir,
                       QStringLiteral("--udp-port"),     QStringLiteral("0"),          QStringLiteral("--broadcast"),
                       QStringLiteral("127.255.255.255")}
    + more;
}

quint16 startCopy(QProcess &program, const QString &dataDir, const QStringList &more = {})
{
    // The returned port is what the callers check; they treat 0 as a failed start.
    return TestSupport::startListeningTool(program, TestSupport::buildPath(QStringLiteral("lumenboard")),
                                           arguments(dataDir, more));
}

void writeIni(const QString &dataDir, const QByteArray &text)
{
    // The folder is made first because writeIni runs before any copy has created the data folder,
    // and the open would fail without it.
    QDir().mkpath(dataDir);
    QFile ini(dataDir + QStringLiteral("/Lumenboard.ini"));
    // A short write counts as a failure too, and qFatal stops the run rather than letting a copy
    // start on partial settings.
    if (!ini.open(QIODevice::WriteOnly) || ini.write(text) != text.size())
        qFatal("cannot write the settings file");
}

int tableCount(const QString &dataDir)
{
    // -1 stands for a database that could not be opened or queried, kept apart from a real count
    // of 0 tables.
    int count = -1;
    {
        // The inner block destroys db and its query before removeDatabase, which would otherwise
        // find the connection still in use. The named connection "check" leaves the default
        // connection alone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(dataDir + QStringLiteral("/SLUData/SLUDatabase.sqlite"));
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), db);
            if (query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return count;
}

int packetsAtTheSign(const QString &stateFile)
{
    QFile file(stateFile);
    // A state file that is not there yet counts as 0 packets, so the later check on atTheSign
    // fails, not this helper.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Unparsable JSON or a missing "packets" key also comes out as 0 through toInt.
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("packets")).toInt();
}

} // namespace

class TestShutDownFaults : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyOnTheDataFolder();
    void queuedPagesAtShutDown_data();
    void queuedPagesAtShutDown();
    void operatorChangeSurvivesAKill();
};

void TestShutDownFaults::secondCopyOnTheDataFolder()
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    QProcess first;
    QVERIFY(startCopy(first, data) != 0);
    // Five tables show that the first copy has set up its database before the second copy is
    // tried.
    QCOMPARE(tableCount(data), 5);

    QElapsedTimer taken;
    taken.start();
    QProcess second;
    // The second copy is started directly, not through startCopy, because it is expected to exit
    // rather than report a listening port.
    second.start(TestSupport::buildPath(QStringLiteral("lumenboard")), arguments(data));
    QVERIFY(second.waitForFinished(10000));
    const qint64 refusedMs = taken.elapsed();
    const QString error = QString::fromLocal8Bit(second.readAllStandardError());
    QCOMPARE(second.exitCode(), 1);
    // The refusal has to name both the data folder, in native separators, and the first copy's
    // process id.
    QVERIFY2(error.contains(QDir::toNativeSeparators(data)) && error.contains(QString::number(first.processId())),
             qPrintable(error));
    // The first copy's board is whole: the second one never touched it.
    QCOMPARE(tableCount(data), 5);

    // A copy that dies leaves its lock behind; the next start takes it over.
    ::kill(pid_t(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(10000));
    // SIGKILL gives the copy no chance to remove its lock file, so the file must still be there
    // for the third copy to take over.
    QVERIFY(QFile::exists(data + QStringLiteral("/Lumenboard.lock")));
    QProcess third;
    QVERIFY(startCopy(third, data) != 0);
    third.terminate();
    QVERIFY(third.waitForFinished(10000));
    QCOMPARE(third.exitCode(), 0);
    // After the clean exit on SIGTERM the database file is expected to hold no tables, unlike the
    // five it held while running.
    QCOMPARE(tableCount(data), 0);
    qInfo("second copy refused after %lld ms, exit status %d: %s; the lock of a killed copy taken over", refusedMs,
          second.exitCode(), qPrintable(error.trimmed()));
}

void TestShutDownFaults::queuedPagesAtShutDown_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("console");
    QTest::addColumn<bool>("secondSignal"); // the operator insists
    QTest::addColumn<bool>("allSent");

    // About 7 s of packets and pauses: more than the 5 s the shut-down waits.
    const QStringList initialise{QStringLiteral("--initialise")};
    QTest::newRow("initialisation") << initialise << QByteArray() << false << false;
    QTest::newRow("initialisation, a second SIGTERM") << initialise << QByteArray() << true << false;
    // The two console commands each queue one page, and both are expected to reach the sign before
    // the shut-down ends.
    QTest::newRow("two test pages") << QStringList() << QByteArray("test dive\ntest result\n") << false << true;
}

void TestShutDownFaults::queuedPagesAtShutDown()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, console);
    QFETCH(bool, secondSignal);
    QFETCH(bool, allSent);

    QTemporaryDir dir;
    const QString stateFile = dir.filePath(QStringLiteral("sign.json"));
    QProcess sign;
    const quint16 signPort
        = TestSupport::startListeningTool(sign, TestSupport::buildPath(QStringLiteral("signsim")),
                                          {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--state"),
                                           stateFile, QStringLiteral("--quiet")});
    QVERIFY(signPort != 0);
    const QString data = dir.filePath(QStringLiteral("data"));
    writeIni(data, "[General]\nLanguage = 1\nWifi IP = 127.0.0.1\nWifi Port = " + QByteArray::number(signPort) + "\n");

    QProcess program;
    QVERIFY(
        startCopy(program, data, QStringList{QStringLiteral("--use-display"), QStringLiteral("--logging")} + options)
        != 0);
    program.write(console);
    // The console answers each command once it is done: the pages are queued.
    QByteArray answers;
    // The += inside the condition gathers output across QTRY_VERIFY's retries until there is one
    // answer line per console line. With an empty console the condition holds at once.
    QTRY_VERIFY((answers += program.readAllStandardOutput()).count('\n') >= console.count('\n'));
    QElapsedTimer taken;
    taken.start();
    program.terminate();
    if (secondSignal) {
        QTest::qWait(300); // the first one has ended the event loop; the shut-down waits for the sign
        program.terminate();
    }
    QVERIFY(program.waitForFinished(20000));
    const qint64 exitMs = taken.elapsed();
    // A single signal has no time bound, because the shut-down may use its whole wait.
    if (secondSignal)
        QVERIFY2(exitMs < 5000, "the second signal did not end the wait for the sign");
    QCOMPARE(program.exitCode(), 0);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    const int atTheSign = packetsAtTheSign(stateFile);
    // value(0) gives the first file in Logs, or an empty path if there is none, and then the open
    // below fails.
    QFile log(QDir(data + QStringLiteral("/Logs")).entryInfoList(QDir::Files).value(0).filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    qInfo("%s: exit %lld ms after SIGTERM; %d packets reached the sign; report: %s", QTest::currentDataTag(), exitMs,
          atTheSign, qPrintable(error.section(QLatin1Char('\n'), -2).trimmed()));

    const bool reported = error.contains(QStringLiteral("still queued for the sign and not sent"));
    // The "not sent" report is expected on standard error, and in the log below, exactly when not
    // every page reached the sign.
    QCOMPARE(reported, !allSent);
    QCOMPARE(logged.contains("still queued for the sign and not sent"), !allSent);
    // Even a shut-down that is cut short must have delivered at least one packet. When every page
    // was sent, there must be at least two.
    QVERIFY(atTheSign >= (allSent ? 2 : 1));
    sign.terminate();
    sign.waitForFinished();
}

// A change the operator makes is in the file within a second, so a kill does not lose it.
void TestShutDownFaults::operatorChangeSurvivesAKill()
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    QProcess program;
    QVERIFY(startCopy(program, data) != 0);
    QFile ini(data + QStringLiteral("/Lumenboard.ini"));
    // The file is opened and closed on each call, so each QTRY_VERIFY retry reads it afresh as the
    // program rewrites it.
    const auto saved = [&ini] {
        if (!ini.open(QIODevice::ReadOnly))
            return false;
        const bool found = ini.readAll().contains("Half = *");
        ini.close();
        return found;
    };
    QElapsedTimer taken;
    taken.start();
    program.write("half *\n");
    QTRY_VERIFY(saved());
    const qint64 savedMs = taken.elapsed();
    ::kill(pid_t(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished(10000));
    // The change has to be in the file already before the kill, since a killed process cannot
    // write it out afterwards.
    QVERIFY(saved());
    qInfo("the half sign typed at the console was in the settings file %lld ms later, and still after SIGKILL",
          savedMs);
}

QTEST_GUILESS_MAIN(TestShutDownFaults)
#include "tst_shutdownfaults.moc"
