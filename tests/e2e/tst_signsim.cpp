// The simulated sign, driven over loopback TCP the way Lumenboard drives the real one:
// one packet per connection, state read back from its JSON state file.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every packet begins with these nine bytes; the "bad header" row removes the first of them.
const QByteArray PacketHeader("\0\0\0\0\0\x01Z00", 9);

// The first command is preceded by "\x02", each later one by "\x03\x02", and "\x04" closes the
// packet: {"GAX", "GBY"} becomes the header, "\x02GAX\x03\x02GBY\x04".
QByteArray packet(const QList<QByteArray> &commands)
{
    QByteArray bytes = PacketHeader;
    for (qsizetype i = 0; i < commands.size(); ++i)
        bytes += (i > 0 ? QByteArray("\x03\x02") : QByteArray("\x02")) + commands.at(i);
    return bytes + '\x04';
}

// Row i becomes the command "G" followed by letter 'A' + i, so ten rows fill A to J and an
// eleventh writes K.
QByteArray stringFiles(const QList<QByteArray> &rows)
{
    QList<QByteArray> commands;
    for (qsizetype i = 0; i < rows.size(); ++i)
        commands.append(QByteArray("G") + char('A' + i) + rows.at(i));
    return packet(commands);
}

// Text file A or B as initialisation and brightness write it; B shows the clock on row 9.
QByteArray textFile(char label, const QByteArray &colour)
{
    QList<QByteArray> rows;
    for (char row = 'A'; row <= 'J'; ++row) {
        const QByteArray call = label == 'B' && row == 'I' ? QByteArray("\x13") : QByteArray("\x10") + row;
        rows.append(QByteArray("\x1d"
                               "40\x1a"
                               "1\x1c"
                               "Z")
                    + colour + call);
    }
    return packet({QByteArray("A") + label
                   + "\x1b"
                     "0b\x17"
                   + rows.join('\r')});
}

// A value that is not an array gives an empty list, and elements that are not strings become empty
// strings.
QStringList strings(const QJsonValue &array)
{
    QStringList list;
    for (const QJsonValue &value : array.toArray())
        list.append(value.toString());
    return list;
}

} // namespace

// One signsim process runs per test, started by init on a free port; tests send packets over TCP
// and read the results from its state file.
class TestSignsim : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stringFilePageIsShown_data();
    void stringFilePageIsShown();
    void selectingTextFileBShowsClock_data();
    void selectingTextFileBShowsClock();
    void brightnessRewritesRowColours();
    void malformedPacketChangesNothing_data();
    void malformedPacketChangesNothing();
    void pictureIsKeptAndShown();
    void burstOfPacketsLosesNone();
    void briefPrintsRunsOfFramesAsOneLine();

private:
    void start(const QString &printing);
    void send(const QByteArray &bytes);
    QJsonObject stateAfter(int handled); // waits until packets + errors reaches `handled`

    QTemporaryDir m_dir;
    QProcess m_sign;
    quint16 m_port = 0;
};

void TestSignsim::init()
{
    start(QStringLiteral("--quiet"));
}

// signsim on a free port; `printing` is --quiet or --brief.
void TestSignsim::start(const QString &printing)
{
    QVERIFY(m_dir.isValid());
    // Error output goes straight to the test's console, so standard output holds only the
    // listening line and the frame lines that the brief test parses.
    m_sign.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_sign.start(QStringLiteral(LUMENBOARD_BUILD_DIR "/signsim"),
                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--state"),
                  m_dir.filePath(QStringLiteral("state.json")), printing});
    QVERIFY2(m_sign.waitForStarted(5000), qPrintable(m_sign.errorString()));
    // Only the first line is read, and it must be the listening line, since the port is parsed
    // from it.
    QVERIFY(m_sign.waitForReadyRead(5000));
    const QString first = QString::fromUtf8(m_sign.readLine()).trimmed();
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^signsim listening on 127\\.0\\.0\\.1:(\\d+)$")).match(first);
    QVERIFY2(match.hasMatch(), qPrintable(first));
    m_port = match.captured(1).toUShort();
}

void TestSignsim::cleanup()
{
    // The test requires signsim to exit normally with code 0 when terminated; the state file is
    // then deleted so the next test cannot read old counts.
    m_sign.terminate();
    QVERIFY(m_sign.waitForFinished(5000));
    QCOMPARE(m_sign.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_sign.exitCode(), 0);
    QFile::remove(m_dir.filePath(QStringLiteral("state.json")));
}

void TestSignsim::send(const QByteArray &bytes)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(socket.waitForConnected(3000));
    socket.write(bytes);
    QVERIFY(socket.waitForBytesWritten(3000));
    // send returns only once the connection is closed, so each packet gets its own connection,
    // finished before the next one opens.
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        QVERIFY(socket.waitForDisconnected(3000));
}

QJsonObject TestSignsim::stateAfter(int handled)
{
    QJsonObject state;
    // The file is read again on every poll; a missing or half-written file parses to an empty
    // object whose counts are zero, so waiting continues.
    const bool reached = QTest::qWaitFor(
        [&] {
            QFile file(m_dir.filePath(QStringLiteral("state.json")));
            if (file.open(QIODevice::ReadOnly))
                state = QJsonDocument::fromJson(file.readAll()).object();
            return state.value("packets").toInt() + state.value("errors").toInt() >= handled;
        },
        20000);
    // On timeout the last state read is still returned, so the caller's comparisons show what went
    // wrong.
    if (!reached)
        qWarning("signsim handled %d packets, expected %d", state.value("packets").toInt(), handled);
    return state;
}

void TestSignsim::stringFilePageIsShown_data()
{
    QTest::addColumn<QList<QByteArray>>("rows");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("ten-row page")
        << QList<QByteArray>{"A.KORVELANKA", "         USK", "", "3", "", "PLONGEON", "", "SPLASHLEDGER", "", ""}
        << QStringList{"A.KORVELANKA", "         USK", "", "3", "", "PLONGEON", "", "SPLASHLEDGER", "", ""};
    const QStringList decoded{QStringLiteral("7\u00bd"), QStringLiteral("J\u00e9r\u00f4me"),
                              QStringLiteral("\u20ac 5")};
    // The row bytes are read as code page 1252, so 0xBD shows as ½ and 0x80 as €; the seven
    // missing rows show as empty.
    QTest::newRow("code page 1252 bytes")
        << QList<QByteArray>{"7\xbd", "J\xe9r\xf4me", "\x80 5"} << decoded + QStringList(7, QString());
    QTest::newRow("eleventh row goes to K, not shown")
        << QList<QByteArray>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
}

void TestSignsim::stringFilePageIsShown()
{
    QFETCH(QList<QByteArray>, rows);
    QFETCH(QStringList, shown);

    send(stringFiles(rows));
    const QJsonObject state = stateAfter(1);
    QCOMPARE(state.value("errors").toInt(), 0);
    QCOMPARE(state.value("selected").toString(), QStringLiteral("A"));
    QCOMPARE(strings(state.value("shownRows")), shown);
    QCOMPARE(strings(state.value("rowColours")), QStringList(10, QStringLiteral("FFFFFF")));
    // Row K is stored although only A to J are shown.
    if (rows.size() > 10)
        QCOMPARE(state.value("stringFiles").toObject().value("K").toString(), QStringLiteral("11"));
}

void TestSignsim::selectingTextFileBShowsClock_data()
{
    QTest::addColumn<bool>("format24");
    QTest::addColumn<QString>("clock");

    // "E 1405" sets the time; only after "E'M" does row 9 show it as 14:05 rather than 02:05.
    QTest::newRow("24-hour") << true << QStringLiteral("14:05");
    QTest::newRow("before the 24-hour format is set") << false << QStringLiteral("02:05");
}

void TestSignsim::selectingTextFileBShowsClock()
{
    QFETCH(bool, format24);
    QFETCH(QString, clock);

    // The ninth row's text, "not shown", is replaced by the clock once text file B is selected.
    send(stringFiles({"TITLE", "", "", "", "", "", "", "", "not shown", "LAST"}));
    send(packet({"E 1405"}));
    if (format24)
        send(packet({"E'M"}));
    send(textFile('B', "FFFFFF"));
    send(packet({"E.SLB"}));
    // One count per packet sent: four, or five with the format packet.
    const QJsonObject state = stateAfter(format24 ? 5 : 4);
    QCOMPARE(state.value("errors").toInt(), 0);
    QCOMPARE(state.value("selected").toString(), QStringLiteral("B"));
    QCOMPARE(state.value("timeOfDay").toString(), QStringLiteral("1405"));
    const QStringList shown = strings(state.value("shownRows"));
    QCOMPARE(shown.size(), 10);
    QCOMPARE(shown.at(0), QStringLiteral("TITLE"));
    QCOMPARE(shown.at(8), clock);
    QCOMPARE(shown.at(9), QStringLiteral("LAST"));
}

void TestSignsim::brightnessRewritesRowColours()
{
    send(stringFiles({"ROW 1", "ROW 2"}));
    send(textFile('A', "FFFFFF"));
    // The second write replaces all ten row colours while the rows' text stays as it was.
    send(textFile('A', "878787"));
    const QJsonObject state = stateAfter(3);
    QCOMPARE(strings(state.value("rowColours")), QStringList(10, QStringLiteral("878787")));
    QCOMPARE(strings(state.value("shownRows")).mid(0, 2), (QStringList{"ROW 1", "ROW 2"}));
}

void TestSignsim::malformedPacketChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray good = stringFiles({"CHANGED"});
    QTest::newRow("bad header") << QByteArray(good).remove(0, 1);
    QTest::newRow("missing EOT") << good.chopped(1);
    QTest::newRow("missing STX") << QByteArray(good).remove(PacketHeader.size(), 1);
    // Two complete packets on one connection leave bytes after the first EOT, and the whole is
    // refused.
    QTest::newRow("bytes after EOT") << good + good;
    // The valid first command must not be applied when a later command in the same packet is
    // unknown.
    QTest::newRow("unknown command after a good one") << packet({"GACHANGED", "QZ"});
    QTest::newRow("colour not hex") << textFile('A', "87878G");
    QTest::newRow("picture dots not hex") << packet({"K00000000000010002FFFFFF00000G\r"});
}

void TestSignsim::malformedPacketChangesNothing()
{
    QFETCH(QByteArray, bytes);

    send(stringFiles({"BEFORE"}));
    QJsonObject before = stateAfter(1);
    send(bytes);
    QJsonObject after = stateAfter(2);
    QCOMPARE(after.value("errors").toInt(), 1);
    QVERIFY(!after.value("lastError").toString().isEmpty());
    // These keys are excluded from the comparison; every other key must be unchanged by the
    // refused packet.
    for (const char *volatileKey : {"errors", "lastError", "clock"}) {
        before.remove(volatileKey);
        after.remove(volatileKey);
    }
    QCOMPARE(after, before);

    // Still listening and still applying good packets.
    send(stringFiles({"AFTER"}));
    QCOMPARE(strings(stateAfter(3).value("shownRows")).value(0), QStringLiteral("AFTER"));
}

void TestSignsim::pictureIsKeptAndShown()
{
    // Two rows of two dots though the header says three rows; CR LF line ends as in a logo file.
    send(packet({"K00000000000030002FF000000FF00\r\n0000FFFFFFFF\r\n"}));
    send(packet({"AC\x1b"
                 "0b\x17\x1fP0000000000000"}));
    send(packet({"E.SLC"}));
    const QJsonObject state = stateAfter(3);
    QCOMPARE(state.value("errors").toInt(), 0);
    QCOMPARE(state.value("shownKind").toString(), QStringLiteral("picture"));
    const QJsonObject picture = state.value("picture").toObject();
    QCOMPARE(picture.value("name").toString(), QStringLiteral("000000000"));
    // The height stays the declared 3, although only two rows of dots were sent and stored.
    QCOMPARE(picture.value("height").toInt(), 3);
    QCOMPARE(picture.value("width").toInt(), 2);
    QCOMPARE(strings(picture.value("rows")), (QStringList{"FF000000FF00", "0000FFFFFFFF"}));
}

void TestSignsim::burstOfPacketsLosesNone()
{
    // 500 connections in a row, each waited out by send; stateAfter allows 20 seconds for them
    // all.
    constexpr int Count = 500;
    for (int i = 0; i < Count; ++i)
        send(stringFiles({QByteArray::number(i)}));
    const QJsonObject state = stateAfter(Count);
    QCOMPARE(state.value("packets").toInt(), Count);
    QCOMPARE(state.value("errors").toInt(), 0);
    // The last packet sent must be the one shown, with none counted as errors.
    QCOMPARE(strings(state.value("shownRows")).value(0), QString::number(Count - 1));
}

// The initialisation's blank frames, and packets that change nothing shown (a clock set, a row rewritten
// with the same text), each take one line; a malformed packet in the middle of a run does not split it.
void TestSignsim::briefPrintsRunsOfFramesAsOneLine()
{
    // Replaces the quiet process from init with one started in --brief mode.
    cleanup();
    start(QStringLiteral("--brief"));

    send(stringFiles({""}));
    // A row of spaces counts as blank, so frames #1 and #2 form one run of blank frames.
    send(stringFiles({"", "   "}));
    send(stringFiles({"HELLO"}));
    send(stringFiles({"HELLO"}));
    // This malformed packet gets no frame number and does not break the run of unchanged frames #4
    // and #5, the second of which is the clock set.
    send(stringFiles({"HELLO"}).chopped(1));
    send(packet({"E 1722"}));
    send(stringFiles({""}));
    send(stringFiles({"HELLO"}));
    send(stringFiles({"HELLO"}));
    // Nine handled: eight packets and one error.
    QCOMPARE(stateAfter(9).value("errors").toInt(), 1);
    m_sign.terminate(); // the run still being counted is printed on the way out
    QVERIFY(m_sign.waitForFinished(5000));

    QStringList lines;
    for (const QString &line : QString::fromUtf8(m_sign.readAllStandardOutput()).split(u'\n')) {
        // Only frame lines and run lines are kept, each cut at " | " so only its leading part is
        // compared.
        if (line.startsWith(u'#') || line.startsWith(u'\u2026'))
            lines.append(line.section(QStringLiteral(" | "), 0, 0));
    }
    QCOMPARE(lines,
             (QStringList{QStringLiteral("\u2026 2 blank frames (#1 to #2)"), QStringLiteral("#3 GA"),
                          QStringLiteral("\u2026 2 unchanged frames (#4 to #5)"),
                          QStringLiteral("\u2026 1 blank frame (#6)"), QStringLiteral("#7 GA"),
                          QStringLiteral("\u2026 1 unchanged frame (#8)")}));
    QVERIFY(m_sign.readAllStandardOutput().isEmpty());
    // Restarted in quiet mode because cleanup terminates a running process and requires exit code
    // 0.
    start(QStringLiteral("--quiet")); // for cleanup()
}

QTEST_GUILESS_MAIN(TestSignsim)
#include "tst_signsim.moc"
