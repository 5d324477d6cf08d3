/*
 * Checks how the program copes when its storage misbehaves: a locked or read-only database, a full
 * disk, unusable settings files, a settings writer killed mid-write, a deleted data folder, a
 * database file full of noise, script files that cannot be written, and control characters in a
 * message row. Most cases go through measureFaultThenGoodPage: the recorder serves one fault
 * update, the test waits for the single report, checks that 20 queries are still answered, runs an
 * optional repair and waits for the next good page. fullDisk and settingsKilledWhileWritten run
 * this same executable again with one slot name as its argument and an environment variable set;
 * the child slots skip themselves when that variable is empty. Each case prints its figures with
 * qInfo.
 */
#include "FaultRig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Set to "1" by fullDisk in the child's environment; fullDiskChild skips itself unless it is
// non-empty.
const char *const ChildVariable = "LUMENBOARD_FULL_DISK_CHILD";
// Carries the settings file's path to settingsWriterChild; an empty value makes that slot skip.
const char *const SettingsChildVariable = "LUMENBOARD_SETTINGS_WRITER_CHILD";
// Used as both the soft and the hard RLIMIT_FSIZE in the child, and doubled by fullDiskChild so
// its update file is sure to outgrow it.
constexpr rlim_t FileSizeLimit = 1024 * 1024;

// One fault update that the recorder serves, the next good page, and the figures for the table.
void measureFaultThenGoodPage(FaultRig &rig, const QByteArray &file, const std::function<void()> &repair,
                              const QString &reported)
{
    // Installed before announceFault so that the transfer of the fault update gets this answer: a
    // length prefix of the file's size, the file, then a close.
    rig.answerNextWith([file](QTcpSocket *socket) {
        socket->write(FaultRig::lengthPrefix(qint32(file.size())) + file);
        socket->disconnectFromHost();
    });
    QElapsedTimer taken;
    taken.start();
    rig.announceFault();
    // Up to 20 s for the first report. A failing QVERIFY returns only from this helper; the test
    // is already marked failed when the caller goes on.
    QVERIFY(QTest::qWaitFor([&] { return !rig.errors.isEmpty(); }, 20000));
    const qint64 reportMs = taken.elapsed();
    // Checked against 20 below: the program has to keep answering queries after the fault.
    const int answered = rig.queriesAnswered(20);
    // An empty std::function is skipped; fullDiskChild passes {} because nothing there can be
    // repaired.
    if (repair)
        repair();
    // A negative value means the good page was not shown, which the check below rejects.
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK1"));
    // Test functions without data rows, such as fullDiskChild and dataFolderDeleted, have no data
    // tag, so the function name is logged instead.
    qInfo("%s: reported %lld ms after the fault update was announced; queries answered %d/20; next good page "
          "%lld ms after the repair; resident %lld KiB; reports: %s",
          QTest::currentDataTag() ? QTest::currentDataTag() : QTest::currentTestFunction(), reportMs, answered, pageMs,
          FaultRig::residentKiB(), qPrintable(rig.errors.join(QStringLiteral(" / "))));
    QCOMPARE(answered, 20);
    QVERIFY(pageMs >= 0);
    // Exactly one report, however long the fault lasts, and it has to contain the expected text.
    QVERIFY2(rig.errors.size() == 1 && rig.errors.first().contains(reported), qPrintable(rig.errors.join('\n')));
}

// The core's own connection to the board tables.
QSqlDatabase programConnection(const QString &databaseFile)
{
    // Searches every registered connection by its database file; passing false to database() keeps
    // the lookup from opening a connection.
    for (const QString &name : QSqlDatabase::connectionNames()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.databaseName() == databaseFile)
            return db;
    }
    // An invalid connection when none matches, which the caller rejects through isValid().
    return {};
}

} // namespace

// Qt Test runs these slots in declaration order; in an ordinary run the two child slots only skip.
class TestStoreFaults : public QObject
{
    Q_OBJECT

private slots:
    void database_data();
    void database();
    void fullDisk();
    void fullDiskChild();
    void settingsGarbage_data();
    void settingsGarbage();
    void settingsKilledWhileWritten();
    void settingsWriterChild();
    void dataFolderDeleted();
    void databaseThatIsNotADatabase();
    void scriptFilesOnAFullDisk();
    void signCommandInAMessage();
};

void TestStoreFaults::database_data()
{
    // true: another connection holds an exclusive transaction; false: the program's own connection
    // is switched to query_only.
    QTest::addColumn<bool>("locked"); // else read-only
    QTest::addColumn<QString>("reported");
    QTest::newRow("locked by another program") << true << "database is locked";
    QTest::newRow("read-only") << false << "readonly database";
}

void TestStoreFaults::database()
{
    QFETCH(bool, locked);
    QFETCH(QString, reported);
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    const QString file = rig.dm().tables().databaseFile();

    // Root writes to a file without write permission, so read-only is the engine's own switch.
    QSqlDatabase own = programConnection(file);
    QVERIFY(own.isValid());
    const QString lockName = QStringLiteral("other-program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), lockName);
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QSqlQuery fault(locked ? other : own);
        // A fault that could not be set up would make the rest meaningless, so its SQL error is
        // shown here.
        QVERIFY2(fault.exec(locked ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("PRAGMA query_only = 1")),
                 qPrintable(fault.lastError().text()));
        measureFaultThenGoodPage(
            rig, FaultRig::updateFile(QStringLiteral("DB")),
            [&] {
                // The repair undoes the same switch on the same connection: ROLLBACK ends the
                // exclusive transaction, query_only = 0 allows writes again.
                QSqlQuery repair(locked ? other : own);
                repair.exec(locked ? QStringLiteral("ROLLBACK") : QStringLiteral("PRAGMA query_only = 0"));
            },
            reported);
        // Closed inside the block so that every QSqlDatabase handle on this name is gone before
        // removeDatabase below, which Qt otherwise warns about as a connection still in use.
        other.close();
    }
    QSqlDatabase::removeDatabase(lockName);
}

// A full disk, unprivileged: the same test again in a child process whose files may not grow past
// 1 MiB (RLIMIT_FSIZE, with SIGXFSZ ignored so a write fails instead of killing the process).
void TestStoreFaults::fullDisk()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets fullDiskChild know it runs under the limit rather than as an ordinary slot.
    environment.insert(QLatin1String(ChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // The modifier runs in the child after fork and before exec, so only the child gets the limit;
    // the limit and the ignored SIGXFSZ both carry over across exec.
    child.setChildProcessModifier([] {
        const rlimit limit{FileSizeLimit, FileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
    });
    // Merged so that readAll() below holds both the child's log and its test results.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Given a slot name, the Qt Test executable runs that one function only.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("fullDiskChild")});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    // Only the child's QINFO lines are passed on, so its figures appear in this run's log.
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("QINFO"))
            qInfo("child %s", line.constData());
    }
    // A child that skipped would exit 0 but print SKIP instead of PASS, so the PASS line is
    // required as well.
    QVERIFY2(child.exitCode() == 0 && output.contains("PASS   : TestStoreFaults::fullDiskChild()"), output.constData());
}

void TestStoreFaults::fullDiskChild()
{
    // In an ordinary run there is no file size limit, so the full-disk case would not hold.
    if (qEnvironmentVariableIsEmpty(ChildVariable))
        QSKIP("runs inside fullDisk(), under a file size limit");
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    // A good first line, then more than the disk takes.
    QByteArray file = FaultRig::updateFile(QStringLiteral("DISK"));
    // 2 MiB of filler after the good first line: the write passes the 1 MiB limit and fails with
    // EFBIG, reported as "File too large".
    file += QByteArray(qsizetype(FileSizeLimit) * 2, 'x');
    // No repair: the check is that the next, smaller page is still written under the same limit.
    measureFaultThenGoodPage(rig, file, {}, QStringLiteral("File too large"));
}

void TestStoreFaults::settingsGarbage_data()
{
    QTest::addColumn<QByteArray>("ini"); // the whole file
    QTest::addColumn<QStringList>("reported"); // one report each, in this order
    QTest::addColumn<bool>("keptAside");

    // 4096 bytes of deterministic noise, the same on every run; the row below expects it to be
    // reported as not UTF-8.
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) % 251);
    // A valid settings text with CRLF line ends; only its encoding makes it unusable.
    const QString text = QStringLiteral("[General]\r\nLanguage=1\r\nLANType=1\r\n");
    // A UTF-16 byte order mark followed by the text's code units as they sit in memory.
    const QByteArray utf16
        = QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    // Only the three unreadable files (UTF-16, noise, empty) are expected to be kept aside; files
    // whose values are bad are not.
    QTest::newRow("UTF-16") << utf16 << QStringList{"it is not UTF-8 text"} << true;
    QTest::newRow("binary noise") << noise << QStringList{"it is not UTF-8 text"} << true;
    QTest::newRow("empty") << QByteArray() << QStringList{"it is empty"} << true;
    // The expected reports are in the opposite order from the keys in the file, and the loop below
    // compares them index by index, so the order in which the program reports is checked as well.
    QTest::newRow("values that are not numbers")
        << QByteArray("[General]\nLanguage = 1\nDisplayRows = many\nWifi Port = ten\nUse Logo = yes\n")
        << QStringList{"\"Use Logo\" = \"yes\" is not a whole number", "\"Wifi Port\" = \"ten\" is not a whole number",
                       "\"DisplayRows\" = \"many\" is not a whole number"}
        << false;
    // Out-of-range ports fall back to the defaults named in the report (10001 for the wifi port,
    // 3001 for the wired one).
    QTest::newRow("values out of range")
        << QByteArray("[General]\nLanguage = 1\nWifi Port = 70000\nWired Port = -1\nLANType = -7\nLumIndex = 99\n")
        << QStringList{"\"Wifi Port\" = 70000 is not between 1 and 65535. The default, 10001, is used.",
                       "\"Wired Port\" = -1 is not between 1 and 65535. The default, 3001, is used.",
                       "\"LANType\" = -7 is not between 0 and 1", "\"LumIndex\" = 99 is not between 0 and 5"}
        << false;
    QTest::newRow("a language that is not a number")
        << QByteArray("[General]\nLanguage = en\n") << QStringList{"\"Language\" = \"en\" is not a whole number"}
        << false;
    QTest::newRow("colour codes and half sign")
        << QByteArray("[General]\nLanguage = 1\nHalf = ~\nLumiere1 = 12345\nLumiere5 = GGGGGG\n")
        << QStringList{"\"Half\" = \"~\": a half point", "\"Lumiere1\" = \"12345\" is not a colour code",
                       "\"Lumiere5\" = \"GGGGGG\" is not a colour code"}
        << false;
    // Values far beyond Settings::MaxDisplayRows and MaxDisplayCharacters; the checks below
    // require that the values in use stay within those limits.
    QTest::newRow("2,000,000,000 rows and characters")
        << QByteArray("[General]\nLanguage = 1\nDisplayRows = 2000000000\nDisplayCharacters = 2000000000\n")
        << QStringList{"2000000000 display rows", "2000000000 characters per row"} << false;
    QTest::newRow("27 rows") << QByteArray("[General]\nLanguage = 1\nDisplayRows = 27\n")
                             << QStringList{"27 display rows"} << false;
}

// What cannot be used is said, and the default taken; a file that cannot be read at all is kept aside
// before the first write replaces it.
void TestStoreFaults::settingsGarbage()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, reported);
    QFETCH(bool, keptAside);
    FaultRig rig;
    QVERIFY(rig.start(ini, 5000, true));
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK1"));
    const int answered = rig.queriesAnswered(20);
    const SharedState &state = rig.dm().state();
    qInfo("%s: started; rows %d, characters %d; queries answered %d/20; first good page %lld ms; resident %lld KiB; "
          "reports: %s",
          QTest::currentDataTag(), state.displayRows(), state.displayCharacters(), answered, pageMs,
          FaultRig::residentKiB(), qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QCOMPARE(answered, 20);
    QVERIFY(pageMs >= 0);
    // Only a file kept aside has to leave every setting at its default; files with bad values may
    // still supply their good ones.
    QVERIFY(state.settings() == Settings() || !keptAside);
    QVERIFY(state.displayRows() <= Settings::MaxDisplayRows);
    QVERIFY(state.displayCharacters() <= Settings::MaxDisplayCharacters);
    // Each expected report is matched as a substring, in order, against the report at the same
    // index.
    QCOMPARE(rig.errors.size(), reported.size());
    for (int i = 0; i < reported.size(); ++i)
        QVERIFY2(rig.errors.at(i).contains(reported.at(i)), qPrintable(rig.errors.at(i)));

    const QDir data(rig.dataFolder());
    // A copy kept aside is recognised by the name pattern only; at most one is expected.
    const QStringList aside = data.entryList({QStringLiteral("Lumenboard-unreadable-*.ini")}, QDir::Files);
    QCOMPARE(aside.size(), keptAside ? 1 : 0);
    // The operator changes a setting: the file is written within a second, the copy aside stays as it was.
    rig.dm().state().setHalfText(QStringLiteral("*"));
    const auto written = [&data] {
        QFile file(data.filePath(QStringLiteral("Lumenboard.ini")));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("Half = *");
    };
    // QTRY_VERIFY polls up to its default of 5 s.
    QTRY_VERIFY(written());
    if (keptAside) {
        QFile kept(data.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The kept copy must be byte for byte the file the test started with, not the rewritten
        // one.
        QCOMPARE(kept.readAll(), ini);
        // The first report has to name where the unreadable file was put.
        QVERIFY(rig.errors.first().contains(kept.fileName()));
    }
}

// A settings file written over and over, read meanwhile and after the writer is killed at a random moment:
// every reading finds one whole file, the old one or the new.
void TestStoreFaults::settingsKilledWhileWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lumenboard.ini"));
    // Another tool's keys, kept by every write: a write of some length.
    QByteArray others = "[Other]\n";
    for (int i = 0; i < 20000; ++i)
        others += "key" + QByteArray::number(i) + " = a value another tool keeps here\n";
    QFile start(path);
    QVERIFY(start.open(QIODevice::WriteOnly) && start.write(others) == others.size());
    start.close();
    // The file as it was, or as a write leaves it: every key of both sections, "Lumiere4" written last.
    const auto whole = [&path, &others] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = file.readAll();
        // A whole file is either exactly the starting text or one with the last foreign key kept
        // and ending in the Lumiere4 line; a file cut short lacks that ending.
        return text == others || (text.contains("key19999 = ") && text.endsWith("Lumiere4 = 5F5F5F\n"));
    };

    constexpr int Kills = 10;
    int readings = 0;
    int wholeReadings = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(SettingsChildVariable), path);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("settingsWriterChild")});
        QVERIFY(child.waitForStarted());
        // The child prints one line just before its first write, so reading begins only once
        // writing has started.
        QVERIFY(child.waitForReadyRead(10000)); // writing from now on
        // 50 readings in the first run, 17 more in each run after it, so the kill lands at a
        // different point each time; with the reading after each kill that makes 500 + 765 + 10 =
        // 1275 readings in all.
        for (int i = 0; i < 50 + 17 * kill; ++i, ++readings)
            wholeReadings += whole() ? 1 : 0;
        // SIGKILL, so the writer gets no chance to finish or clean up.
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        ++readings;
        wholeReadings += whole() ? 1 : 0;
    }
    qInfo("settings written over and over by a writer killed %d times: %d of %d readings found a whole file", Kills,
          wholeReadings, readings);
    // Every reading, during and after the writes, has to find a whole file.
    QCOMPARE(wholeReadings, readings);
}

void TestStoreFaults::settingsWriterChild()
{
    const QString path = qEnvironmentVariable(SettingsChildVariable);
    if (path.isEmpty())
        QSKIP("runs inside settingsKilledWhileWritten()");
    SettingsFile file(path);
    Settings settings;
    // The flush is needed because stdout to a pipe is fully buffered; without it the parent's
    // waitForReadyRead would time out.
    std::fputs("writing\n", stdout);
    std::fflush(stdout);
    // Writes until the parent kills it; the rows alternate between 10 and 20 so that each write
    // differs from the one before.
    for (int i = 0;; ++i) {
        settings.DisplayRows = i % 2 ? 20 : 10;
        file.write(settings);
    }
}

void TestStoreFaults::dataFolderDeleted()
{
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    // Removes the data folder, the database's folder included, while the program runs.
    QVERIFY(QDir(rig.dataFolder()).removeRecursively());
    // The operator puts the folder back; the open database lives on in its deleted file meanwhile.
    measureFaultThenGoodPage(
        rig, FaultRig::updateFile(QStringLiteral("GONE")),
        [&] { QDir().mkpath(rig.dataFolder() + QStringLiteral("/Xfer")); },
        QStringLiteral("cannot write the update file"));
}

// 64 KiB of noise where the board tables' file is: kept aside, a new one made, the program starts.
void TestStoreFaults::databaseThatIsNotADatabase()
{
    FaultRig rig;
    // The noise file is placed before start(), so the program meets it at startup.
    const QString folder = rig.dataFolder() + QStringLiteral("/SLUData");
    QVERIFY(QDir().mkpath(folder));
    QByteArray noise(64 * 1024, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    QFile garbage(folder + QStringLiteral("/SLUDatabase.sqlite"));
    QVERIFY(garbage.open(QIODevice::WriteOnly) && garbage.write(noise) == noise.size());
    garbage.close();

    QElapsedTimer taken;
    taken.start();
    // Startup must succeed despite the unusable file; on failure the reports are shown.
    QVERIFY2(rig.start(), qPrintable(rig.errors.join('\n')));
    const qint64 startMs = taken.elapsed();
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK1"));
    const int answered = rig.queriesAnswered(20);
    qInfo("started in %lld ms; first good page %lld ms; queries answered %d/20; reports: %s", startMs, pageMs, answered,
          qPrintable(rig.errors.join(QStringLiteral(" / "))));
    QVERIFY(pageMs >= 0);
    QCOMPARE(answered, 20);
    // The unreadable database gives exactly one report.
    QCOMPARE(rig.errors.size(), 1);
    const QStringList aside = QDir(folder).entryList({QStringLiteral("SLUDatabase-unreadable-*.sqlite")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QVERIFY2(rig.errors.first().contains(QStringLiteral("was not a database"))
                 && rig.errors.first().contains(aside.first()),
             qPrintable(rig.errors.first()));
    QFile kept(folder + QLatin1Char('/') + aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The kept copy must be the noise exactly, unchanged by the program.
    QCOMPARE(kept.readAll(), noise);
}

// The script files beside the tables on a full disk: every update still shows, the failure is said once.
void TestStoreFaults::scriptFilesOnAFullDisk()
{
    FaultRig rig;
    QVERIFY(rig.start());
    // Each script file becomes a symlink to /dev/full, where every write fails with ENOSPC.
    for (const char *name : {"/debug.sql", "/debug1.sql"}) {
        QFile::remove(rig.dataFolder() + QLatin1String(name));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), rig.dataFolder() + QLatin1String(name)));
    }
    constexpr int Updates = 20;
    int shown = 0;
    qint64 slowestMs = 0;
    for (int i = 0; i < Updates; ++i) {
        const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK%1").arg(i));
        shown += pageMs >= 0 ? 1 : 0;
        // A page that was not shown gives -1 and so never raises the maximum; the count above
        // catches it.
        slowestMs = qMax(slowestMs, pageMs);
    }
    qInfo("%d of %d updates shown, the slowest %lld ms after it was announced; reports: %s", shown, Updates, slowestMs,
          qPrintable(rig.errors.join(QStringLiteral(" / "))));
    QCOMPARE(shown, Updates);
    // One report for all 20 updates.
    QCOMPARE(rig.errors.size(), 1);
    QVERIFY2(rig.errors.first().contains(QStringLiteral("debug1.sql"))
                 && rig.errors.first().contains(QStringLiteral("No space left on device")),
             qPrintable(rig.errors.first()));
}

// A message row carrying a packet's end and a new packet that would select text file C, and every other
// control character besides: the sign gets one well-framed page and stays on text file A.
void TestStoreFaults::signCommandInAMessage()
{
    FaultRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);
    QString injected = QStringLiteral("HELLO") + QChar(0x04) + QString(5, QChar(0)) + QChar(0x01)
        + QStringLiteral("Z00") + QChar(0x02) + QStringLiteral("E.SLC") + QChar(0x04);
    // Every C0 control character besides CR and LF is added too.
    for (char16_t c = 0; c < 0x20; ++c) {
        if (c != u'\r' && c != u'\n') // they end the update file's line
            injected += QChar(c);
    }
    injected += QChar(0x7F);
    const QByteArray file = FaultRig::updateFile(injected);
    rig.answerNextWith([file](QTcpSocket *socket) {
        socket->write(FaultRig::lengthPrefix(qint32(file.size())) + file);
        socket->disconnectFromHost();
    });
    QElapsedTimer taken;
    taken.start();
    rig.announceFault();
    // Waits for the printable run HELLOZ00E, with the control characters gone from between its
    // letters.
    QVERIFY(QTest::qWaitFor([&] { return rig.markerShown(QStringLiteral("HELLOZ00E")); }, 15000));
    const qint64 shownMs = taken.elapsed();
    const int answered = rig.queriesAnswered(20);
    const SignState &sign = rig.dm().signModel().state();
    QString row;
    // Only used to log the row that carries HELLO.
    for (const QString &text : sign.stringFiles()) {
        if (text.contains(QStringLiteral("HELLO")))
            row = text;
    }
    qInfo("the page shown %lld ms after it was announced, its message row \"%s\"; packets refused by the sign %d; "
          "text file selected %s; queries answered %d/20; reports: %s",
          shownMs, qPrintable(row), sign.errors(), qPrintable(sign.selected()), answered,
          qPrintable(rig.errors.join(QStringLiteral(" / "))));
    // The sign model counts no refused packets, so every packet stayed well framed.
    QCOMPARE(sign.errors(), 0);
    QCOMPARE(sign.selected(), QStringLiteral("A"));
    QCOMPARE(answered, 20);
    // Control characters in a message give no report at all.
    QCOMPARE(rig.errors, QStringList());
}

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
