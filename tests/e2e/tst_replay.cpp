// signsim --replay: a packet log written by the program plays back to the frames the sign showed.
#include "TestSupport.h"
#include "output/PacketLog.h"
#include "sign/Packet.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each test writes a log through the program's own PacketLog, runs signsim --replay on it as a
// separate process, and checks its exit code, its printed output and the state and frame files it
// leaves.
class TestReplay : public QObject
{
    Q_OBJECT

private slots:
    void logPlaysBackToTheLastFrame_data();
    void logPlaysBackToTheLastFrame();
    void brokenLogIsReported();

private:
    QString writeLog(const QStringList &entries);
    int replay(const QStringList &arguments, QByteArray *output = nullptr);

    QTemporaryDir m_dir;
};

// Entries alternate between a "##" comment line and the packet it describes, the layout the replay
// reads back.
QString TestReplay::writeLog(const QStringList &entries)
{
    const QString path = m_dir.filePath(QStringLiteral("Lumenboard_2024_05_01.log"));
    // The old file is removed first so the log holds only this row's entries, whatever open does
    // with an existing file.
    QFile::remove(path);
    PacketLog log;
    log.open(path);
    for (const QString &entry : entries)
        log.writeLine(entry);
    log.close();
    return path;
}

// Returns -1 for a timeout or an abnormal exit, which keeps those cases apart from signsim's own
// exit codes.
int TestReplay::replay(const QStringList &arguments, QByteArray *output)
{
    QProcess sign;
    sign.start(TestSupport::buildPath(QStringLiteral("signsim")), arguments);
    if (!sign.waitForFinished(30000))
        return -1;
    if (output)
        *output = sign.readAllStandardOutput() + sign.readAllStandardError();
    return sign.exitStatus() == QProcess::NormalExit ? sign.exitCode() : -1;
}

void TestReplay::logPlaysBackToTheLastFrame_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("rows");

    // Two rows of text; the expected shown rows are these two plus eight empty ones, ten in all.
    const QStringList page{QStringLiteral("3M      TR 2"), QStringLiteral("E.LEFÈVRE 7½")};
    // Text files hold CRs: their log lines come broken.
    QTest::newRow("text files and a page")
        << QStringList{QStringLiteral("## Write text file B (row 9 calls clock)"),
                       Packet::textFileB(QStringLiteral("FFFFFF")),
                       QStringLiteral("## Write text file A (calling string files A to J .."),
                       Packet::textFileA(QStringLiteral("878787")),
                       QStringLiteral("## Write dive data to string files A-J .."),
                       Packet::stringFiles(page)}
        << "A" << (page + QStringList(8, QString()));
    // Picture rows end in CR like the text files; with the picture's text file selected, no text
    // rows are expected.
    QTest::newRow("picture lines end in CR")
        << QStringList{QStringLiteral("## Write RGB dots picture file 000000000"),
                       Packet::picture(QStringLiteral("FF0000FF0000\r00FF0000FF00\r")),
                       QStringLiteral("## Write text file C (for picture file) .."),
                       Packet::textFileC(),
                       QStringLiteral("## Select text file C .."),
                       Packet::selectTextFile(u'C')}
        << "C" << QStringList();
}

void TestReplay::logPlaysBackToTheLastFrame()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, selected);
    QFETCH(QStringList, rows);

    const QString state = m_dir.filePath(QStringLiteral("state.json"));
    const QString frames = m_dir.filePath(QStringLiteral("frames"));
    // The frames directory is cleared so that images from an earlier row do not add to the count
    // below.
    QDir(frames).removeRecursively();
    QByteArray output;
    QCOMPARE(replay({QStringLiteral("--replay"), writeLog(entries), QStringLiteral("--state"), state,
                     QStringLiteral("--png"), frames},
                    &output),
             0);
    // The comment names each frame.
    QVERIFY2(output.contains(entries.at(0).toUtf8()), output.constData());

    QFile file(state);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject sign = QJsonDocument::fromJson(file.readAll()).object();
    // Comments and packets alternate, so six entries give three packets and three frame images.
    QCOMPARE(sign.value(QStringLiteral("packets")).toInt(), entries.size() / 2);
    QCOMPARE(sign.value(QStringLiteral("errors")).toInt(), 0);
    QCOMPARE(sign.value(QStringLiteral("selected")).toString(), selected);
    QCOMPARE(sign.value(QStringLiteral("shownRows")).toVariant().toStringList(), rows);
    QCOMPARE(QDir(frames).entryList({QStringLiteral("frame-*.png")}, QDir::Files).size(), entries.size() / 2);
}

void TestReplay::brokenLogIsReported()
{
    QByteArray output;
    // The second entry has a header and a start byte but no closing EOT, so it is malformed.
    const QString path = writeLog({QStringLiteral("## Write dive data .."),
                                   Packet::PacketHeader() + Packet::STX + QStringLiteral("GAno end"),
                                   QStringLiteral("## Select text file A .."), Packet::selectTextFile(u'A')});
    // Exit code 1 reports the broken packet, yet the replay still goes on to the select packet and
    // reports both packets replayed.
    QCOMPARE(replay({QStringLiteral("--replay"), path, QStringLiteral("--quiet")}, &output), 1);
    QVERIFY2(output.contains("line 2: packet without EOT"), output.constData());
    QVERIFY2(output.contains("replayed 2 packets"), output.constData());
    // A log that does not exist also gives exit code 1, with a "cannot read" message.
    QCOMPARE(replay({QStringLiteral("--replay"), m_dir.filePath(QStringLiteral("missing.log"))}, &output), 1);
    QVERIFY2(output.contains("cannot read"), output.constData());
}

QTEST_GUILESS_MAIN(TestReplay)
#include "tst_replay.moc"
