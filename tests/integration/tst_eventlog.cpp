// The event log of a run with a sign on loopback: start, the display switched, the sign lost and back, the
// recorder followed, an update with its id, the stop; and a log that cannot be written costs one report.
#include "FaultRig.h"
#include "FixedClock.h"
#include "LoopbackSign.h"
#include "TestSupport.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestEventLog : public QObject
{
    Q_OBJECT

private slots:
    void oneLinePerEvent();
    void unwritableLogIsReportedOnce();

private:
    // The day's file is the one looked for, even when a run passes midnight.
    const FixedClock m_clock{QDateTime(QDate(2024, 5, 1), QTime(12, 0))};
};

namespace {

// Builds the path of the day's event log from Clock::currentDate(), so it follows whatever clock
// is in force; a date of 1 May 2024 gives "<dataFolder>/Logs/Events_2024_05_01.log".
QString todaysLog(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/Logs/Events_") + Clock::currentDate().toString(QStringLiteral("yyyy_MM_dd"))
        + QStringLiteral(".log");
}

} // namespace

void TestEventLog::oneLinePerEvent()
{
    FaultRig rig;
    QVERIFY(rig.start());
    TDM &dm = rig.dm();
    LoopbackSign sign;
    // The sign is reached on loopback at the port LoopbackSign listens on, and the display is then
    // switched on, the second expected event.
    TestSupport::changeSettings(dm.state(), [&](Settings &settings) {
        settings.WifiIP = QStringLiteral("127.0.0.1");
        settings.WifiPort = sign.port();
    });
    dm.state().setDisplayUsed(true);

    // With the sign stopped the next page write is refused, the one "Connection refused" error
    // expected below; QTRY_COMPARE polls until the status turns to NotAnswering, and after the
    // restart the next write brings it back to Answering.
    sign.stop();
    dm.pageWriter().WriteStringFiles(QStringLiteral("## lost page .."), {QStringLiteral("LOST")});
    QTRY_COMPARE(dm.signStatus().state(), SignStatus::State::NotAnswering);
    QVERIFY(sign.restart());
    dm.pageWriter().WriteStringFiles(QStringLiteral("## page .."), {QStringLiteral("BACK")});
    QTRY_COMPARE(dm.signStatus().state(), SignStatus::State::Answering);
    dm.state().setSelectedHost(QStringLiteral("REC1"));
    QVERIFY(rig.goodPageMs(QStringLiteral("MARKER")) >= 0);
    dm.shutDown();

    QFile file(todaysLog(rig.dataFolder()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Every line must start with a date and a time to the second followed by a space; group 1 is
    // the event text, and a line without the stamp fails the test with that line shown.
    const QRegularExpression stamped(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.+)$"));
    QStringList events;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = stamped.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        events.append(match.captured(1));
    }
    const QString sent = QStringLiteral("127.0.0.1:%1").arg(sign.port());
    const QStringList expected{
        QStringLiteral("Lumenboard v %1 started, data folder ").arg(dm.state().versionText()),
        QStringLiteral("\"Use the Display\": on"),
        QStringLiteral("Error: cannot send to the sign at %1: Connection refused").arg(sent),
        QStringLiteral("The sign answers again; what it should show is sent again"),
        QStringLiteral("Following the recorder REC1"),
        QStringLiteral("Update 000001-MARKER loaded from the recorder REC1"),
        QStringLiteral("Lumenboard stopped"),
    };
    // The expected events are searched for in order by prefix: at never goes back, so they must
    // appear in this order, other lines may come between them, and a prefix such as "data folder "
    // matches whatever path follows.
    qsizetype at = 0;
    for (const QString &event : expected) {
        while (at < events.size() && !events.at(at).startsWith(event))
            ++at;
        QVERIFY2(at < events.size(), qPrintable(event + QStringLiteral("\n--- in ---\n") + events.join(u'\n')));
    }
    // Exactly one line holds "Error: ", so the write after the restart logged no further error.
    QCOMPARE(events.filter(QStringLiteral("Error: ")).size(), 1);
}

void TestEventLog::unwritableLogIsReportedOnce()
{
    FaultRig rig;
    // A folder where the day's file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(todaysLog(rig.dataFolder())));
    QVERIFY(rig.start());
    rig.dm().state().setSelectedHost(QStringLiteral("REC1"));
    QVERIFY(rig.goodPageMs(QStringLiteral("GOES ON")) >= 0);
    QVERIFY(rig.goodPageMs(QStringLiteral("STILL")) >= 0);
    // Two updates follow the start, each a chance to log, yet rig.errors holds a single report.
    QCOMPARE(rig.errors.size(), 1);
    QVERIFY2(rig.errors.first().startsWith(QStringLiteral("Cannot write the event log")),
             qPrintable(rig.errors.first()));
}

QTEST_GUILESS_MAIN(TestEventLog)
#include "tst_eventlog.moc"
