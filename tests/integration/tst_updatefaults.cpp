// An update is all or nothing: a fault at any step of writing it leaves the last good board whole (tables,
// shared state, nothing queued for the sign) and reaches the operator naming its cause; the next good update
// then shows.
#include "TestSupport.h"
#include "app/TDM.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>

namespace {

// Result-list row fields: place, score, round code, name, start order, team code.
using ListFields = QStringList;

// A new event on the result list for every scoreboard: it clears S1 to S3, copies ScoreB into S1 and
// rebuilds TempResult, so every table of the board is written.
QByteArray updateFile(const QString &diver, const QString &stations, const QList<ListFields> &rows)
{
    QStringList fields{"SBDATA", "a", "REC1", "0"};
    QStringList columns(Col::Count);
    columns[Col::NewEvent] = "True";
    columns[Col::SBMode] = "2";
    columns[Col::Station] = "-1";
    columns[Col::DiverA] = diver;
    columns[Col::Stations] = stations;
    columns[Col::ShortTitle] = "W 3M FINAL";
    fields += columns;
    for (const ListFields &row : rows)
        fields += row;
    return (fields.join('|') + "|^\r\n").toUtf8();
}

// A recorder on loopback that answers every transfer request with the current file.
class Recorder : public QObject
{
public:
    QByteArray file;

    quint16 listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().endsWith("\r\n"))
                        return;
                    QByteArray length(4, '\0');
                    qToBigEndian(qint32(file.size()), length.data());
                    socket->write(length + file);
                    socket->disconnectFromHost();
                });
            }
        });
        return m_server.listen(QHostAddress::LocalHost, 0) ? m_server.serverPort() : 0;
    }

private:
    QTcpServer m_server;
};

} // namespace

class TestUpdateFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void faultLeavesTheLastGoodBoard_data();
    void faultLeavesTheLastGoodBoard();
    void scriptFilesOnAFullDiskRefuseNothing();

private:
    // Fetches and loads the recorder's file as an "UPDATE" message would; the text reported, if any.
    QString update(const QByteArray &file);
    // Every table and the state the pages read, as one comparable text.
    QString board();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Recorder> m_recorder;
    std::unique_ptr<TDM> m_dm;
};

void TestUpdateFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_recorder = std::make_unique<Recorder>();
    const quint16 port = m_recorder->listen();
    QVERIFY(port != 0);
    TestSupport::prepareProgramFolder(m_dir->filePath("program"));
    StartOptions options = TestSupport::testOptions(m_dir->path());
    options.xferPort = port;
    m_dm = std::make_unique<TDM>(options);
    m_dm->startUp();
    m_dm->state().setOutputIntervalMs(20);
    m_dm->signOutput().setOutputInterval(20);
}

void TestUpdateFaults::cleanup()
{
    if (m_dm)
        m_dm->shutDown();
    m_dm.reset();
    m_recorder.reset();
    m_dir.reset();
}

QString TestUpdateFaults::update(const QByteArray &file)
{
    m_recorder->file = file;
    QSignalSpy reported(&m_dm->errors(), &ErrorReport::reported);
    m_dm->updates().GetUpdateFile("UPDATE|1|REC1|0|127.0.0.1|^");
    [&] { QTRY_VERIFY(m_dm->state().updateIdle()); }();
    return reported.isEmpty() ? QString() : reported.constLast().at(0).toString();
}

QString TestUpdateFaults::board()
{
    QStringList text;
    for (BoardTable table : {BoardTable::ScoreB, BoardTable::S1, BoardTable::S2, BoardTable::S3}) {
        QStringList values;
        if (const auto record = m_dm->tables().record(table)) {
            for (const QVariant &value : record->values())
                values.append(value.toString());
        }
        text.append(QString("%1: %2 rows %3")
                        .arg(boardTableName(table))
                        .arg(m_dm->tables().recordCount(table))
                        .arg(values.join(',')));
    }
    for (const ListRow &row : m_dm->tables().tempResult().rows())
        text.append(QString("TempResult: %1 %2 %3").arg(row.placeText(), row.Name).arg(row.score()));
    const SharedState &state = m_dm->state();
    text.append(QString("state: panel %1 stations %2 page %3-%4 cursor %5")
                    .arg(int(state.panelMode()))
                    .arg(state.stationCount())
                    .arg(state.pageFirst())
                    .arg(state.pageLast())
                    .arg(m_dm->tables().tempResult().position()));
    return text.join('\n');
}

void TestUpdateFaults::faultLeavesTheLastGoodBoard_data()
{
    QTest::addColumn<QString>("trigger"); // SQL that makes one table write fail
    QTest::addColumn<QStringList>("cause"); // what the report must name

    const auto failing = [](const char *when, const char *table) {
        return QString("CREATE TRIGGER fault BEFORE %1 ON \"%2\" BEGIN SELECT RAISE(ABORT, 'fault in %2'); END")
            .arg(when, table);
    };
    QTest::newRow("ScoreB edited") << failing("UPDATE", "ScoreB") << QStringList{"fault in ScoreB"};
    QTest::newRow("station cleared") << failing("DELETE", "S2") << QStringList{"fault in S2"};
    QTest::newRow("station copied") << failing("INSERT", "S1") << QStringList{"fault in S1"};
    QTest::newRow("result list rebuilt") << failing("INSERT", "TempResult") << QStringList{"fault in TempResult"};
}

void TestUpdateFaults::faultLeavesTheLastGoodBoard()
{
    QFETCH(QString, trigger);
    QFETCH(QStringList, cause);

    QCOMPARE(update(updateFile("GOOD", "1",
                               {{"1", "300.00", "5", "Ada", "1", "FRA"}, {"2", "290.00", "5", "Bea", "2", "NOR"}})),
             QString());
    // S2 holds a row, so that clearing it has something to delete.
    m_dm->tables().executeStatements({R"(INSERT INTO "S2" SELECT * FROM "ScoreB")"});
    QTRY_VERIFY(!m_dm->signOutput().isRunning()); // the good page has gone out
    const QString good = board();

    m_dm->tables().executeStatements({trigger});
    QSignalSpy queued(&m_dm->outputQueue(), &OutputQueue::appended);
    const QString error = update(updateFile("BAD", "3", {{"1", "310.00", "5", "Cyd", "1", "GER"}}));
    for (const QString &text : cause)
        QVERIFY2(error.contains(text), qPrintable(error));
    QCOMPARE(board(), good);
    QCOMPARE(queued.size(), 0);

    m_dm->tables().executeStatements({"DROP TRIGGER fault"});
    QCOMPARE(update(updateFile("NEXT", "2", {{"1", "320.00", "5", "Dee", "1", "ITA"}})), QString());
    QCOMPARE(m_dm->tables().record(BoardTable::ScoreB)->text(Col::DiverA), QString("NEXT"));
    QCOMPARE(m_dm->tables().recordCount(BoardTable::S2), 0);
    QCOMPARE(m_dm->tables().tempResult().count(), 1);
    QCOMPARE(m_dm->state().stationCount(), 2);
    QVERIFY(!queued.isEmpty());
}

// The script files are a debugging aid: a full disk under them costs no update, and is said once.
void TestUpdateFaults::scriptFilesOnAFullDiskRefuseNothing()
{
    const QString folder = m_dm->state().dataFolder();
    const auto fillDisk = [&folder] {
        for (const char *name : {"debug.sql", "debug1.sql"}) {
            QFile::remove(folder + name);
            QVERIFY(QFile::link("/dev/full", folder + name));
        }
    };
    fillDisk();
    QSignalSpy reported(&m_dm->errors(), &ErrorReport::occurred); // every report, repeats too
    for (const char *diver : {"ONE", "TWO", "THREE"}) {
        update(updateFile(diver, "1", {{"1", "300.00", "5", "Ada", "1", "FRA"}}));
        QCOMPARE(m_dm->tables().record(BoardTable::ScoreB)->text(Col::DiverA), QString(diver));
        QCOMPARE(m_dm->tables().recordCount(BoardTable::S1), 1);
    }
    QCOMPARE(reported.size(), 1);
    const QString report = reported.first().at(0).toString();
    QVERIFY2(report.contains("debug.sql") && report.contains("No space left"), qPrintable(report));

    // Saved again, then full again: a new failure is a new report.
    for (const char *name : {"debug.sql", "debug1.sql"})
        QVERIFY(QFile::remove(folder + name));
    update(updateFile("FOUR", "1", {}));
    QCOMPARE(reported.size(), 1);
    QVERIFY(QFile::exists(folder + "debug1.sql"));
    fillDisk();
    update(updateFile("FIVE", "1", {}));
    QCOMPARE(reported.size(), 2);
    QCOMPARE(m_dm->tables().record(BoardTable::ScoreB)->text(Col::DiverA), QString("FIVE"));
}

QTEST_GUILESS_MAIN(TestUpdateFaults)
#include "tst_updatefaults.moc"
