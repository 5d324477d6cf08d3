// The competition feed of a running core: updates loaded as a recorder sends them, the boards following, and
// /event.json on loopback telling a graphics program what the sign shows, as data.
#include "FixedClock.h"
#include "TestSupport.h"
#include "app/CompetitionFeed.h"
#include "app/TDM.h"
#include "store/BoardRecord.h"
#include "web/LiveView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

namespace {

using Columns = QMap<QString, QString>;
using ListFields = QStringList; // place, score, round code, name, start order, team code

// A recorder's update file: the columns given over a diver announced on the individual page, then the rows.
// letter and flag as the recorder sends them ("0": for every scoreboard).
QByteArray updateFile(const Columns &columns, const QList<ListFields> &rows = {}, const QString &letter = "a",
                      const QString &flag = "0")
{
    // The defaults describe an individual event in mode 1: diver A is announced in round 2 of 6,
    // before any award, with five judges. Columns given by name override these defaults or add to
    // them.
    Columns all{{"NewEvent", "False"},
                {"SBMode", "1"},
                {"Station", "-1"},
                {"Synch", "False"},
                {"TeamEvent", "0"},
                {"EStart", "3"},
                {"NoOfDivers", "9"},
                {"ERound", "2"},
                {"NoOfRounds", "6"},
                {"J1", " "},
                {"Jdgs", "5"},
                {"FirstNameA", "Ida"},
                {"SurnameA", "MORVANE"},
                {"DiverA", "Ida MORVANE"},
                {"TeamA", "Lyon"},
                {"TeamCodeA", "LYO"},
                {"DiveNo", "405"},
                {"Position", "B"},
                {"Tariff", "3.2"},
                {"Board", "3"},
                {"CumPoints", "120.5"},
                {"ShortTitle", "W 3M FINAL"},
                {"EventTitle", "Women 3m Final"},
                {"MeetTitle", "Winter Meet"}};
    for (auto it = columns.begin(); it != columns.end(); ++it)
        all[it.key()] = it.value();
    // The record starts with SBDATA, the letter, REC1 and the flag. Each column then takes its
    // index from columnIndex, and columns left unset stay empty strings in a list of Col::Count.
    QStringList fields{"SBDATA", letter, "REC1", flag};
    QStringList values(Col::Count);
    for (auto it = all.begin(); it != all.end(); ++it)
        values[columnIndex(it.key())] = it.value();
    fields += values;
    // List rows follow the columns, each adding its six fields in the order noted at ListFields.
    for (const ListFields &row : rows)
        fields += row;
    // The file starts with the UTF-8 byte-order mark and ends with "|^" and CRLF, with every field
    // joined by '|'.
    return "\xEF\xBB\xBF" + (fields.join('|') + "|^\r\n").toUtf8();
}

// Row i gets place i, score 400 − 10.25 × i, start order 10 − i and team T<i>. Row 3 instead gets
// place −2, which the results rows below expect to read as a tie for second. Scores run 389.75,
// 379.5, 369.25, 359 and so on.
QList<ListFields> results(int code, int count = 6)
{
    QList<ListFields> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({QString::number(i == 3 ? -2 : i), QString::number(400 - i * 10.25), QString::number(code),
                     QString("Diver%1 NAME").arg(i), QString::number(10 - i), QString("T%1").arg(i)});
    return rows;
}

// Whether actual holds everything expected holds: objects by their keys, arrays element by element.
bool holds(const QJsonValue &actual, const QJsonValue &expected, const QString &where, QString *why)
{
    // This is a partial match. Every key of an expected object must be present in actual and hold
    // recursively, and keys that only actual has are ignored. Arrays must have the same length and
    // match element by element. Scalars must be equal. why receives the path and values of the
    // first difference.
    if (expected.isObject()) {
        const QJsonObject want = expected.toObject();
        for (auto it = want.begin(); it != want.end(); ++it) {
            // Presence is tested before the value, so a key expected to be null has to exist and
            // cannot simply be absent.
            if (!actual.toObject().contains(it.key())) {
                *why = where + "." + it.key() + " missing";
                return false;
            }
            if (!holds(actual.toObject().value(it.key()), it.value(), where + "." + it.key(), why))
                return false;
        }
        // This catches an actual that is not an object when the expected object is empty and the
        // loop checked nothing.
        if (!actual.isObject())
            *why = where + " not an object";
        return actual.isObject();
    }
    if (expected.isArray()) {
        const QJsonArray want = expected.toArray();
        const QJsonArray have = actual.toArray();
        // A length mismatch or a non-array is reported with the whole actual value, so the missing
        // or extra elements can be seen.
        if (!actual.isArray() || have.size() != want.size()) {
            *why = where + ": " + QJsonDocument(QJsonObject{{"have", actual}}).toJson(QJsonDocument::Compact);
            return false;
        }
        for (qsizetype i = 0; i < want.size(); ++i) {
            if (!holds(have.at(i), want.at(i), where + QString("[%1]").arg(i), why))
                return false;
        }
        return true;
    }
    if (actual != expected) {
        *why = where + ": "
            + QJsonDocument(QJsonObject{{"have", actual}, {"want", expected}}).toJson(QJsonDocument::Compact);
        return false;
    }
    return true;
}

} // namespace

// Every test gets a fresh program folder, a clock fixed at noon, a started core and a live view
// that also serves the core's competition feed.
class TestCompetitionFeed : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageAsData_data();
    void pageAsData();
    void namesArriveAsTheirText();
    void webSocketHasTheUpdateBeforeTheSignsNextPacket();
    void buildingWritesNothing();
    void awardTexts_data();
    void awardTexts();
    void awardsOfTheJudgesThatJudge_data();
    void awardsOfTheJudgesThatJudge();

private:
    QJsonObject event();
    void load(const QByteArray &file);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<LiveView> m_view;
    QNetworkAccessManager m_http;
};

void TestCompetitionFeed::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The fixed clock is created before the core and released only after it.
    m_clock = std::make_unique<FixedClock>(QTime(12, 0));
    TestSupport::prepareProgramFolder(m_dir->filePath("program"));
    m_dm = std::make_unique<TDM>(TestSupport::testOptions(m_dir->path()));
    m_dm->startUp();
    // The regional setting is the C locale, independent of the machine that runs the test.
    m_dm->state().setRegional(QLocale::c());
    m_dm->signOutput().setOutputInterval(100);
    // The view is given the feed, which the tests read at /event.json and over the /event
    // WebSocket.
    m_view = std::make_unique<LiveView>(m_dm->signModel(), m_dm->state(), &m_dm->competitionFeed());
    // Port 0 lets the system choose a free port, which event reads back from the view.
    QVERIFY(m_view->listen(QHostAddress::LocalHost, 0));
}

void TestCompetitionFeed::cleanup()
{
    m_view.reset();
    // If init failed before building the core, there is nothing to shut down.
    if (m_dm)
        m_dm->shutDown();
    m_dm.reset();
    m_clock.reset();
    m_dir.reset();
}

void TestCompetitionFeed::load(const QByteArray &file)
{
    // The bytes go straight to the core's update handling, as though the recorder had sent them.
    m_dm->updates().DoUpdate(file);
}

QJsonObject TestCompetitionFeed::event()
{
    // The reply is owned by a unique_ptr and deleted on every return path.
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/event.json").arg(m_view->port())));
    std::unique_ptr<QNetworkReply> reply(m_http.get(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // The reply may already be finished, so this is checked before waiting. On a timeout, a
    // "failed" object is returned, which makes holds report the expected keys as missing.
    if (!reply->isFinished() && !finished.wait(10000))
        return {{"failed", "no answer"}};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
    // A body that is not JSON is likewise returned as a "failed" object carrying the parser's
    // message.
    if (error.error != QJsonParseError::NoError)
        return {{"failed", error.errorString()}};
    return document.object();
}

void TestCompetitionFeed::pageAsData_data()
{
    // Each row loads its updates in order, then the clock record if one is given, with the logo
    // flag set beforehand. The expected JSON needs to list only the keys it checks.
    QTest::addColumn<QList<QByteArray>>("updates");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<bool>("logo");
    QTest::addColumn<QByteArray>("expected");

    // This is the feed of a page that shows neither dives, list, message nor countdown.
    const auto none = [](const char *page) {
        return QByteArray(R"({"page":")") + page + R"(","dives":[],"list":null,"message":null,"countdown":null})";
    };
    // Before any update the page is none and the event and meet titles are empty strings.
    QTest::newRow("nothing shown yet") << QList<QByteArray>{} << "" << false
                                       << QByteArray(R"({"page":"none","event":"","meet":"","dives":[],)"
                                                     R"("list":null,"message":null,"countdown":null})");
    // The defaults come through as given: difficulty from Tariff, height from Board, the round and
    // the round count, total from CumPoints. J1, a single space, gives no awards, and rank is
    // null.
    QTest::newRow("individual, announced")
        << QList<QByteArray>{updateFile({})} << "" << false
        << QByteArray(R"({"page":"dive","event":"Women 3m Final","meet":"Winter Meet","list":null,"dives":[
              {"event":"Women 3m Final","station":null,"round":2,"rounds":6,"number":"405","position":"B",
               "difficulty":3.2,"height":3,"awards":[],"points":null,"total":120.5,"rank":null,
               "divers":[{"name":"Ida MORVANE","firstName":"Ida","surname":"MORVANE","team":"Lyon",
                          "teamCode":"LYO"}]}]})");
    // "7,5" and "7½" both read 7.5 and the empty J4 is dropped. With five judges J6 is ignored,
    // which leaves four awards. Place "P2" gives rank 2 because ShowRank is True.
    QTest::newRow("individual, scored: halves, commas, blanks, the judges that judge")
        << QList<QByteArray>{updateFile({{"J1", "7,5"},
                                         {"J2", "8"},
                                         {"J3", "7½"},
                                         {"J4", ""},
                                         {"J5", "6.5"},
                                         {"J6", "9"},
                                         {"Points", "66"},
                                         {"ShowRank", "True"},
                                         {"Place", "P2"}})}
        << "" << false << QByteArray(R"({"page":"dive","dives":[{"awards":[7.5,8,7.5,6.5],"points":66,"rank":2}]})");
    // With ShowRank False the rank is null, even though a place is given.
    QTest::newRow("individual, not ranked")
        << QList<QByteArray>{updateFile({{"J1", "7"}, {"Points", "60"}, {"ShowRank", "False"}, {"Place", "2"}})} << ""
        << false << QByteArray(R"({"page":"dive","dives":[{"awards":[7],"points":60,"rank":null}]})");
    // Synch makes the page synchro and adds diver B, taken from the B columns, after diver A.
    QTest::newRow("synchro: both divers")
        << QList<QByteArray>{updateFile({{"Synch", "True"},
                                         {"FirstNameB", "Lou"},
                                         {"SurnameB", "ABRIAL"},
                                         {"DiverB", "Lou ABRIAL"},
                                         {"TeamCodeB", "NAN"},
                                         {"TeamB", "Nantes"}})}
        << "" << false << QByteArray(R"({"page":"synchro","dives":[{"divers":[{"surname":"MORVANE"},
              {"name":"Lou ABRIAL","firstName":"Lou","surname":"ABRIAL","team":"Nantes","teamCode":"NAN"}]}]})");
    // The expected data pairs Station 0 with station 1, Station 1 with 2 and Station 3 with 3, and
    // lists them from the highest station down. A Board of 7.5 comes through as a height of 7.5.
    const QList<QByteArray> circuit{
        updateFile({{"Station", "0"}, {"Stations", "3"}, {"SurnameA", "UNO"}, {"Board", "1"}}),
        updateFile({{"Station", "1"}, {"Stations", "3"}, {"SurnameA", "DUO"}, {"Board", "3"}}),
        updateFile({{"Station", "3"}, {"Stations", "3"}, {"SurnameA", "TRE"}, {"Board", "7.5"}, {"J1", "6"}})};
    QTest::newRow("circuit of three: each station, as the page from the top")
        << circuit << "" << false << QByteArray(R"({"page":"circuit","dives":[
              {"station":3,"height":7.5,"awards":[6],"divers":[{"surname":"TRE"}]},
              {"station":2,"height":3,"awards":[],"divers":[{"surname":"DUO"}]},
              {"station":1,"height":1,"divers":[{"surname":"UNO"}]}]})");
    // Two updates with flag 1 and letters a and b: the b update comes first in dives and sets the
    // page's event title.
    QTest::newRow("dual: two events, the top half first")
        << QList<QByteArray>{updateFile({{"EventTitle", "Men 1m"}, {"SurnameA", "ONE"}}, {}, "a", "1"),
                             updateFile({{"EventTitle", "Girls 3m"}, {"SurnameA", "TWO"}}, {}, "b", "1")}
        << "" << false << QByteArray(R"({"page":"dual","event":"Girls 3m","dives":[
              {"event":"Girls 3m","station":null,"divers":[{"surname":"TWO"}]},
              {"event":"Men 1m","station":null,"divers":[{"surname":"ONE"}]}]})");
    // With a page size of 4 (checked in buildingWritesNothing), the first page shows entries 1 to
    // 4 of 6. Place −2 reads as a tie for second, and the title comes from ShortTitle.
    QTest::newRow("results, first page")
        << QList<QByteArray>{updateFile({{"SBMode", "2"}}, results(1))} << "" << false
        << QByteArray(R"({"page":"results","dives":[],"message":null,"list":{"title":"W 3M FINAL",
              "first":1,"last":4,"count":6,"entries":[
              {"place":1,"tied":false,"name":"Diver1 NAME","team":"T1","score":389.75},
              {"place":2,"name":"Diver2 NAME","score":379.5},
              {"place":2,"tied":true,"name":"Diver3 NAME"},
              {"place":4,"name":"Diver4 NAME","team":"T4","score":359}]}})");
    // The second update, with code 102, moves to the next page. That page shows the last four
    // entries, 3 to 6, rather than only 5 and 6.
    QTest::newRow("results, next page: the last four, as the sign")
        << QList<QByteArray>{updateFile({{"SBMode", "2"}}, results(1)), updateFile({{"SBMode", "2"}}, results(102))}
        << "" << false << QByteArray(R"({"page":"results","list":{"first":3,"last":6,"count":6,"entries":[
              {"name":"Diver3 NAME"},{"name":"Diver4 NAME"},{"name":"Diver5 NAME"},{"name":"Diver6 NAME"}]}})");
    // DoNotRank removes the places but keeps the scores.
    QTest::newRow("results, not ranked: no places")
        << QList<QByteArray>{updateFile({{"SBMode", "2"}, {"DoNotRank", "True"}}, results(1, 2))} << "" << false
        << QByteArray(R"({"page":"results","list":{"first":1,"last":2,"count":2,"entries":[
              {"place":null,"score":389.75},{"place":null,"score":379.5}]}})");
    // Mode 6 gives start order from the fifth field, 10 − i, and no place or score.
    QTest::newRow("start list: the order, no place, no score")
        << QList<QByteArray>{updateFile({{"SBMode", "6"}}, results(1, 2))} << "" << false
        << QByteArray(R"({"page":"startList","list":{"title":"W 3M FINAL","entries":[
              {"place":null,"startOrder":9,"name":"Diver1 NAME","team":"T1","score":null},
              {"place":null,"startOrder":8,"name":"Diver2 NAME","team":"T2","score":null}]}})");
    // Mode 7 lists the judges, with the role given in the team field.
    QTest::newRow("judges") << QList<QByteArray>{updateFile(
        {{"SBMode", "7"}}, {{"", "", "1", "Ann JUDGE", "1", "Ref:"}, {"", "", "1", "Bob JUDGE", "2", "J1"}})}
                            << "" << false
                            << QByteArray(R"({"page":"judges","list":{"count":2,"first":1,"last":2,"entries":[
              {"name":"Ann JUDGE","team":"Ref:","place":null,"score":null},
              {"name":"Bob JUDGE","team":"J1","place":null,"score":null}]}})");
    // Mode 8 reads the first field as place and the second as score.
    QTest::newRow("team points") << QList<QByteArray>{updateFile(
        {{"SBMode", "8"}}, {{"1", "88", "1", "Lyon", "0", "LYO"}, {"2", "61", "1", "Nantes", "0", "NAN"}})}
                                 << "" << false << QByteArray(R"({"page":"teamPoints","list":{"entries":[
              {"place":1,"name":"Lyon","team":"LYO","score":88},{"place":2,"name":"Nantes","score":61}]}})");
    // Heading rows set the medal of the entries that follow them, and rows whose name is blank are
    // dropped. count, first and last still cover all five rows. The title is cut at its comma.
    QTest::newRow("medals: headings give the medal, spacing rows are no entries")
        << QList<QByteArray>{updateFile({{"SBMode", "9"}, {"ShortTitle", "W 3M, FINAL"}},
                                        {{"", "", "1", "Gold Medal", "0", ""},
                                         {"1", "", "1", "Ida MORVANE - LYO", "0", "LYO"},
                                         {"", "", "1", " ", "0", ""},
                                         {"", "", "1", "Silver Medal", "0", ""},
                                         {"2", "", "1", "Lou ABRIAL - NAN", "0", "NAN"}})}
        << "" << false << QByteArray(R"({"page":"medals","list":{"title":"W 3M","first":1,"last":5,"count":5,"entries":[
              {"medal":"gold","name":"Ida MORVANE - LYO","team":"LYO","place":null,"score":null},
              {"medal":"silver","name":"Lou ABRIAL - NAN"}]}})");
    // All eight message texts are sent, M1 to M8, with an empty string for each one not given.
    QTest::newRow("message: eight texts, the empty kept")
        << QList<QByteArray>{updateFile({{"SBMode", "3"}, {"M1", "Welcome"}, {"M3", "to the pool"}})} << "" << false
        << QByteArray(R"({"page":"message","dives":[],"list":null,"countdown":null,
              "message":["Welcome","","to the pool","","","","",""]})");
    // The clock record comes after the mode 5 update. The caption is the event in capitals and the
    // start is hour and minute.
    QTest::newRow("countdown") << QList<QByteArray>{updateFile({{"SBMode", "5"}})}
                               << "CLOCK|1|REC1|13|30|00|Men 3m Final|^" << false
                               << QByteArray(R"({"page":"countdown","dives":[],"list":null,"message":null,
              "countdown":{"caption":"MEN 3M FINAL","start":"13:30"}})");
    QTest::newRow("blank") << QList<QByteArray>{updateFile({{"SBMode", "4"}})} << "" << false << none("blank");
    QTest::newRow("blank, the logo in use")
        << QList<QByteArray>{updateFile({{"SBMode", "4"}})} << "" << true << none("logo");
}

void TestCompetitionFeed::pageAsData()
{
    QFETCH(QList<QByteArray>, updates);
    QFETCH(QString, clock);
    QFETCH(bool, logo);
    QFETCH(QByteArray, expected);

    // The logo flag is set before the updates load.
    m_dm->state().setLogoUsed(logo);
    for (const QByteArray &file : updates)
        load(file);
    if (!clock.isEmpty())
        m_dm->updates().DoClock(clock);
    QJsonParseError error;
    const QJsonDocument want = QJsonDocument::fromJson(expected, &error);
    // The expected JSON must itself parse, so a mistake in the table fails here rather than as a
    // confusing mismatch.
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject have = event();
    QString why;
    // On a mismatch the report gives the first difference and then the whole feed.
    QVERIFY2(holds(have, want.object(), "event", &why),
             qPrintable(why + "\n" + QJsonDocument(have).toJson(QJsonDocument::Compact)));
}

// Markup, quotes and control characters from the recorder: the same text in the JSON, without the controls,
// never escaped for HTML (the page that shows it inserts text, not markup).
void TestCompetitionFeed::namesArriveAsTheirText()
{
    // The name mixes markup, quotes and the controls U+0001, ESC and DEL.
    const QString name = "<b>Ida</b> \"Izzy\" O'Neil<script>alert(1)</script>\x01\x1b\x7f & co";
    load(updateFile({{"DiverA", name}, {"SurnameA", "<i>MORVANE</i>\t"}, {"TeamA", "Lyon \\ \"Club\""}}));
    const QJsonValue dives = event().value("dives");
    const QJsonObject diver = dives[0]["divers"][0].toObject();
    // The controls are removed and everything else comes through verbatim, with no HTML entities;
    // quotes are escaped only by the JSON encoding.
    QCOMPARE(diver["name"].toString(), QString("<b>Ida</b> \"Izzy\" O'Neil<script>alert(1)</script> & co"));
    // The trailing tab is removed as well.
    QCOMPARE(diver["surname"].toString(), QString("<i>MORVANE</i>"));
    QCOMPARE(diver["team"].toString(), QString("Lyon \\ \"Club\""));
    // The in-process feed and the HTTP answer carry the same name.
    QCOMPARE(m_dm->competitionFeed().event().value("dives")[0]["divers"][0]["name"], diver["name"]);
    // What ingestion lets through is cleaned here too: C1 controls and what a test puts in the tables.
    const QString accented = QString(QChar(0xe9));
    // U+0085, U+009F and the newline are removed, while the accented letter is kept.
    QCOMPARE(CompetitionFeed::cleanText("a" + QString(QChar(0x85)) + "b" + QChar(0x9f) + "c\nd" + accented),
             "abcd" + accented);
}

// Measured by the program's own pace: a watcher has the update before the sign's next packet goes.
void TestCompetitionFeed::webSocketHasTheUpdateBeforeTheSignsNextPacket()
{
    // On connecting, the socket first receives the current event, which is page none.
    QWebSocket socket;
    QList<QJsonObject> received;
    connect(&socket, &QWebSocket::textMessageReceived, this,
            [&](const QString &text) { received.append(QJsonDocument::fromJson(text.toUtf8()).object()); });
    socket.open(QUrl(QString("ws://127.0.0.1:%1/event").arg(m_view->port())));
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().value("page").toString(), QString("none"));

    QList<qsizetype> receivedWhenTaken;
    // Each time the sign output takes a packet, this records how many feed messages had arrived by
    // then.
    connect(&m_dm->signOutput(), &SignOutput::packetTaken, this, [&] { receivedWhenTaken.append(received.size()); });
    load(updateFile({}));
    // Selecting the text file, then the page: the first may go at once, the second one interval later.
    QTRY_VERIFY(receivedWhenTaken.size() >= 2);
    // By the time the second packet is taken, the message with the dive must already have arrived.
    QCOMPARE(receivedWhenTaken.at(1), 2);
    QCOMPARE(received.last().value("page").toString(), QString("dive"));

    // A page the same as the last sends nothing; a change sends one.
    load(updateFile({}));
    load(updateFile({{"J1", "7"}, {"Points", "21"}}));
    QTRY_COMPARE(received.size(), 3);
    QCOMPARE(received.last().value("dives")[0]["points"].toDouble(), 21.0);
}

// Reading the feed moves no list cursor and changes no table: the sign's next page is the same with or
// without watchers.
void TestCompetitionFeed::buildingWritesNothing()
{
    // Nine result rows give more than one page, so a list cursor exists that reading the feed
    // could move.
    load(updateFile({{"SBMode", "2"}}, results(1, 9)));
    const int position = m_dm->tables().tempResult().position();
    const QJsonObject first = m_dm->competitionFeed().event();
    // Reading twice in process and once over HTTP gives the same object, and the cursor and page
    // size stay unchanged.
    QCOMPARE(m_dm->competitionFeed().event(), first);
    QCOMPARE(event(), first);
    QCOMPARE(m_dm->tables().tempResult().position(), position);
    QCOMPARE(m_dm->state().listPageSize(), 4);
}

void TestCompetitionFeed::awardTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("number");

    QTest::newRow("whole") << "8" << QVariant(8.0);
    QTest::newRow("ten") << "10" << QVariant(10.0);
    QTest::newRow("point") << "7.5" << QVariant(7.5);
    QTest::newRow("comma of a French machine") << "7,5" << QVariant(7.5);
    QTest::newRow("half sign") << "7½" << QVariant(7.5);
    QTest::newRow("half alone") << "½" << QVariant(0.5);
    QTest::newRow("zero") << "0" << QVariant(0.0);
    QTest::newRow("padded") << " 6 " << QVariant(6.0);
    // Blank, empty, non-numeric, infinite and NaN texts all give no award.
    QTest::newRow("blank") << " " << QVariant();
    QTest::newRow("empty") << "" << QVariant();
    QTest::newRow("not a number") << "X" << QVariant();
    QTest::newRow("not a finite number") << "inf" << QVariant();
    QTest::newRow("not a number at all") << "nan" << QVariant();
}

void TestCompetitionFeed::awardTexts()
{
    QFETCH(QString, text);
    QFETCH(QVariant, number);

    const std::optional<double> award = CompetitionFeed::award(text);
    // An invalid QVariant in the table means no award is expected.
    QCOMPARE(award.has_value(), number.isValid());
    if (award)
        QCOMPARE(*award, number.toDouble());
}

void TestCompetitionFeed::awardsOfTheJudgesThatJudge_data()
{
    QTest::addColumn<QStringList>("judges");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("awards");

    // With Jdgs at 5, only J1 to J5 count, so the last two awards are ignored. "6,5" reads 6.5.
    QTest::newRow("five of seven given") << QStringList{"7", "7½", "8", "6,5", "7", "9", "9"} << 5
                                         << QList<double>{7, 7.5, 8, 6.5, 7};
    QTest::newRow("eleven, synchro") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "9½"} << 11
                                     << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9.5};
    // A count of 0 keeps every award that is given, and the empty one is dropped.
    QTest::newRow("no count: every award") << QStringList{"6", "", "7"} << 0 << QList<double>{6, 7};
    // When J1 is blank, the expected list is empty even though J2 holds 7.
    QTest::newRow("before the dive") << QStringList{" ", "7"} << 5 << QList<double>{};
}

void TestCompetitionFeed::awardsOfTheJudgesThatJudge()
{
    QFETCH(QStringList, judges);
    QFETCH(int, count);
    QFETCH(QList<double>, awards);

    BoardRecord record;
    for (qsizetype i = 0; i < judges.size(); ++i)
        record.setValue(Col::Column(Col::J1 + i), judges.at(i));
    record.setValue(Col::Jdgs, count);
    QJsonArray expected;
    for (const double award : awards)
        expected.append(award);
    // The awards are compared as a QJsonArray of numbers.
    QCOMPARE(CompetitionFeed::awards(record), expected);
}

QTEST_GUILESS_MAIN(TestCompetitionFeed)
#include "tst_competitionfeed.moc"
