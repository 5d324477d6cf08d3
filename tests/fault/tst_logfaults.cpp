#include "FaultRig.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

// The packet log and the event log when their files go or cannot grow: each problem is reported once, the
// log is taken up again where it can be, and the program goes on answering and showing pages.
class TestLogFaults : public QObject
{
    Q_OBJECT

private slots:
    void packetLogDeletedWhileRunning();
    void packetLogOnAFullDisk();
    void eventLogCannotBeWritten();

private:
    // Queries while the fault stands, the next good update's page, the figures; the reports for the caller.
    void measure(FaultRig &rig, const char *fault, qint64 reportMs);
};

namespace {

QString day()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd"));
}

} // namespace

void TestLogFaults::measure(FaultRig &rig, const char *fault, qint64 reportMs)
{
    const int answered = rig.queriesAnswered(20);
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("AFTER"));
    qInfo("%s: reported %lld ms after the fault; queries answered %d/20; next good page %lld ms; resident %lld KiB; "
          "reports: %s",
          fault, reportMs, answered, pageMs, FaultRig::residentKiB(),
          qPrintable(rig.errors.join(QStringLiteral(" / "))));
    QCOMPARE(answered, 20);
    QVERIFY(pageMs >= 0);
}

void TestLogFaults::packetLogDeletedWhileRunning()
{
    FaultRig rig;
    QVERIFY(rig.start());
    rig.dm().setLoggingOn(true);
    QVERIFY(rig.goodPageMs(QStringLiteral("BEFORE")) >= 0);
    const QString log = rig.dataFolder() + QStringLiteral("/Logs/Lumenboard_%1.log").arg(day());

    QVERIFY(QDir(rig.dataFolder() + QStringLiteral("/Logs")).removeRecursively());
    QElapsedTimer since;
    since.start();
    rig.dm().pageWriter().WriteStringFiles(QStringLiteral("## page after the deletion .."),
                                           {QStringLiteral("DELETED")});
    QVERIFY(QTest::qWaitFor([&] { return !rig.errors.isEmpty(); }, 5000));
    measure(rig, "packet log deleted while running", since.elapsed());

    QCOMPARE(rig.errors.filter(QStringLiteral("was deleted or replaced while in use")).size(), 1);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(written.startsWith("\xEF\xBB\xBF## page after the deletion ..\r\n"));
    QVERIFY(written.contains("AFTER"));
}

void TestLogFaults::packetLogOnAFullDisk()
{
    FaultRig rig;
    QVERIFY(rig.start());
    rig.dm().setLoggingOn(true);
    QVERIFY(rig.goodPageMs(QStringLiteral("BEFORE")) >= 0);
    const QString log = rig.dataFolder() + QStringLiteral("/Logs/Lumenboard_%1.log").arg(day());

    // No file of this process may grow past the packet log's size: its next line fails as on a full disk, and
    // so does the event log's, which is longer already.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
    rlimit full = before;
    full.rlim_cur = rlim_t(QFileInfo(log).size());
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &full) == 0);
    QElapsedTimer since;
    since.start();
    for (int i = 0; i < 5; ++i)
        rig.dm().pageWriter().WriteStringFiles(QStringLiteral("## page on a full disk .."),
                                               {QStringLiteral("FULL %1").arg(i)});
    const bool reported = QTest::qWaitFor([&] { return !rig.errors.isEmpty(); }, 5000);
    const qint64 reportMs = since.elapsed();
    QVERIFY(QTest::qWaitFor([&] { return rig.dm().outputQueue().isEmpty(); }, 10000));
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &before) == 0);
    QVERIFY(reported);
    measure(rig, "packet log on a full disk", reportMs);

    // Each log told once, whatever the number of lines lost.
    QCOMPARE(rig.errors.size(), 2);
    QCOMPARE(rig.errors.filter(QStringLiteral("Cannot write the log")).size(), 1);
    QCOMPARE(rig.errors.filter(QStringLiteral("Cannot write the event log")).size(), 1);
    QCOMPARE(rig.errors.filter(QStringLiteral(": File too large")).size(), 2);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("AFTER"));
}

void TestLogFaults::eventLogCannotBeWritten()
{
    FaultRig rig;
    // A folder where the day's event log should be.
    QVERIFY(QDir().mkpath(rig.dataFolder() + QStringLiteral("/Logs/Events_%1.log").arg(day())));
    QElapsedTimer since;
    since.start();
    QVERIFY(rig.start());
    rig.dm().state().setSelectedHost(QStringLiteral("REC1"));
    measure(rig, "event log cannot be written", since.elapsed());
    QCOMPARE(rig.errors.size(), 1);
    QVERIFY(rig.errors.first().startsWith(QStringLiteral("Cannot write the event log")));
}

QTEST_GUILESS_MAIN(TestLogFaults)
#include "tst_logfaults.moc"
