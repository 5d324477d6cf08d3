// The simulated recorder, driven from the scoreboard's side: its messages, the update files it
// serves, its answers to host scans, and its refusal of scenarios it cannot play faithfully.
#include "TestSupport.h"

#include <QNetworkDatagram>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <QtEndian>

namespace {

// The three-byte mark every served update file must begin with; updateFileCarriesTheBoard skips it
// with mid(3) before splitting the fields.
const QByteArray Bom("\xEF\xBB\xBF");

// The 73 fixed fields of an update file's first line: field 4 + k holds column k.
int fieldOf(const char *column)
{
    // Built once, on the first call, as a function-local static; it lists 69 columns, which after
    // the four leading fields (the first three of which updateFileCarriesTheBoard reads back as
    // letter, host and flag) make the 73.
    static const QStringList columns
        = QStringLiteral("NewEvent ERound EAttempt EStart DiverA SurnameA DiverB SurnameB DiveNo "
                         "Position Tariff Board J1 J2 J3 J4 J5 J6 J7 J8 J9 J10 J11 JTot Points "
                         "CumPoints SBMode Place Needs Predict BackGrnd AText BText Labels M1 M2 M3 "
                         "M4 M5 M6 M7 M8 Synch Tots ShowRank Jdgs Penalty Station Stations "
                         "FirstNameA TeamA TeamCodeA FirstNameB TeamB TeamCodeB EventTitle "
                         "DiveDescription MeetTitle NoOfRounds NoOfDivers ShortDiveName ShortTitle "
                         "TeamA2 TeamCodeA2 TeamB2 TeamCodeB2 SecsPerDive DoNotRank TeamEvent")
              .split(QLatin1Char(' '));
    // Example: EStart sits at index 3, so fieldOf("EStart") is 7; TeamEvent, the last, gives 72,
    // so result fields start at 73. A name not in the list gives indexOf -1 and so field 3.
    return 4 + int(columns.indexOf(QLatin1String(column)));
}

} // namespace

// Each test launches the recsim binary against a scenario file, with m_scoreboard as the socket it
// reports to, then checks the datagrams, the served files, or the exit code and error text.
class TestRecsim : public QObject
{
    Q_OBJECT

private slots:
    // Binds a fresh loopback socket on a port the system picks; start hands that port to recsim
    // through --udp-port.
    void init();
    // Stops any recsim still running, such as one started with --loop, so the next test starts a
    // fresh process, and closes the socket so init can bind again.
    void cleanup();

    void updateFileCarriesTheBoard();
    void messagesAreWorded_data();
    void messagesAreWorded();
    void scanIsAnsweredForEveryRecorder_data();
    void scanIsAnsweredForEveryRecorder();
    void otherRequestIsClosedUnanswered();
    void nextStepWaitsForTheFetch();
    void badScenarioIsRefused_data();
    void badScenarioIsRefused();

private:
    // Returns false if the scenario cannot be written, recsim prints nothing for 5 seconds, or a
    // printed port is zero.
    bool start(const QByteArray &scenario, const QStringList &extra = {});
    // Returns an empty array on timeout, so callers compare against empty to assert that nothing
    // was sent.
    QByteArray nextDatagram(int timeoutMs = 5000);
    // Returns the file without its length prefix, an empty array if recsim closed without
    // answering, or a short text naming the failure.
    QByteArray fetch(const QByteArray &request = "XFER|Update.txt\r\n");

    // Holds scenario.json or bad.json, rewritten by each test.
    QTemporaryDir m_dir;
    QUdpSocket m_scoreboard; // stands where Lumenboard listens
    QProcess m_recsim;
    // Both ports come from recsim's first two output lines and stay zero until start has parsed
    // them.
    quint16 m_xferPort = 0;
    quint16 m_scanPort = 0;
};

void TestRecsim::init()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_scoreboard.bind(QHostAddress::LocalHost, 0));
}

void TestRecsim::cleanup()
{
    if (m_recsim.state() != QProcess::NotRunning) {
        m_recsim.terminate();
        QVERIFY(m_recsim.waitForFinished(5000));
    }
    m_scoreboard.close();
}

bool TestRecsim::start(const QByteArray &scenario, const QStringList &extra)
{
    QFile file(m_dir.filePath(QStringLiteral("scenario.json")));
    // A short write counts as a failure, so recsim is never launched against a truncated scenario.
    if (!file.open(QIODevice::WriteOnly) || file.write(scenario) != scenario.size())
        return false;
    file.close();
    // Ports of 0 for transfer and scan let recsim choose free ports, which it then prints for the
    // loop below to read.
    m_recsim.start(TestSupport::buildPath(QStringLiteral("recsim")),
                   QStringList{QStringLiteral("--scenario"), file.fileName(), QStringLiteral("--udp-port"),
                               QString::number(m_scoreboard.localPort()), QStringLiteral("--xfer-port"),
                               QStringLiteral("0"), QStringLiteral("--scan-port"), QStringLiteral("0"),
                               QStringLiteral("--speed"), QStringLiteral("0")}
                       + extra);
    // The first two lines name the transfer port and the scan port.
    static const QRegularExpression ports(QStringLiteral("^recsim listening on 127\\.0\\.0\\.1:(\\d+)\n"
                                                         "recsim answers host scans on 127\\.0\\.0\\.1:(\\d+)"));
    // Output may arrive in pieces, so it is gathered until the pattern, anchored at the start,
    // matches both lines.
    QByteArray seen;
    QRegularExpressionMatch match;
    while (!(match = ports.match(QString::fromUtf8(seen))).hasMatch()) {
        // Without this exit the loop would spin forever if recsim died or stayed silent.
        if (!m_recsim.waitForReadyRead(5000))
            return false;
        seen += m_recsim.readAllStandardOutput();
    }
    m_xferPort = quint16(match.captured(1).toUInt());
    m_scanPort = quint16(match.captured(2).toUInt());
    // A capture that does not convert to a port becomes 0, which counts as a failed start.
    return m_xferPort != 0 && m_scanPort != 0;
}

QByteArray TestRecsim::nextDatagram(int timeoutMs)
{
    // qWaitFor keeps the event loop running while it polls, so datagrams that arrive meanwhile
    // become visible.
    if (!QTest::qWaitFor([this] { return m_scoreboard.hasPendingDatagrams(); }, timeoutMs))
        return {};
    // Only one datagram is taken per call; any others stay queued for the next call.
    return m_scoreboard.receiveDatagram().data();
}

// The scoreboard's side of a transfer: the file's bytes, checked against the length prefix.
QByteArray TestRecsim::fetch(const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_xferPort);
    if (!socket.waitForConnected(3000))
        return "no connection";
    socket.write(request);
    QByteArray bytes;
    // Reads until recsim closes the connection or 3 seconds pass without data; the readAll after
    // the loop picks up bytes that came with the close.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(3000))
        bytes += socket.readAll();
    bytes += socket.readAll();
    // An empty reply means the connection was closed unanswered, which
    // otherRequestIsClosedUnanswered expects.
    if (bytes.isEmpty())
        return {};
    // The first four bytes are a big-endian count of the bytes that follow: a 120-byte file
    // arrives as 124 bytes whose prefix reads 120.
    const qint32 length = qFromBigEndian<qint32>(bytes.constData());
    // A mismatch returns readable text rather than empty, so a later comparison fails showing what
    // went wrong.
    return length == bytes.size() - 4 ? bytes.mid(4) : QByteArray("length prefix does not match");
}

void TestRecsim::updateFileCarriesTheBoard()
{
    QVERIFY(start(R"({"host": "pool-a", "letter": "a", "flag": "1",
        "defaults": {"Station": "-1", "ShortTitle": "DEFAULT", "MeetTitle": "Open de Lyon"},
        "steps": [{"board": {"SBMode": 1, "NewEvent": true, "J1": "7½", "J7": " ", "Tariff": 3.4,
                             "SurnameA": "LEFÈVRE", "ShortTitle": "W 3M", "TeamEvent": "0", "Needs": null},
                   "results": [["1", "73.60", "102", "Océane MÉNARD", "6", "TLS"], ["", "", 1, "Ida", 2, ""]]}]})"));

    // The notice that a new file is ready names the host and the loopback address and ends with
    // the "^" mark.
    const QList<QByteArray> message = nextDatagram().split('|');
    QCOMPARE(message, (QList<QByteArray>{"UPDATE", "1", "pool-a", "1", "127.0.0.1", "^"}));

    const QByteArray file = fetch();
    QVERIFY2(file.startsWith(Bom), file.toHex().left(80).constData());
    QVERIFY(file.endsWith("|^\r\n"));
    const QStringList fields = QString::fromUtf8(file.mid(3).chopped(4)).split(QLatin1Char('|'));
    // 73 fixed fields plus two result rows of six fields each gives 85; chopped(4) has already
    // removed the closing "|^" and CR LF.
    QCOMPARE(fields.size(), 73 + 2 * 6);
    QCOMPARE(fields.mid(1, 3), (QStringList{"a", "pool-a", "1"}));

    // The expectations trace each conversion: JSON true becomes "True", the number 3.4 becomes
    // "3.4", null becomes empty, a board value overrides its default (ShortTitle), defaults fill
    // columns the board leaves unset (Station, MeetTitle), columns in neither stay empty, and a
    // lone space is kept.
    const QList<QPair<const char *, QString>> expected{
        {"NewEvent", "True"},
        {"SBMode", "1"},
        {"J1", QStringLiteral("7½")},
        {"J7", " "},
        {"Tariff", "3.4"},
        {"SurnameA", QStringLiteral("LEFÈVRE")},
        {"ShortTitle", "W 3M"},
        {"Station", "-1"},
        {"MeetTitle", "Open de Lyon"},
        {"TeamEvent", "0"},
        {"Needs", ""},
        {"J2", ""},
        {"DiveDescription", ""},
    };
    // The column name is the failure message, so a mismatch shows which field broke.
    for (const auto &[column, text] : expected)
        QVERIFY2(fields.at(fieldOf(column)) == text, column);
    // Result rows follow the fixed fields in order, and the numbers 1 and 2 in the second row come
    // out as the texts "1" and "2".
    QCOMPARE(
        fields.mid(73),
        (QStringList{"1", "73.60", "102", QStringLiteral("Océane MÉNARD"), "6", "TLS", "", "", "1", "Ida", "2", ""}));
    // With one step and no --loop, recsim ends on its own after playing it, with exit code 0.
    QVERIFY(m_recsim.waitForFinished(5000));
    QCOMPARE(m_recsim.exitCode(), 0);
}

void TestRecsim::messagesAreWorded_data()
{
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QByteArray>("datagram");

    // The name field stays empty between SLCONFIG and the followed host, and the numeric style 4
    // is written as text.
    QTest::newRow("configuration") << QByteArray(R"("slconfig": {"follow": "pool-b", "style": 4})")
                                   << QByteArray("SLCONFIG||pool-b|4|^");
    QTest::newRow("configuration for a named scoreboard")
        << QByteArray(R"("slconfig": {"name": "north", "style": "x"})") << QByteArray("SLCONFIG|north||x|^");
    // The hour is padded to two digits, so "9:05:30" becomes 09|05|30; the host comes from the
    // scenario that messagesAreWorded builds.
    QTest::newRow("clock at a time of day") << QByteArray(R"("clock": {"at": "9:05:30", "caption": "MEN 1M, FINAL"})")
                                            << QByteArray("CLOCK|1|pool-a|09|05|30|MEN 1M, FINAL|^");
    QTest::newRow("announcement") << QByteArray(R"("announce": true)") << QByteArray("SPLASHLEDGER|pool-a|^");
    // A "message" step gets "|^" appended, while a "raw" step in the next row is sent exactly as
    // written.
    QTest::newRow("message gets its end mark") << QByteArray(R"("message": "SBCONTROL")") << QByteArray("SBCONTROL|^");
    QTest::newRow("raw text as it is") << QByteArray(R"("raw": "UPDATE|no end mark")")
                                       << QByteArray("UPDATE|no end mark");
    // The length 4 is given explicitly because the expected bytes contain a zero byte, at which a
    // plain literal would stop.
    QTest::newRow("raw bytes") << QByteArray(R"("rawHex": "ff fe 00 5e")") << QByteArray("\xff\xfe\x00^", 4);
}

void TestRecsim::messagesAreWorded()
{
    QFETCH(QByteArray, step);
    QFETCH(QByteArray, datagram);
    // The step is spliced into a one-step scenario whose host is pool-a, the host the clock and
    // announcement rows expect.
    QVERIFY(start(R"({"host": "pool-a", "steps": [{)" + step + "}]}"));
    QCOMPARE(nextDatagram(), datagram);
}

void TestRecsim::scanIsAnsweredForEveryRecorder_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("to the loopback address") << QStringLiteral("127.0.0.1");
    // This row checks that a scan sent to the loopback broadcast address still reaches recsim's
    // scan port.
    QTest::newRow("to the loopback broadcast") << QStringLiteral("127.255.255.255");
}

void TestRecsim::scanIsAnsweredForEveryRecorder()
{
    QFETCH(QString, address);
    // The second recorder gives no letter, yet it must still answer the scan like the first.
    QVERIFY(start(R"({"recorders": [{"host": "pool-b", "letter": "b"}, {"host": "pool-a"}], "steps": []})",
                  {QStringLiteral("--loop")})); // nothing to play: runs until stopped
    QUdpSocket asker;
    QCOMPARE(asker.writeDatagram("HELLO", QHostAddress(address), m_scanPort), qint64(5));
    // A set, because the test does not fix the order in which the two recorders answer.
    QSet<QByteArray> answers{nextDatagram(), nextDatagram()};
    QCOMPARE(answers, (QSet<QByteArray>{"SPLASHLEDGER|pool-a|^", "SPLASHLEDGER|pool-b|^"}));
    QVERIFY(nextDatagram(200).isEmpty()); // one answer per recorder, nothing else
}

void TestRecsim::otherRequestIsClosedUnanswered()
{
    QVERIFY(
        start(R"({"steps": [{"board": {"SBMode": "2"}}]})", {QStringLiteral("--fetch-wait"), QStringLiteral("30")}));
    QVERIFY(nextDatagram().startsWith("UPDATE|"));
    // A request for any other file is closed with nothing sent, so fetch returns an empty array.
    QCOMPARE(fetch("XFER|Other.txt\r\n"), QByteArray());
    // The update file is still served afterwards, so the refused request did not use it up.
    QVERIFY(fetch().startsWith(Bom + "SBDATA|a|recsim|0|"));
}

// Two recorders share one transfer port, so the second file may only replace the first once it was read.
void TestRecsim::nextStepWaitsForTheFetch()
{
    QVERIFY(start(R"({"recorders": [{"host": "pool-a", "flag": "1"}, {"host": "pool-b", "letter": "b", "flag": "1"}],
                      "steps": [{"board": {"EStart": "1"}}, {"recorder": "pool-b", "board": {"EStart": "2"}}]})",
                  {QStringLiteral("--fetch-wait"), QStringLiteral("30")}));
    QCOMPARE(nextDatagram(), QByteArray("UPDATE|1|pool-a|1|127.0.0.1|^"));
    // No second notice may come within 300 ms while the first file is still unread.
    QVERIFY(nextDatagram(300).isEmpty());
    QByteArray first = fetch();
    // Splitting the raw bytes works here because the byte-order mark only touches field 0, far
    // from EStart.
    QCOMPARE(first.split('|').value(fieldOf("EStart")), QByteArray("1"));
    QCOMPARE(nextDatagram(), QByteArray("UPDATE|1|pool-b|1|127.0.0.1|^"));
    QByteArray second = fetch();
    // The second step's "recorder" key sends its board to pool-b, so its file carries pool-b's
    // letter and host.
    QCOMPARE(second.split('|').mid(1, 3), (QList<QByteArray>{"b", "pool-b", "1"}));
    QCOMPARE(second.split('|').value(fieldOf("EStart")), QByteArray("2"));
    QVERIFY(m_recsim.waitForFinished(5000));
    QCOMPARE(m_recsim.exitCode(), 0);
}

void TestRecsim::badScenarioIsRefused_data()
{
    // Each row pairs a broken scenario with a fragment that recsim's error output must contain.
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QString>("reason");

    // The colon is missing on the second line, and the parse error must say so by line.
    QTest::newRow("not JSON") << QByteArray("{\"steps\": [\n{\"board\" {}}]}") << "line 2";
    QTest::newRow("unknown column") << QByteArray(R"({"steps": [{"board": {"Tarif": "3.0"}}]})")
                                    << "step 1 (\"board\"): unknown column \"Tarif\"";
    // Column names are matched exactly: "sbmode" is refused although SBMode exists.
    QTest::newRow("unknown column in defaults")
        << QByteArray(R"({"defaults": {"sbmode": "1"}})") << "defaults: unknown column \"sbmode\"";
    // A "|" inside a value would shift every later field of the file, so the whole scenario is
    // refused.
    QTest::newRow("separator inside a value")
        << QByteArray(R"({"steps": [{"board": {"M1": "A|B"}}]})") << "holds a \"|\"";
    // Each result row must have six fields; this one has five.
    QTest::newRow("result row of five fields")
        << QByteArray(R"({"steps": [{"board": {}, "results": [["1", "2", "1", "Ida", "3"]]}]})")
        << "step 1 (\"board\") result row 1";
    QTest::newRow("misspelt step key") << QByteArray(R"({"steps": [{"dealy": 2, "raw": "x"}]})")
                                       << "unknown key \"dealy\"";
    QTest::newRow("two things in one step")
        << QByteArray(R"({"steps": [{"raw": "x", "announce": true}]})") << "give exactly one of";
    QTest::newRow("unknown recorder") << QByteArray(
        R"({"host": "pool-a", "steps": [{"recorder": "pool-c", "raw": ""}]})")
                                      << "no recorder \"pool-c\"";
    QTest::newRow("negative delay") << QByteArray(R"({"steps": [{"delay": -1, "raw": "x"}]})") << "\"delay\"";
    QTest::newRow("clock without a time")
        << QByteArray(R"({"steps": [{"clock": {"caption": "NEXT"}}]})") << "either \"in\" or \"at\"";
}

void TestRecsim::badScenarioIsRefused()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QString, reason);
    QFile file(m_dir.filePath(QStringLiteral("bad.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(scenario);
    file.close();
    // Launched directly rather than through start, which would wait for the listening lines that a
    // refused scenario never prints.
    m_recsim.start(TestSupport::buildPath(QStringLiteral("recsim")),
                   {QStringLiteral("--scenario"), file.fileName(), QStringLiteral("--udp-port"),
                    QString::number(m_scoreboard.localPort()), QStringLiteral("--xfer-port"), QStringLiteral("0"),
                    QStringLiteral("--scan-port"), QStringLiteral("0")});
    QVERIFY(m_recsim.waitForFinished(5000));
    // The test requires exit code 2 for a refused scenario, and the reason on standard error.
    QCOMPARE(m_recsim.exitCode(), 2);
    const QString error = QString::fromUtf8(m_recsim.readAllStandardError());
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(m_recsim.readAllStandardOutput().isEmpty()); // refused before listening or sending
    QVERIFY(!m_scoreboard.hasPendingDatagrams());
}

QTEST_GUILESS_MAIN(TestRecsim)
#include "tst_recsim.moc"
