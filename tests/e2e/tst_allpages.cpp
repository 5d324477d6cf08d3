// Every kind of page on its whole road: recsim plays a short scenario per page, Lumenboard loads it and
// writes the page, signsim shows it. The rows run in order on one scoreboard, as a meet would: the result
// list is paged forward and back, and the dual event starts from the board the circuit left.
#include "TcpForwarder.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QUdpSocket>

namespace {

using Rows = QMap<int, QString>; // display row, from 1, and the text it must show

// The men's 1 m final in ranking order: place, score, name, start order, team code.
const char *const Men[][5] = {
    {"1", "402.35", "Thomas RIVIÈRE", "4", "LYO"}, {"2", "398.10", "Paul KELBRANDT", "7", "GRE"},
    {"3", "377.45", "Hugo FONTAINE", "1", "NAN"},  {"4", "361.20", "Léo MARCHAND", "9", "TLS"},
    {"5", "355.00", "Jules BERTIN", "2", "PAR"},   {"6", "342.85", "Mathis COLLET", "5", "MTP"},
    {"7", "330.60", "Noah DELACROIX", "3", "LYO"}, {"8", "318.95", "Enzo PERRIN", "8", "NIC"},
    {"9", "301.40", "Louis GAUTHIER", "6", "STR"},
};

// Builds one compact JSON array per man: place, score, the given code, name, start order, team
// code. The four result-list rows differ only in this code, and each expects a different page.
QByteArray menResults(int code)
{
    QJsonArray rows;
    for (const auto &man : Men)
        rows.append(QJsonArray{man[0], man[1], QString::number(code), QString::fromUtf8(man[2]), man[3], man[4]});
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

// One recorder flagged for every scoreboard; the steps' boards go over these columns.
QByteArray scenario(const QByteArray &steps)
{
    // steps is spliced between the raw string's "[" and the closing "]}", so it must be zero or
    // more comma-separated JSON objects.
    return R"({"host": "pool-a", "letter": "a", "flag": "0",
        "defaults": {"Station": "-1", "SBMode": "1", "NewEvent": "False", "Synch": "False", "TeamEvent": "0",
                     "DoNotRank": "False", "ShortTitle": "M 1M FINAL", "Board": "1", "ERound": "1",
                     "NoOfDivers": "9", "Jdgs": "5"},
        "steps": [)"
        + steps + "]}";
}

QByteArray listStep(int mode, const QByteArray &results, const QByteArray &board = {})
{
    // listStep(6, r) gives {"board": {"SBMode": "6"}, "results": r}. A non-empty board must begin
    // with a comma, as the team rows' extra fields do.
    return R"({"board": {"SBMode": ")" + QByteArray::number(mode) + "\"" + board + R"(}, "results": )" + results + '}';
}

// Lumenboard and signsim start their clocks here, so a start time ahead never falls after midnight.
const QTime ClockStart(12, 0);

QProcessEnvironment cEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // "." as decimal separator
    return environment;
}

QString blank()
{
    // Twelve spaces, the ini's DisplayCharacters; rows expected as padded blanks compare with
    // this.
    return QString(12, QLatin1Char(' '));
}

} // namespace

// One sign simulator and one scoreboard live through the whole run, while each data row starts its
// own recsim. The sign's state therefore carries over from row to row, and the rows must run in
// order.
class TestAllPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageReachesTheSign_data();
    void pageReachesTheSign();

private:
    // Reads the state file the sign simulator writes; it is re-read on each call while polling.
    QJsonObject signState() const;
    QString shown() const;
    QString diagnostics();

    // Holds sign.json, the scoreboard's data directory and each row's scenario.json.
    QTemporaryDir m_dir;
    QProcess m_sign;
    QProcess m_lumenboard;
    // The scoreboard's UDP port as text, passed to every recsim.
    QString m_udpPort;
    // Lumenboard fetches from here; each row's recsim binds a port of its own.
    TcpForwarder m_xfer;
    // Where Lumenboard's scans and replies would go: held, so they reach no other program.
    QUdpSocket m_sink;
};

void TestAllPages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcessEnvironment environment = cEnvironment();
    // The same clock start goes to both processes, so the countdown's expected time is relative to
    // ClockStart, not to the real time.
    environment.insert(QStringLiteral("LUMENBOARD_CLOCK"),
                       QDateTime(QDate::currentDate(), ClockStart).toString(Qt::ISODate));
    for (QProcess *process : {&m_sign, &m_lumenboard})
        process->setProcessEnvironment(environment);
    // Port 0 lets the tool choose; the port it actually listens on comes back, and 0 fails the
    // check below.
    const quint16 signPort
        = TestSupport::startListeningTool(m_sign, TestSupport::buildPath(QStringLiteral("signsim")),
                                          {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--state"),
                                           m_dir.filePath(QStringLiteral("sign.json")), QStringLiteral("--quiet")});
    QVERIFY(signPort != 0);

    const QString data = m_dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    QFile ini(data + QStringLiteral("/Lumenboard.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Both network entries point at the sign simulator. The 12 characters and 10 rows fix the
    // widths and row counts the expected Rows assume.
    ini.write(QStringLiteral("[General]\nWifi IP=127.0.0.1\nWifi Port=%1\nWired IP=127.0.0.1\nWired Port=%1\n"
                             "LANType=0\nDisplayCharacters=12\nDisplayRows=10\nDisplayFont=5\nHalf=+\nLanguage=2\n"
                             "UseLogo=0\n")
                  .arg(signPort)
                  .toUtf8());
    ini.close();

    QVERIFY(m_xfer.port() != 0);
    // Port 0 again; the bound port is then given to the scoreboard for both scans and replies.
    QVERIFY(m_sink.bind(QHostAddress::LocalHost, 0));
    const QString sink = QString::number(m_sink.localPort());
    // Initialised, the sign holds text file B, which the countdown selects.
    const quint16 udpPort = TestSupport::startListeningTool(
        m_lumenboard, TestSupport::buildPath(QStringLiteral("lumenboard")),
        {QStringLiteral("--headless"), QStringLiteral("--use-display"), QStringLiteral("--initialise"),
         QStringLiteral("--data-dir"), data, QStringLiteral("--udp-port"), QStringLiteral("0"),
         QStringLiteral("--xfer-port"), QString::number(m_xfer.port()), QStringLiteral("--scan-port"), sink,
         QStringLiteral("--reply-port"), sink});
    QVERIFY2(udpPort != 0, qPrintable(diagnostics()));
    m_udpPort = QString::number(udpPort);
    // Waits up to 30 s for initialisation to leave text file B, which the countdown row needs
    // later.
    QVERIFY2(QTest::qWaitFor([this] { return signState().value("textFiles").toObject().contains("B"); }, 30000),
             qPrintable(diagnostics()));
}

void TestAllPages::cleanupTestCase()
{
    // The scoreboard's clean exit with code 0 is part of the test. The sign simulator is only
    // stopped, and killed if it does not finish within 10 s.
    if (m_lumenboard.state() != QProcess::NotRunning) {
        m_lumenboard.terminate();
        QVERIFY(m_lumenboard.waitForFinished(10000));
        QCOMPARE(m_lumenboard.exitStatus(), QProcess::NormalExit);
        QVERIFY2(m_lumenboard.exitCode() == 0, qPrintable(diagnostics()));
    }
    if (m_sign.state() != QProcess::NotRunning) {
        m_sign.terminate();
        if (!m_sign.waitForFinished(10000))
            m_sign.kill();
    }
}

QJsonObject TestAllPages::signState() const
{
    QFile file(m_dir.filePath(QStringLiteral("sign.json")));
    // A missing or unreadable file gives an empty object, so polls keep failing until timeout
    // instead of erroring.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString TestAllPages::shown() const
{
    const QJsonObject state = signState();
    QStringList rows;
    // Each row is quoted so trailing spaces show in failure messages.
    for (const QJsonValue &row : state.value("shownRows").toArray())
        rows.append(QLatin1Char('"') + row.toString() + QLatin1Char('"'));
    return QStringLiteral("text file %1: %2").arg(state.value("selected").toString(), rows.join(QLatin1Char(' ')));
}

QString TestAllPages::diagnostics()
{
    // Reading standard error consumes it, which is why this method is not const.
    return QStringLiteral("sign shows %1\nlumenboard: %2")
        .arg(shown(), QString::fromUtf8(m_lumenboard.readAllStandardError()));
}

void TestAllPages::pageReachesTheSign_data()
{
    // Each row has a whole scenario, the text file the sign must have selected, and only the
    // display rows worth checking.
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QString>("textFile");
    QTest::addColumn<Rows>("rows");

    // Result list, 4 entries a page: first page, next, previous, last (rows 6 to 9 of 9).
    QTest::newRow("result list")
        << scenario(listStep(2, menResults(1))) << "A"
        << Rows{{1, "RESULTATS"}, {2, "M 1M FINAL"}, {3, "1-T.RIVIERE  "}, {4, "      402.35"}, {9, "4-L.MARCHAND "}};
    // Same scoreboard state as the previous row; only the code differs, and the sign must show men
    // 5 to 8.
    QTest::newRow("result list, next page")
        << scenario(listStep(2, menResults(102))) << "A"
        << Rows{{1, "RESULTATS"}, {3, "5-J.BERTIN   "}, {4, "      355.00"}, {9, "8-E.PERRIN   "}};
    QTest::newRow("result list, previous page")
        << scenario(listStep(2, menResults(101))) << "A" << Rows{{3, "1-T.RIVIERE  "}, {9, "4-L.MARCHAND "}};
    // Row 10 is checked too, as the last page ends on the ninth man's score.
    QTest::newRow("result list, last page") << scenario(listStep(2, menResults(103))) << "A"
                                            << Rows{{3, "6-M.COLLET   "}, {9, "9-L.GAUTHIER "}, {10, "      301.40"}};

    // Row 7 is expected empty: with two entries, nothing of an earlier list may remain below.
    QTest::newRow("start list") << scenario(
        listStep(6, R"([["", "", "1", "Hugo FONTAINE", "1", "NAN"], ["", "", "1", "Jules BERTIN", "2", "PAR"]])"))
                                << "A" << Rows{{1, "ENGAGES"},      {2, "M 1M FINAL"},   {3, "1-H.FONTAINE"},
                                               {4, "     NAN    "}, {5, "2-J.BERTIN  "}, {7, ""}};
    // Names are uppercased, stripped of accents and cut to the row: "Nantes Plongée" becomes
    // "3-NANTES PLO ".
    QTest::newRow("start list, team event")
        << scenario(
               listStep(6,
                        R"([["", "", "1", "Lyon Plongeon", "1", "LYON"], ["", "", "1", "Team Grenoble", "2", "ABCDE"],
                                 ["", "", "1", "Nantes Plongée", "3", "NANT"]])",
                        R"(, "TeamEvent": "1", "ShortTitle": "MIXED TEAM")"))
        << "A" << Rows{{1, "ENGAGES"}, {2, "MIXED TEAM"}, {3, "1-LYON PLONG "}, {5, "3-NANTES PLO "}, {6, ""}};
    // The role travels in the team-code column; the names are cut to twelve characters, e.g.
    // "JA-M.OLLIVIE".
    QTest::newRow("judges") << scenario(listStep(7, R"([["", "", "1", "Marc OLLIVIER", "1", "Ref:"],
        ["", "", "1", "Sophie CARON", "2", "Ast:"], ["", "", "1", "Henri BLANC", "3", "J1:"],
        ["", "", "1", "Claire MOREAU", "4", "J2:"], ["", "", "1", "Yves PETIT", "5", "J3:"],
        ["", "", "1", "Nadia BENALI", "6", "J4:"], ["", "", "1", "Éric LEROUX", "7", "J5:"]])"))
                            << "A" << Rows{{1, "JUGES"},        {2, "M 1M FINAL"},   {3, "JA-M.OLLIVIE"},
                                           {4, "JA-S.CARON  "}, {5, "J1-H.BLANC  "}, {9, "J5-E.LEROUX "}};
    // 187.90 points are truncated, the team code cut to 4 and put at the right end.
    QTest::newRow("team points")
        << scenario(listStep(8, R"([["1", "203.40", "1", "Lyon Plongeon", "1", "LYON"],
        ["2", "187.90", "1", "Team Grenoble", "2", "ABCDE"], ["-3", "98.55", "1", "Nantes Plongée", "3", "NANT"]])",
                             R"(, "TeamEvent": "1")"))
        << "A" << Rows{{1, "POINTS"}, {2, "D'EQUIPE"}, {3, "1  203  LYON"}, {4, "2  187  ABCD"}, {5, "-3   98 NANT"}};
    // Rows of " " in the data are expected as " ", not trimmed; row 8 is left unchecked.
    QTest::newRow("medals") << scenario(listStep(9, R"([["", "", "1", "Gold Medal", "0", ""],
        ["1", "402.35", "1", "Thomas RIVIÈRE - LYON PLONGEON", "4", "LYO"], ["", "", "1", " ", "0", ""],
        ["", "", "1", "Silver Medal", "0", ""], ["2", "398.10", "1", "Paul KELBRANDT - GRENOBLE", "7", "GRE"],
        ["", "", "1", " ", "0", ""], ["", "", "1", "Médaille de bronze", "0", ""],
        ["3", "377.45", "1", "Hugo FONTAINE - NANTES", "1", "NAN"]])",
                                                 R"(, "ShortTitle": "M 1M, FINAL")"))
                            << "A" << Rows{{1, "M 1M"},        {2, ""},       {3, "OR"},
                                           {4, "T.RIVIERE"},   {5, " "},      {6, "ARGENT"},
                                           {7, "P.KELBRANDT"}, {9, "BRONZE"}, {10, "H.FONTAINE"}};

    // Message text is uppercased and stripped of accents: "à 15 h 30" becomes "A 15 H 30". Unset
    // lines are expected empty.
    QTest::newRow("message") << scenario(R"({"board": {"SBMode": "3", "M1": "OPEN DE LYON", "M3": "Finale",
        "M4": "3 m dames", "M6": "Début", "M7": "à 15 h 30"}})")
                             << "A" << Rows{{1, ""},          {2, "OPEN DE LYON"}, {3, ""},          {4, "FINALE"},
                                            {5, "3 M DAMES"}, {7, "DEBUT"},        {8, "A 15 H 30"}, {10, ""}};
    // All ten rows are listed, so every row must be empty, not just the ones a scenario names.
    Rows empty;
    for (int row = 1; row <= 10; ++row)
        empty.insert(row, QString());
    QTest::newRow("blank") << scenario(R"({"board": {"SBMode": "4"}})") << "A" << empty;

    // Two minutes ahead of the programs' clocks; the sign's own clock runs on row 9.
    const QTime start = ClockStart.addSecs(120);
    // The clock step sets the start time and caption before the mode step. The expected row 7 is
    // the same time as hh:mm, for example 12:02.
    QTest::newRow("countdown") << scenario(R"({"clock": {"at": ")" + start.toString("hh:mm:ss").toLatin1()
                                           + R"(", "caption": "Men 1m, Final"}}, {"board": {"SBMode": "5"}})")
                               << "B" << Rows{{1, ""},
                                              {2, "PROCHAIN"},
                                              {3, "CONCOURS"},
                                              {4, ""},
                                              {5, "MEN 1M"},
                                              {6, " FINAL"},
                                              {7, start.toString("hh:mm")},
                                              {8, ""},
                                              {10, ""}};

    // Synchro, scored: execution awards J1..J6 in the first column, synchronisation J7..J11 beside them.
    QTest::newRow("synchro") << scenario(R"({"board": {"Synch": "True", "Board": "3", "EStart": "1",
        "FirstNameA": "Ida", "SurnameA": "MORVANE", "FirstNameB": "Léa", "SurnameB": "FAURÉ", "DiveNo": "5152",
        "Position": "B", "Tariff": "3.0", "J1": "7", "J2": "7½", "J3": "7", "J4": "7", "J5": "6½", "J6": "7",
        "J7": "7½", "J8": "7", "J9": "7½", "J10": "7", "J11": "7½", "Points": "64.80", "CumPoints": "64.80"}})")
                             << "A" << Rows{{1, "I.MORVANE   "},  {2, "L.FAURE     "},  {4, "TE SY        "},
                                            {5, "7  7+        "}, {6, "7+ 7         "}, {8, "7  7   64.80"},
                                            {10, "7      64.80"}};

    // Station 3 fills the upper half, station 1 (table S2) the lower.
    QTest::newRow("2-station circuit") << scenario(R"(
        {"board": {"Stations": "2", "Station": "3", "Board": "3", "EStart": "3", "NoOfDivers": "10",
                   "FirstNameA": "Lina", "SurnameA": "ROCHE", "DiveNo": "103", "Position": "C", "Tariff": "1.6",
                   "J1": " ", "CumPoints": "0.00"}},
        {"board": {"Stations": "2", "Station": "1", "Board": "1", "EStart": "7", "NoOfDivers": "10",
                   "FirstNameA": "Tom", "SurnameA": "GIRAUD", "DiveNo": "201", "Position": "A", "Tariff": "1.7",
                   "J1": " ", "CumPoints": "0.00"}})")
                                       << "A" << Rows{{1, "L.ROCHE     "}, {2, "3M      TR 1"}, {3, "     PL 3/10"},
                                                      {5, blank()},        {6, "T.GIRAUD    "}, {7, "1M      TR 1"},
                                                      {10, blank()}};

    // Stations 3, 1 and 0 (tables S3, S2, S1) under the title; station 3 scored.
    QTest::newRow("3-station circuit") << scenario(R"(
        {"board": {"Stations": "3", "Station": "0", "Board": "5", "FirstNameA": "Emma", "SurnameA": "VIDAL",
                   "TeamCodeA": "PAR", "DiveNo": "401", "Position": "C", "Tariff": "1.4", "J1": " ",
                   "CumPoints": "12.60", "ShortTitle": "CIRCUIT 3 ST"}},
        {"board": {"Stations": "3", "Station": "1", "Board": "1", "FirstNameA": "Tom", "SurnameA": "GIRAUD",
                   "TeamCodeA": "GRE", "DiveNo": "105", "Position": "B", "Tariff": "2.4", "J1": " ",
                   "CumPoints": "31.50", "ShortTitle": "CIRCUIT 3 ST"}},
        {"board": {"Stations": "3", "Station": "3", "Board": "3", "FirstNameA": "Lina", "SurnameA": "ROCHE",
                   "TeamCodeA": "LYO", "DiveNo": "5154", "Position": "B", "Tariff": "3.4", "J1": "7", "J2": "7½",
                   "J3": "10", "Points": "78.20", "CumPoints": "78.20", "ShortTitle": "CIRCUIT 3 ST"}})")
                                       << "A" << Rows{{1, "CIRCUIT 3 ST"}, {2, "L.ROCHE/LYO "}, {3, " 7  7+ 10   "},
                                                      {4, "78.20  78.20"}, {5, "T.GIRAUD/GRE"}, {7, "       31.50"},
                                                      {8, "E.VIDAL/PAR "}, {10, "       12.60"}};

    // Neither recorder speaks for every scoreboard; pool-b's letter b turns the board to dual events.
    QTest::newRow("dual") << QByteArray(R"({
        "recorders": [{"host": "pool-a", "letter": "a", "flag": "1"}, {"host": "pool-b", "letter": "b", "flag": "1"}],
        "defaults": {"Station": "-1", "SBMode": "1", "NewEvent": "False", "Synch": "False", "TeamEvent": "0",
                     "ERound": "2", "J1": " "},
        "steps": [
            {"recorder": "pool-a", "board": {"EStart": "1", "NoOfDivers": "8", "FirstNameA": "Ida",
             "SurnameA": "MORVANE", "Board": "3", "DiveNo": "5152", "Position": "B", "Tariff": "3.0"}},
            {"recorder": "pool-b", "board": {"EStart": "4", "NoOfDivers": "6", "FirstNameA": "Paul",
             "SurnameA": "KELBRANDT", "Board": "10", "DiveNo": "6243", "Position": "D", "Tariff": "3.2"}}]})")
                          << "A" << Rows{{1, "P.KELBRANDT "}, {2, "10M     TR 2"}, {5, "__________"},
                                         {6, blank()},        {7, "I.MORVANE   "}, {8, "3M      TR 2"}};
}

// Writes the row's scenario, runs recsim until it exits, then polls the sign's state file until
// the expected page shows.
void TestAllPages::pageReachesTheSign()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QString, textFile);
    QFETCH(Rows, rows);

    QFile file(m_dir.filePath(QStringLiteral("scenario.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(scenario);
    file.close();

    // The last row's recsim has gone: its fetch must wait for this one's port, not be refused.
    m_xfer.setTarget(0);
    // A fresh recsim per row, with the C locale so decimals stay written with ".".
    QProcess recsim;
    recsim.setProcessEnvironment(cEnvironment());
    // Speed 0 and a fetch wait of 15 are passed to recsim; its xfer port is chosen by the system
    // and returned.
    const quint16 xferPort = TestSupport::startListeningTool(
        recsim, TestSupport::buildPath(QStringLiteral("recsim")),
        {QStringLiteral("--scenario"), file.fileName(), QStringLiteral("--udp-port"), m_udpPort,
         QStringLiteral("--xfer-port"), QStringLiteral("0"), QStringLiteral("--scan-port"), QStringLiteral("0"),
         QStringLiteral("--speed"), QStringLiteral("0"), QStringLiteral("--fetch-wait"), QStringLiteral("15"),
         QStringLiteral("--quiet")});
    QVERIFY2(xferPort != 0, qPrintable(QString::fromUtf8(recsim.readAllStandardError())));
    // Only now does the forwarder reach this row's recsim.
    m_xfer.setTarget(xferPort);
    // recsim ends once the scoreboard has fetched its last file.
    QVERIFY2(recsim.waitForFinished(30000), qPrintable(diagnostics()));
    QVERIFY2(recsim.exitStatus() == QProcess::NormalExit && recsim.exitCode() == 0,
             qPrintable(QString::fromUtf8(recsim.readAllStandardError())));

    // Only the listed rows are checked, and a listed row past the end of the shown rows fails the
    // match.
    const auto pageShown = [&] {
        const QJsonObject state = signState();
        const QJsonArray shownRows = state.value("shownRows").toArray();
        if (state.value("selected").toString() != textFile)
            return false;
        for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
            // Keys count display rows from 1, hence the minus one.
            if (it.key() > shownRows.size() || shownRows.at(it.key() - 1).toString() != it.value())
                return false;
        }
        return true;
    };
    // The sign updates after recsim ends, so the state is polled for up to 10 s.
    QVERIFY2(QTest::qWaitFor(pageShown, 10000), qPrintable(diagnostics()));
}

QTEST_GUILESS_MAIN(TestAllPages)
#include "tst_allpages.moc"
