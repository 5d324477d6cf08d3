/*
 * Drives SignOutput against a RecordingTransport to check how queued comment and packet pairs, and
 * pauses, are sent, logged and paced. init gives each test a new SharedState, OutputQueue,
 * PacketLog, transport and SignOutput, and cleanup deletes them, the output first since it holds
 * references to the others. Each tick takes one queue item: a pair is sent to the address of the
 * current LAN type and logged, a pause sends nothing, and a tick during a busy send waits. Some
 * tests call tick() by hand, while the timed ones let SignOutput's own timer run at the interval
 * given to setOutputInterval.
 */
#include "RecordingTransport.h"
#include "TestSupport.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PacketLog.h"
#include "output/PageWriter.h"
#include "output/SignOutput.h"
#include "sign/Packet.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestOutputTick : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onePairOrPausePerTick();
    void displayOffDrainsWithLogLines();
    void halfPointBytesAndLogLine();
    void addressFollowsLanTypeAtEachTick();
    void busySendMakesTheTickWait();
    void failedSendIsReportedAndQueueGoesOn();
    void timerPacesAndStopsWhenDrained();
    void slowSendGetsItsIntervalAfterIt();
    void selectionBookkeeping_data();
    void selectionBookkeeping();

private:
    // Closes the log first so everything written is in the file, then reads out.log from the
    // folder the tests open the log in.
    QByteArray logBytes();

    // Belongs to the test object, so it is kept across test functions.
    QTemporaryDir m_dir;
    // Owned by the test: created in init and deleted in cleanup in reverse order of creation.
    SharedState *m_state = nullptr;
    OutputQueue *m_queue = nullptr;
    PacketLog *m_log = nullptr;
    RecordingTransport *m_transport = nullptr;
    SignOutput *m_output = nullptr;
};

void TestOutputTick::init()
{
    m_state = new SharedState;
    // The display is on by default so ticks really send; displayOffDrainsWithLogLines turns it
    // off.
    m_state->setDisplayUsed(true);
    m_queue = new OutputQueue;
    m_log = new PacketLog;
    m_transport = new RecordingTransport;
    m_output = new SignOutput(*m_state, *m_queue, *m_log, *m_transport);
}

void TestOutputTick::cleanup()
{
    delete m_output;
    delete m_transport;
    delete m_log;
    delete m_queue;
    delete m_state;
}

QByteArray TestOutputTick::logBytes()
{
    m_log->close();
    QFile file(m_dir.filePath(QStringLiteral("out.log")));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void TestOutputTick::onePairOrPausePerTick()
{
    m_queue->appendPair(QStringLiteral("## one .."), QStringLiteral("P1"));
    m_queue->appendPauses(2);
    m_queue->appendPair(QStringLiteral("## two .."), QStringLiteral("P2"));

    // Two pairs with two pauses between them give sends of 1, 1, 1, 2, 2 over five ticks: one item
    // per tick, and the fifth tick on an empty queue sends nothing.
    const int expectedSends[] = {1, 1, 1, 2, 2};
    for (int sends : expectedSends) {
        m_output->tick();
        QCOMPARE(m_transport->sends.size(), sends);
    }
    QVERIFY(m_queue->isEmpty());
    // The second send carries only the packet of the second pair, not its comment.
    QCOMPARE(m_transport->sends.at(1).bytes, QByteArray("P2"));
}

// With the display off, ticks still drain the queue and log each pair, but the transport gets
// nothing.
void TestOutputTick::displayOffDrainsWithLogLines()
{
    m_state->setDisplayUsed(false);
    m_state->setLoggingShown(true);
    m_log->open(m_dir.filePath(QStringLiteral("out.log")));
    m_queue->appendPair(QStringLiteral("## a .."), QStringLiteral("X\rY"));
    m_queue->appendPauses(1);
    m_queue->appendPair(QStringLiteral("## b .."), QStringLiteral("Z"));
    for (int i = 0; i < 4; ++i)
        m_output->tick();

    QVERIFY(m_transport->sends.isEmpty());
    // The log starts with a UTF-8 byte-order mark and puts each comment and each packet on its own
    // CR LF line; the CR inside 'X\rY' is written unchanged, and the pause leaves no line.
    QCOMPARE(logBytes(), QByteArray("\xEF\xBB\xBF## a ..\r\nX\rY\r\n## b ..\r\nZ\r\n"));
}

void TestOutputTick::halfPointBytesAndLogLine()
{
    m_state->setLoggingShown(true);
    m_log->open(m_dir.filePath(QStringLiteral("out.log")));
    m_queue->appendPair(QStringLiteral("## half .."), QStringLiteral("7½"));
    m_output->tick();

    // ½ is sent as the single Windows-1252 byte 0xBD, but the log writes it in UTF-8 as two bytes.
    QCOMPARE(m_transport->sends.at(0).bytes, QByteArray("7\xBD"));
    QVERIFY(logBytes().endsWith("7\xC2\xBD\r\n"));
}

void TestOutputTick::addressFollowsLanTypeAtEachTick()
{
    // Distinct hosts and ports for the two connections show which one each send used; the default
    // LAN type takes the Wi-Fi pair.
    TestSupport::changeSettings(*m_state, [&](Settings &settings) {
        settings.WifiIP = QStringLiteral("127.0.0.1");
        settings.WifiPort = 1111;
        settings.WiredIP = QStringLiteral("127.0.0.2");
        settings.WiredPort = 2222;
    });
    m_queue->appendPair(QStringLiteral("## a .."), QStringLiteral("A"));
    m_queue->appendPair(QStringLiteral("## b .."), QStringLiteral("B"));
    m_output->tick();
    m_state->setLanType(Connection::Wired); // packets still waiting go to the new address
    m_output->tick();

    QCOMPARE(m_transport->sends.at(0).port, quint16(1111));
    QCOMPARE(m_transport->sends.at(1).host, QStringLiteral("127.0.0.2"));
    QCOMPARE(m_transport->sends.at(1).port, quint16(2222));
}

void TestOutputTick::busySendMakesTheTickWait()
{
    // With finishAtOnce off, the first send stays open: the second tick sends nothing, and its
    // pair stays queued until finish() ends the send.
    m_transport->finishAtOnce = false;
    m_queue->appendPair(QStringLiteral("## a .."), QStringLiteral("A"));
    m_queue->appendPair(QStringLiteral("## b .."), QStringLiteral("B"));
    m_output->tick();
    m_output->tick();
    QCOMPARE(m_transport->sends.size(), 1);
    QCOMPARE(m_queue->size(), 1); // the second pair waits

    m_transport->finish();
    m_output->tick();
    QCOMPARE(m_transport->sends.size(), 2);
    QCOMPARE(m_transport->sends.at(1).bytes, QByteArray("B"));
}

void TestOutputTick::failedSendIsReportedAndQueueGoesOn()
{
    // The failure text from the transport is passed on once through sendFailed, and after finish()
    // the next pair is still sent.
    QSignalSpy failures(m_output, &SignOutput::sendFailed);
    m_transport->finishAtOnce = false;
    m_queue->appendPair(QStringLiteral("## a .."), QStringLiteral("A"));
    m_queue->appendPair(QStringLiteral("## b .."), QStringLiteral("B"));
    m_output->tick();
    emit m_transport->failed(QStringLiteral("refused"));
    m_transport->finish();
    m_output->tick();

    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("refused"));
    QCOMPARE(m_transport->sends.size(), 2);
}

void TestOutputTick::timerPacesAndStopsWhenDrained()
{
    m_output->setOutputInterval(100);
    QSignalSpy drained(m_output, &SignOutput::drained);
    QElapsedTimer clock;
    clock.start();
    m_queue->appendPair(QStringLiteral("## a .."), QStringLiteral("A"));
    m_queue->appendPauses(1);
    m_queue->appendPair(QStringLiteral("## b .."), QStringLiteral("B"));
    // Appending alone started the timer; no tick is called by hand in this test.
    QVERIFY(m_output->isRunning());

    QTRY_COMPARE_WITH_TIMEOUT(drained.size(), 1, 5000);
    // three items and the empty tick: never early
    QVERIFY(clock.elapsed() >= 400);
    // Two pairs give two sends; the pause used a tick without sending.
    QCOMPARE(m_transport->sends.size(), 2);
    QVERIFY(!m_output->isRunning());
}

// The next send must start a full interval after the slow send ends, measured from the transport's
// sent signal rather than from when the tick fell due.
void TestOutputTick::slowSendGetsItsIntervalAfterIt()
{
    m_output->setOutputInterval(100);
    m_transport->finishAtOnce = false;
    qint64 endedAt = -1;
    connect(m_transport, &SignTransport::sent, m_transport, [&] { endedAt = m_transport->clock.elapsed(); });
    m_queue->appendPair(QStringLiteral("## a .."), QStringLiteral("A"));
    m_queue->appendPair(QStringLiteral("## b .."), QStringLiteral("B"));
    QTRY_COMPARE_WITH_TIMEOUT(m_transport->sends.size(), 1, 5000);

    // The sign holds the first packet longer than the interval; the tick due meanwhile waits for it.
    QTimer::singleShot(150, m_transport, &RecordingTransport::finish);
    QTRY_COMPARE_WITH_TIMEOUT(m_transport->sends.size(), 2, 5000);
    QVERIFY(endedAt >= 0);
    QVERIFY2(m_transport->sends.at(1).atMs - endedAt >= 100,
             qPrintable(QStringLiteral("%1 ms after the end").arg(m_transport->sends.at(1).atMs - endedAt)));
    // Removes the lambda connection, whose reference to endedAt ends with this function, before
    // the transport lives on to cleanup.
    m_transport->disconnect(m_transport);
}

// current is the text file recorded in state before the call. A select packet is queued when it
// differs from label or when always is set, and label is recorded either way; for example, current
// A with label A gives no entry.
void TestOutputTick::selectionBookkeeping_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QChar>("label");
    QTest::addColumn<bool>("always");
    QTest::addColumn<int>("entries");

    QTest::newRow("first selection after start") << QString() << QChar(u'A') << false << 1;
    QTest::newRow("already current") << QStringLiteral("A") << QChar(u'A') << false << 0;
    QTest::newRow("another file") << QStringLiteral("B") << QChar(u'A') << false << 1;
    QTest::newRow("always, even when current") << QStringLiteral("C") << QChar(u'C') << true << 1;
}

void TestOutputTick::selectionBookkeeping()
{
    QFETCH(QString, current);
    QFETCH(QChar, label);
    QFETCH(bool, always);
    QFETCH(int, entries);

    m_state->setCurrentTextFile(current);
    PageWriter writer(*m_state, *m_queue);
    writer.SelectTextFile(label, always);

    QCOMPARE(m_queue->size(), entries);
    QCOMPARE(m_state->currentTextFile(), QString(label));
    if (entries) {
        QCOMPARE(m_queue->items().at(0).comment, QStringLiteral("## Select text file %1 ..").arg(label));
        QCOMPARE(m_queue->items().at(0).packet, Packet::selectTextFile(label));
    }
}

QTEST_GUILESS_MAIN(TestOutputTick)
#include "tst_outputtick.moc"
