/*
 * Drives UpdateTransfer against a loopback FakeRecorder that each data row scripts. The recorder
 * waits for the request line, then sends its bytes: normally a big-endian 32-bit length and the
 * file, or a length of -1 followed by data until it closes. It can close after answering, stay
 * connected, or drop the first connections before reading anything. Each row checks that finished
 * fires exactly once, with the transfer no longer busy. It also checks the ok flag, the report
 * text, the FetchOutcome, what is left on disk, and how many connections and requests the recorder
 * saw. A second test checks that a new start abandons a transfer still in flight.
 */
#include "net/UpdateTransfer.h"

#include "TestSupport.h"
#include "base/Localisation.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Builds the four-byte big-endian length prefix the recorder sends ahead of the file; 5 gives the
// bytes 00 00 00 05.
QByteArray be32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A recorder on loopback that answers each transfer request with the bytes it is given.
class FakeRecorder : public QObject
{
public:
    QByteArray answer; // sent once the request line is complete
    // When false the connection stays open after the answer, so the transfer must finish on the
    // announced length alone or time out.
    bool closeAfterAnswer = true;
    int closeAtOnce = 0; // this many first connections are closed as soon as they are accepted
    // Counts every accepted connection, including the ones closed at once.
    int connections = 0;
    QList<QByteArray> requests; // what each answered connection sent

    quint16 listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &FakeRecorder::accept);
        return m_server.listen(QHostAddress::LocalHost, 0) ? m_server.serverPort() : 0;
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            // The increment happens before the comparison, so closeAtOnce = 1 closes only the
            // first connection. Its request is never recorded, which is why requests ends up with
            // connections - closeAtOnce entries.
            if (++connections <= closeAtOnce) {
                socket->close();
                continue;
            }
            // Each connection captures its own slot index, so bytes from interleaved connections
            // never mix.
            const qsizetype index = requests.size();
            requests.append(QByteArray());
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] {
                requests[index] += socket->readAll();
                // A request may arrive in several reads, so the answer waits for the closing CRLF.
                // The "answered" property stops later reads on the same socket from sending the
                // answer a second time.
                if (!requests[index].endsWith("\r\n") || socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                socket->write(answer);
                if (closeAfterAnswer)
                    socket->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
};

} // namespace

class TestUpdateTransfer : public QObject
{
    Q_OBJECT

    // Error texts are translated; English is loaded as at start-up.
    Localisation m_localisation;

private slots:
    void transfer_data();
    void transfer();
    void newStartAbandonsTheRunningTransfer();
};

void TestUpdateTransfer::transfer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("closeAfterAnswer");
    QTest::addColumn<int>("closeAtOnce");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("folderMissing");
    QTest::addColumn<QByteArray>("stored"); // null: the transfer fails and no file is left
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("connections");
    QTest::addColumn<QString>("outcome"); // "answered" (promptly or late), "timed out", "failed"

    // Building the array from sizeof keeps the embedded NUL that a C-string constructor would stop
    // at; the minus one drops only the terminator.
    static const char raw[] = "UPDATE|x|host|0|\xc3\xa9t\xe9\0\xff|^\r\nrow\r\n"; // bytes passed through untouched
    const QByteArray file(raw, sizeof raw - 1);
    // Used in the mid-file messages, which give bytes received against bytes announced, as in "N
    // of 100 bytes".
    const QString fileSize = QString::number(file.size());
    const qint64 mib4 = 4 * 1024 * 1024;
    const QByteArray kilo(1000, 'k');

    QTest::newRow("length-prefixed file, recorder closes")
        << be32(file.size()) + file << true << 0 << true << mib4 << false << file << "" << 1 << "answered";
    QTest::newRow("length-prefixed file, recorder stays connected")
        << be32(file.size()) + file << false << 0 << true << mib4 << false << file << "" << 1 << "answered";
    QTest::newRow("length 0 gives an empty file")
        << be32(0) << false << 0 << true << mib4 << false << QByteArray("") << "" << 1 << "answered";
    QTest::newRow("length -1 reads to the close")
        << be32(-1) + file << true << 0 << true << mib4 << false << file << "" << 1 << "answered";
    // A file of exactly maxBytes (1000) is accepted, so the limit is inclusive.
    QTest::newRow("length at the limit") << be32(1000) + kilo << false << 0 << true << qint64(1000) << false << kilo
                                         << "" << 1 << "answered";
    // 5 * 1024 * 1024 = 5242880 is over the 4194304 limit, and the transfer must refuse it from
    // the prefix alone, before any file bytes arrive.
    QTest::newRow("declared length over the limit")
        << be32(5 * 1024 * 1024) << false << 0 << true << mib4 << false << QByteArray()
        << "announced an update file of 5242880 bytes, more than the limit of 4194304 bytes" << 1 << "failed";
    // With length -1 there is no size to check up front, so the limit applies while reading: 2000
    // bytes arrive against a 1000-byte limit.
    QTest::newRow("length -1 runs past the limit")
        << be32(-1) + kilo + kilo << false << 0 << true << qint64(1000) << false << QByteArray()
        << "past the limit of 1000 bytes" << 1 << "failed";
    // Nothing accepts on this port, so the recorder counts 0 connections and the outcome is a
    // failure, not a timeout.
    QTest::newRow("nothing listening") << QByteArray() << true << 0 << false << mib4 << false << QByteArray()
                                       << "refused the connection" << 0 << "failed";
    // The recorder has an empty answer and stays connected, so only the 300 ms passed to the
    // constructor ends the wait.
    QTest::newRow("recorder never answers") << QByteArray() << false << 0 << true << mib4 << false << QByteArray()
                                            << "sent no answer within 300 ms" << 1 << "timed out";
    // The prefix announces 100 bytes but fewer follow, and the connection stays open. The report
    // must give how far the file got.
    QTest::newRow("recorder stalls mid-file")
        << be32(100) + file << false << 0 << true << mib4 << false << QByteArray()
        << "sent nothing for 300 ms after " + fileSize + " of 100 bytes" << 1 << "timed out";
    QTest::newRow("recorder closes mid-file")
        << be32(100) + file << true << 0 << true << mib4 << false << QByteArray()
        << "127.0.0.1 closed the connection after " + fileSize + " of 100 bytes" << 1 << "failed";
    // Only two of the four length bytes arrive before the close.
    QTest::newRow("recorder closes inside the length")
        << QByteArray(2, '\0') << true << 0 << true << mib4 << false << QByteArray()
        << "without sending the file's length" << 1 << "failed";
    // The first connection is dropped before any request is read. The transfer's single retry is
    // served, so the recorder counts 2 connections.
    QTest::newRow("closed at once, served on the retry")
        << be32(file.size()) + file << true << 1 << true << mib4 << false << file << "" << 2 << "answered";
    // The retry is dropped as well, and no third attempt follows.
    QTest::newRow("closed at once twice: one retry only")
        << be32(file.size()) + file << true << 2 << true << mib4 << false << QByteArray()
        << "without sending the file's length" << 2 << "failed";
    // The recorder did answer, so the outcome is still "answered"; ok is false because the file
    // cannot be stored in a folder that does not exist.
    QTest::newRow("file cannot be written") << be32(file.size()) + file << true << 0 << true << mib4 << true
                                            << QByteArray() << "cannot write the update file" << 1 << "answered";
}

void TestUpdateTransfer::transfer()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, closeAfterAnswer);
    QFETCH(int, closeAtOnce);
    QFETCH(bool, listening);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, folderMissing);
    QFETCH(QByteArray, stored);
    QFETCH(QString, error);
    QFETCH(int, connections);
    QFETCH(QString, outcome);

    QTemporaryDir dir;
    // Xfer always exists; with folderMissing the target points into Missing, which is never
    // created.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Xfer")));
    const QString target
        = dir.filePath(folderMissing ? QStringLiteral("Missing/Update.txt") : QStringLiteral("Xfer/Update.txt"));
    // A stale file stands in the target, so the checks below show that a failed transfer leaves no
    // file at all rather than the previous one.
    if (!folderMissing) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the previous update");
    }

    FakeRecorder recorder;
    recorder.answer = answer;
    recorder.closeAfterAnswer = closeAfterAnswer;
    recorder.closeAtOnce = closeAtOnce;
    QTcpSocket closed;
    const quint16 port = listening ? recorder.listen() : TestSupport::bindClosedPort(closed);
    QVERIFY(port != 0);

    // 300 is the timeout in milliseconds that the "300 ms" messages quote; maxBytes is the size
    // limit.
    UpdateTransfer transfer(300, maxBytes);
    QList<bool> busyWhenFinished;
    // Connected before the spy, this records isBusy at the moment finished is emitted. A lone
    // transfer must already report itself idle.
    connect(&transfer, &UpdateTransfer::finished, this, [&] { busyWhenFinished.append(transfer.isBusy()); });
    QSignalSpy finished(&transfer, &UpdateTransfer::finished);

    transfer.start(QHostAddress::LocalHost, port, target);
    // Start must not report synchronously, even when the connection will be refused.
    QVERIFY(transfer.isBusy());
    QCOMPARE(finished.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    // Gives a duplicate finished time to arrive.
    QTest::qWait(50); // a second report would come right behind the first
    QCOMPARE(finished.count(), 1);
    QCOMPARE(busyWhenFinished, QList<bool>{false});

    // The finished arguments used here are 0 (ok), 1 (report text) and 3 (outcome).
    const bool ok = finished.at(0).at(0).toBool();
    const QString reported = finished.at(0).at(1).toString();
    QVERIFY2(reported.contains(error), qPrintable(reported));
    // A null stored value marks a failing row. The length-0 row stores QByteArray(""), which is
    // empty but not null, so it must succeed.
    QCOMPARE(ok, !stored.isNull());
    QCOMPARE(reported.isEmpty(), ok);
    const auto ended = finished.at(0).at(3).value<FetchOutcome>();
    const QString endedAs = ended == FetchOutcome::TimedOut ? QStringLiteral("timed out")
        : ended == FetchOutcome::Failed                     ? QStringLiteral("failed")
                                                            : QStringLiteral("answered");
    QCOMPARE(endedAs, outcome);
    // For the unwritable target, the report names the path in native separators.
    if (folderMissing)
        QVERIFY2(reported.contains(QDir::toNativeSeparators(target)), qPrintable(reported));

    QFile result(target);
    QCOMPARE(result.exists(), ok);
    if (ok) {
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), stored);
    }
    // On success the folder holds only Update.txt, and on failure nothing, so no partial or
    // temporary file may remain.
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files), ok ? QStringList{"Update.txt"} : QStringList());

    QCOMPARE(recorder.connections, connections);
    QCOMPARE(recorder.requests.size(), qMax(0, connections - closeAtOnce));
    // Every answered connection sent exactly one request line naming the file.
    for (const QByteArray &request : recorder.requests)
        QCOMPARE(request, QByteArray("XFER|Update.txt\r\n"));
}

// The silent recorder keeps its connection open without answering. The 5000 ms timeout leaves only
// the second start to end the first transfer.
void TestUpdateTransfer::newStartAbandonsTheRunningTransfer()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Update.txt"));
    FakeRecorder silent;
    silent.closeAfterAnswer = false;
    FakeRecorder serving;
    serving.answer = be32(2) + "ok";
    const quint16 silentPort = silent.listen();
    const quint16 servingPort = serving.listen();

    UpdateTransfer transfer(5000);
    QList<bool> busyWhenFinished;
    connect(&transfer, &UpdateTransfer::finished, this, [&] { busyWhenFinished.append(transfer.isBusy()); });
    QSignalSpy finished(&transfer, &UpdateTransfer::finished);
    transfer.start(QHostAddress::LocalHost, silentPort, target);
    // Waits until the first transfer has sent its request, so it is truly mid-flight when the
    // second start comes.
    QTRY_COMPARE(silent.requests.size(), 1);
    transfer.start(QHostAddress::LocalHost, servingPort, target);

    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(finished.at(0).at(1).toString().contains(QStringLiteral("abandoned")));
    QCOMPARE(finished.at(1).at(0).toBool(), true);
    // The abandon report fires after the new transfer has begun, so isBusy is still true; only the
    // second report sees it idle.
    QCOMPARE(busyWhenFinished, (QList<bool>{true, false})); // the new transfer was still running
    QFile result(target);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), QByteArray("ok"));
}

QTEST_GUILESS_MAIN(TestUpdateTransfer)
#include "tst_updatetransfer.moc"
