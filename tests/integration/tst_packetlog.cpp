// The packet log goes on through a full disk and a deleted file: each problem told once, the log opened again.
#include "base/Localisation.h"
#include "output/PacketLog.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

class TestPacketLog : public QObject
{
    Q_OBJECT

private slots:
    void deletedWhileOpenIsWrittenAnew();
    void fullDiskIsReportedOnceAndLoggingResumes();

private:
    Localisation m_localisation; // the reports in English, as at start-up
};

void TestPacketLog::deletedWhileOpenIsWrittenAnew()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Logs/Lumenboard_2024_05_12.log"));
    PacketLog log;
    QSignalSpy failed(&log, &PacketLog::failed);
    QDir().mkpath(dir.filePath(QStringLiteral("Logs")));
    log.open(path);
    log.writeLine(QStringLiteral("## before .."));

    QVERIFY(QDir(dir.filePath(QStringLiteral("Logs"))).removeRecursively());
    log.writeLine(QStringLiteral("## after .."));
    log.writeLine(QStringLiteral("## later .."));
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("was deleted or replaced while in use")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF## after ..\r\n## later ..\r\n"));

    // Deleted a second time: a new problem, told again.
    QVERIFY(QFile::remove(path));
    log.writeLine(QStringLiteral("## again .."));
    QCOMPARE(failed.size(), 2);
    QVERIFY(QFile::exists(path));
}

void TestPacketLog::fullDiskIsReportedOnceAndLoggingResumes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("packets.log"));
    PacketLog log;
    QSignalSpy failed(&log, &PacketLog::failed);
    log.open(path);

    // Files of this process may not grow past 1 KiB: a write beyond fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
    rlimit small = before;
    small.rlim_cur = 1024;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    const QString line(100, u'x');
    for (int i = 0; i < 30; ++i)
        log.writeLine(line);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &before) == 0);
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.at(0).at(0).toString().startsWith(QStringLiteral("Cannot write the log")),
             qPrintable(failed.at(0).at(0).toString()));

    log.writeLine(QStringLiteral("## room again .."));
    QCOMPARE(failed.size(), 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().endsWith("## room again ..\r\n"));
}

QTEST_GUILESS_MAIN(TestPacketLog)
#include "tst_packetlog.moc"
