/*
 * Checks how the message, blank and countdown-clock pages lay out their rows for the sign. It also
 * checks how DoClock validates a pipe-separated CLOCK message and stores its start time and
 * caption in SharedState, and which select and string-file packets Boards queues when a panel
 * becomes visible. The data-driven tests call each page's static compose directly, with
 * PageSettings built by settings(). The last three tests build a BoardFixture, whose Boards,
 * PageWriter and OutputQueue share one SharedState and board tables kept in a temporary folder.
 * The clock layout rows switch the shared Localisation language and set English back after each
 * compose, so later rows see the English words.
 */
#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"
#include "pages/BlankPage.h"
#include "pages/Boards.h"
#include "pages/ClockMessage.h"
#include "pages/CountdownClockPage.h"
#include "pages/MessagePage.h"
#include "sign/Packet.h"
#include "store/BoardRecord.h"
#include "store/BoardTables.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using OptionalRows = std::optional<QStringList>;
// Lets a QTest data column carry an optional row list, so a blank page that writes nothing can be
// expected as an empty optional.
Q_DECLARE_METATYPE(OptionalRows)

class TestMessagePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void messagePage_data();
    void messagePage();
    void blankPage_data();
    void blankPage();
    void clockLayouts_data();
    void clockLayouts();
    void clockHeadingsAsciiUpperCase_data();
    void clockHeadingsAsciiUpperCase();
    void clockMessage_data();
    void clockMessage();
    void badClockMessage_data();
    void badClockMessage();

    // The pages as the data module drives them, with the board tables in a temporary folder.
    void blankWithLogoSelectsAndWritesNothing();
    void messageBoardWithoutRecord();
    void acceptedClockRecomposesTheClockBoard();

private:
    // Lives for the whole test object; clockLayouts switches its language before
    // CountdownClockPage::activeWords is read and sets English back after each row.
    std::unique_ptr<Localisation> m_localisation;
};

namespace {

// A fixed day for every clock test, so results do not depend on when the tests run; at0930 falls
// before the 10:00 start of the example message and at1005 after it.
const QDate today(2024, 5, 18);
const QDateTime at0930(today, QTime(9, 30));
const QDateTime at1005(today, QTime(10, 5));
// The comment expected on every countdown-clock page, whether it is composed directly or queued by
// Boards.
const QString clockComment = QStringLiteral("## Write string files A-J for clock ..");

// The defaults give ten rows of twelve characters in font 5, with a French locale as the regional
// setting that the upper-cased expectations follow.
PageSettings settings(int rows = 10, int characters = 12, const QString &font = QStringLiteral("5"))
{
    PageSettings s;
    s.DisplayRows = rows;
    s.DisplayCharacters = characters;
    s.DisplayFont = font;
    s.regional = QLocale(QLocale::French, QLocale::France);
    return s;
}

QStringList emptyRows(int count)
{
    return QStringList(count, QString());
}

// Expected page shape, for example framed(1, eight rows, 1) gives the ten rows of a 10-row sign.
QStringList framed(int top, const QStringList &middle, int bottom)
{
    return emptyRows(top) + middle + emptyRows(bottom);
}

// M4 left empty, M2 wider than the sign, M3 with a letter whose capital is two letters.
BoardRecord messages()
{
    const QStringList texts{
        "Welcome",  "to the springboard final", QStringLiteral("Straße"), "", QStringLiteral("Élodie"), "m6", "m7",
        "Thank you"};
    BoardRecord record;
    // Empty texts are skipped, so M4 gets no value at all rather than an empty one; the columns
    // are reached by adding the index to Col::M1.
    for (int i = 0; i < texts.size(); ++i) {
        if (!texts.at(i).isEmpty())
            record.setValue(Col::Column(Col::M1 + i), texts.at(i));
    }
    return record;
}

// rows 5 to 7 of the clock page between the headings and the three empty rows
QStringList clockRows(const QString &next, const QString &event, const QStringList &middle)
{
    // Row 1 is empty, rows 2 and 3 hold the two headings and row 4 is empty, so three middle rows
    // make ten in all.
    return QStringList{"", next, event, ""} + middle + emptyRows(3);
}

} // namespace

void TestMessagePages::initTestCase()
{
    // English is the language every clock row expects unless the row switches it.
    m_localisation = std::make_unique<Localisation>();
    m_localisation->setLanguage(InterfaceLanguage::English);
}

void TestMessagePages::cleanupTestCase()
{
    m_localisation.reset();
}

// The eight messages keep their count whatever the sign height. Spare rows are split with the odd
// one going below: with 11 rows there are 3 spare, 1 above and 2 below; with 9 rows, 0 above and 1
// below. Below eight rows, nothing is added or cut.
void TestMessagePages::messagePage_data()
{
    QTest::addColumn<PageSettings>("s");
    QTest::addColumn<BoardRecord>("ScoreB");
    QTest::addColumn<QStringList>("rows");

    // Font 5 expectations: each message is cut to 12 characters and upper-cased, ß is kept as one
    // letter, and the empty M4 stays an empty row.
    const QStringList upper{"WELCOME", "TO THE SPRIN", QStringLiteral("STRAßE"), "", QStringLiteral("ÉLODIE"), "M6",
                            "M7",      "THANK YOU"};
    QTest::newRow("10 rows: messages on rows 2 to 9") << settings(10) << messages() << framed(1, upper, 1);
    QTest::newRow("11 rows: one above, two below") << settings(11) << messages() << framed(1, upper, 2);
    QTest::newRow("9 rows: one below") << settings(9) << messages() << framed(0, upper, 1);
    QTest::newRow("12 rows: two above and below") << settings(12) << messages() << framed(2, upper, 2);
    QTest::newRow("6 rows: still eight messages") << settings(6) << messages() << framed(0, upper, 0);
    QTest::newRow("font 7 keeps the case") << settings(10, 12, "7") << messages()
                                           << framed(1,
                                                     {"Welcome", "to the sprin", QStringLiteral("Straße"), "",
                                                      QStringLiteral("Élodie"), "m6", "m7", "Thank you"},
                                                     1);
    // The cut comes first: 'to the springboard final' becomes 'to the s' and then 'TO THE S', and
    // 'Thank you' becomes 'THANK YO'.
    QTest::newRow("8 characters cut before upper-casing")
        << settings(10, 8) << messages()
        << framed(
               1,
               {"WELCOME", "TO THE S", QStringLiteral("STRAßE"), "", QStringLiteral("ÉLODIE"), "M6", "M7", "THANK YO"},
               1);
    // An empty record yields exactly DisplayRows empty rows.
    QTest::newRow("no record: empty messages") << settings(10) << BoardRecord() << emptyRows(10);
}

void TestMessagePages::messagePage()
{
    QFETCH(PageSettings, s);
    QFETCH(BoardRecord, ScoreB);
    QFETCH(QStringList, rows);

    const Page page = MessagePage::compose(ScoreB, s);
    QCOMPARE(page.rows, rows);
    QCOMPARE(page.comment, "## Write message to string files A-J ..");
}

// A blank page has as many empty rows as the sign has; with the logo in use, compose returns no
// page at all.
void TestMessagePages::blankPage_data()
{
    QTest::addColumn<int>("displayRows");
    QTest::addColumn<bool>("useLogo");
    QTest::addColumn<OptionalRows>("rows");

    QTest::newRow("10 rows") << 10 << false << OptionalRows(emptyRows(10));
    QTest::newRow("6 rows") << 6 << false << OptionalRows(emptyRows(6));
    QTest::newRow("logo shows: nothing written") << 10 << true << OptionalRows();
}

void TestMessagePages::blankPage()
{
    QFETCH(int, displayRows);
    QFETCH(bool, useLogo);
    QFETCH(OptionalRows, rows);

    PageSettings s = settings(displayRows);
    s.UseLogo = useLogo;
    const std::optional<Page> page = BlankPage::compose(s);
    // Presence is compared first, so rows and comment are read only when a page exists.
    QCOMPARE(page.has_value(), rows.has_value());
    if (page) {
        QCOMPARE(page->rows, *rows);
        QCOMPARE(page->comment, "## Write empty string files A-J ..");
    }
}

// Rows with language 2 expect the French headings. Captions are split at commas, only the first
// two parts are kept, each is cut to the row width, and the time follows as hours and minutes.
void TestMessagePages::clockLayouts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QDateTime>("ClockTime");
    QTest::addColumn<QString>("ClockCaption");
    QTest::addColumn<QStringList>("rows");

    const QDateTime ten(today, QTime(10, 0));
    const QDateTime evening(today, QTime(21, 7, 45));
    QTest::newRow("comma: two parts, then the time")
        << 1 << "5" << ten << "MEN 1M, FINAL" << clockRows("NEXT", "EVENT", {"MEN 1M", " FINAL", "10:00"});
    QTest::newRow("only the first two parts")
        << 1 << "5" << ten << "MEN 1M, FINAL, HEAT 2" << clockRows("NEXT", "EVENT", {"MEN 1M", " FINAL", "10:00"});
    // 'WOMEN 10M PLATFORM' is cut to 'WOMEN 10M PL', ' SEMI-FINAL A' keeps its leading space and
    // is cut to ' SEMI-FINAL ', and 21:07:45 shows as 21:07 with the seconds dropped.
    QTest::newRow("parts cut to the row") << 1 << "5" << evening << "WOMEN 10M PLATFORM, SEMI-FINAL A"
                                          << clockRows("NEXT", "EVENT", {"WOMEN 10M PL", " SEMI-FINAL ", "21:07"});
    QTest::newRow("no comma: caption, empty row, time")
        << 1 << "5" << ten << "DIVING GALA OPENING" << clockRows("NEXT", "EVENT", {"DIVING GALA ", "", "10:00"});
    // When the caption matches the active Next word with its case, only the time is shown, on the
    // first middle row.
    QTest::newRow("caption says Next: only the time")
        << 1 << "7" << ten << "Next event" << clockRows("NEXT", "EVENT", {"10:00", "", ""});
    QTest::newRow("Next is looked for with case")
        << 1 << "7" << ten << "next event" << clockRows("NEXT", "EVENT", {"next event", "", "10:00"});
    // In font 5 captions are stored upper-cased, so 'NEXT' never matches 'Next' and is shown as an
    // ordinary caption.
    QTest::newRow("upper-cased on arrival: shown as the caption")
        << 1 << "5" << ten << "NEXT EVENT" << clockRows("NEXT", "EVENT", {"NEXT EVENT", "", "10:00"});
    QTest::newRow("French words") << 2 << "5" << ten << "MEN 1M, FINAL"
                                  << clockRows("PROCHAIN", "CONCOURS", {"MEN 1M", " FINAL", "10:00"});
    QTest::newRow("French caption says Prochain")
        << 2 << "7" << ten << "Prochain concours" << clockRows("PROCHAIN", "CONCOURS", {"10:00", "", ""});
    QTest::newRow("French looks for Prochain, not Next")
        << 2 << "7" << ten << "Next event" << clockRows("PROCHAIN", "CONCOURS", {"Next event", "", "10:00"});
    // With no clock message yet, the null QDateTime shows as 00:00 under an empty caption.
    QTest::newRow("before any clock message")
        << 1 << "5" << QDateTime() << "" << clockRows("NEXT", "EVENT", {"", "", "00:00"});
}

void TestMessagePages::clockLayouts()
{
    QFETCH(int, language);
    QFETCH(QString, font);
    QFETCH(QDateTime, ClockTime);
    QFETCH(QString, ClockCaption);
    QFETCH(QStringList, rows);

    m_localisation->setLanguage(InterfaceLanguage(language));
    const Page page = CountdownClockPage::compose(ClockTime, ClockCaption, CountdownClockPage::activeWords(),
                                                  settings(10, 12, font));
    // English is restored before any QCOMPARE, because a failed compare returns early and would
    // leave French in place for the following rows.
    m_localisation->setLanguage(InterfaceLanguage::English);
    QCOMPARE(page.rows, rows);
    QCOMPARE(page.comment, clockComment);
}

void TestMessagePages::clockHeadingsAsciiUpperCase_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("event");

    // Only a to z change: the heading keeps its width and accented letters stay as they are.
    QTest::newRow("font 5") << "5"
                            << "PROCHAIN" << QStringLiteral("éVéNEMENT");
    QTest::newRow("font 7") << "7"
                            << "Prochain" << QStringLiteral("événement");
}

void TestMessagePages::clockHeadingsAsciiUpperCase()
{
    QFETCH(QString, font);
    QFETCH(QString, next);
    QFETCH(QString, event);

    // The words are given directly rather than taken from the language; only rows 2 and 3 (indices
    // 1 and 2) are checked, with an empty caption and no time.
    const CountdownClockPage::Words words{"Prochain", QStringLiteral("événement"), "Prochain"};
    const Page page = CountdownClockPage::compose(QDateTime(), "", words, settings(10, 12, font));
    QCOMPARE(page.rows.mid(1, 2), (QStringList{next, event}));
}

// The fields after CLOCK|1|REC1 are hour, minute, second and caption. A message is accepted only
// when its start, on the same day as now, is strictly later than now, with milliseconds counted.
void TestMessagePages::clockMessage_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QDateTime>("ClockTime");
    QTest::addColumn<QString>("ClockCaption");

    // The clock stored before each row; a refused message must leave it and the caption 'OLD'
    // untouched.
    const QDateTime before(today.addDays(-1), QTime(18, 0));
    const QString example = QStringLiteral("CLOCK|1|REC1|10|0|0|MEN 1M, FINAL");
    QTest::newRow("later today: accepted")
        << at0930 << example << "5" << true << QDateTime(today, QTime(10, 0)) << "MEN 1M, FINAL";
    QTest::newRow("already past: nothing changes") << at1005 << example << "5" << false << before << "OLD";
    // A start equal to now is refused, because it must be strictly later.
    QTest::newRow("exactly now: nothing changes")
        << QDateTime(today, QTime(10, 0)) << example << "5" << false << before << "OLD";
    QTest::newRow("milliseconds count: a start at 10:00:00 is past at 10:00:00.300")
        << QDateTime(today, QTime(10, 0, 0, 300)) << example << "5" << false << before << "OLD";
    QTest::newRow("half a second before: accepted, with 0 ms")
        << QDateTime(today, QTime(9, 59, 59, 500)) << example << "5" << true << QDateTime(today, QTime(10, 0))
        << "MEN 1M, FINAL";
    QTest::newRow("seconds kept, leading zeros read") << at0930 << "CLOCK|1|REC1|09|45|07|Gala"
                                                      << "7" << true << QDateTime(today, QTime(9, 45, 7)) << "Gala";
    // With the French regional setting, font 5 turns é into É when upper-casing the caption.
    QTest::newRow("font 5 upper-cases by the regional rules")
        << at0930 << QStringLiteral("CLOCK|1|REC1|11|0|0|Synchronisé dames") << "5" << true
        << QDateTime(today, QTime(11, 0)) << QStringLiteral("SYNCHRONISÉ DAMES");
    QTest::newRow("font 7 keeps the case") << at0930 << "CLOCK|1|REC1|11|0|0|Next event"
                                           << "7" << true << QDateTime(today, QTime(11, 0)) << "Next event";
    QTest::newRow("fields after the caption are not read") << at0930 << "CLOCK|1|REC1|11|0|0|GALA|extra"
                                                           << "5" << true << QDateTime(today, QTime(11, 0)) << "GALA";
}

void TestMessagePages::clockMessage()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, message);
    QFETCH(QString, font);
    QFETCH(bool, accepted);
    QFETCH(QDateTime, ClockTime);
    QFETCH(QString, ClockCaption);

    SharedState state;
    state.setRegional(QLocale(QLocale::French, QLocale::France));
    TestSupport::changeSettings(state, [&](Settings &settings) { settings.DisplayFont = font; });
    // Each row starts from a fresh state holding an older clock, so a refusal shows as these old
    // values being kept.
    state.setClock(QDateTime(today.addDays(-1), QTime(18, 0)), QStringLiteral("OLD"));

    QCOMPARE(DoClock(message, state, now), accepted);
    QCOMPARE(state.clockTime(), ClockTime);
    // The stored start has zero milliseconds even when now had some, as in the 9:59:59.500 row.
    QCOMPARE(state.clockTime().time().msec(), 0);
    QCOMPARE(state.clockCaption(), ClockCaption);
}

// The error names the faulty field and its value: values that are not whole numbers are quoted,
// like minute "x", while out-of-range numbers are not, like minute 60.
void TestMessagePages::badClockMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("named");

    QTest::newRow("six fields") << "CLOCK|1|REC1|10|0|0"
                                << "6 fields";
    QTest::newRow("hour 24") << "CLOCK|1|REC1|24|0|0|GALA"
                             << "hour 24";
    QTest::newRow("minute not a number") << "CLOCK|1|REC1|10|x|0|GALA"
                                         << "minute \"x\"";
    QTest::newRow("minute 60") << "CLOCK|1|REC1|10|60|0|GALA"
                               << "minute 60";
    QTest::newRow("negative second") << "CLOCK|1|REC1|10|0|-1|GALA"
                                     << "second -1";
    QTest::newRow("empty hour") << "CLOCK|1|REC1||0|0|GALA"
                                << "hour \"\"";
    QTest::newRow("hour with a fraction") << "CLOCK|1|REC1|10.5|0|0|GALA"
                                          << "hour \"10.5\"";
}

void TestMessagePages::badClockMessage()
{
    QFETCH(QString, message);
    QFETCH(QString, named);

    SharedState state;
    const QDateTime earlier(today, QTime(8, 0));
    state.setClock(earlier, QStringLiteral("OLD"));
    QString error;
    // DoClock throws LumenError on a malformed message. If nothing is thrown, error stays empty,
    // so the check below fails and prints it.
    try {
        DoClock(message, state, at0930);
    } catch (const LumenError &e) {
        error = e.text();
    }
    QVERIFY2(error.startsWith("CLOCK message ignored") && error.contains(named), qPrintable(error));
    // A rejected message leaves the earlier clock and caption as they were.
    QCOMPARE(state.clockTime(), earlier);
    QCOMPARE(state.clockCaption(), "OLD");
}

namespace {

// The boards as the data module owns them.
struct BoardFixture
{
    // Uses a C locale for the regional setting and opens the tables in the temporary folder. It
    // then runs the five creation scripts from the source tree so every board finds its table.
    BoardFixture()
    {
        state.setRegional(QLocale::c());
        tables.open(dir.path());
        for (const char *script :
             {"NewTabScoreB.SQL", "NewTabS1.SQL", "NewTabS2.SQL", "NewTabS3.SQL", "NewTabTempResult.SQL"})
            tables.runCreationScript(QStringLiteral(LUMENBOARD_SOURCE_DIR "/SQL/") + script);
    }

    // Members are built in declaration order, so dir exists before the constructor body opens
    // tables in it, and state and queue exist before writer and boards take them; destruction runs
    // in reverse.
    QTemporaryDir dir;
    SharedState state;
    BoardTables tables;
    OutputQueue queue;
    PageWriter writer{state, queue};
    Boards boards{BoardEnvironment{state, tables, writer}};
};

// One queued item, a comment with its packet, so expectations read as sums of pairs in queue
// order.
QList<OutputItem> pair(const QString &comment, const QString &packet)
{
    return {{comment, packet}};
}

} // namespace

// With the logo in use, the blank board only selects the current text file, C here, and previews
// nothing; without the logo, it writes ten empty string files.
void TestMessagePages::blankWithLogoSelectsAndWritesNothing()
{
    BoardFixture f;
    f.state.setLogoUsed(true);
    f.state.setCurrentTextFile(QStringLiteral("C"));
    f.boards.SetPanel(Panel::Blank);
    f.boards.DoVisible();
    QCOMPARE(f.queue.items(), pair("## Select text file C ..", Packet::selectTextFile('C')));
    QVERIFY(f.boards.board(BoardId::Blank)->preview().isEmpty());

    // Cleared so the output of the second DoVisible is compared alone.
    f.queue.clear();
    f.state.setLogoUsed(false);
    f.boards.DoVisible();
    QCOMPARE(f.queue.items(), pair("## Write empty string files A-J ..", Packet::stringFiles(emptyRows(10))));
    QCOMPARE(f.boards.board(BoardId::Blank)->preview(), emptyRows(10));
}

// An empty ScoreB table still gives a message page: text file A is selected first, then ten empty
// rows are written.
void TestMessagePages::messageBoardWithoutRecord()
{
    BoardFixture f;
    QCOMPARE(f.tables.recordCount(BoardTable::ScoreB), 0);
    f.boards.SetPanel(Panel::Message);
    f.boards.DoVisible();
    QCOMPARE(f.queue.items(),
             pair("## Select text file A ..", Packet::selectTextFile('A'))
                 + pair("## Write message to string files A-J ..", Packet::stringFiles(emptyRows(10))));
    QCOMPARE(f.boards.board(BoardId::MsgBoard)->preview(), emptyRows(10));
}

// An accepted message makes Boards switch to the panel mode and write the clock rows. A later
// message for a start already past queues nothing and leaves the preview as it was.
void TestMessagePages::acceptedClockRecomposesTheClockBoard()
{
    BoardFixture f;
    f.state.setPanelMode(Panel::CountdownClock);
    f.state.setCurrentTextFile(QStringLiteral("A"));
    const QString message = QStringLiteral("CLOCK|1|REC1|10|0|0|MEN 1M, FINAL");
    // What the data module does with a queued CLOCK message.
    const auto handle = [&f](const QString &msg, const QDateTime &now) {
        if (DoClock(msg, f.state, now)) {
            f.boards.SetPanel(f.state.panelMode());
            f.boards.DoVisible();
        }
    };

    handle(message, at0930);
    const QStringList rows = clockRows("NEXT", "EVENT", {"MEN 1M", " FINAL", "10:00"});
    // The clock board selects file B, with A current, before writing its string files.
    QCOMPARE(f.queue.items(),
             pair("## Select text file B ..", Packet::selectTextFile('B'))
                 + pair(clockComment, Packet::stringFiles(rows)));
    QCOMPARE(f.boards.board(BoardId::CDClock)->preview(), rows);

    f.queue.clear();
    // At 10:05 the same 10:00 start is past, so DoClock returns false and nothing is queued.
    handle(message, at1005);
    QVERIFY(f.queue.isEmpty());
    QCOMPARE(f.boards.board(BoardId::CDClock)->preview(), rows);
}

QTEST_GUILESS_MAIN(TestMessagePages)
#include "tst_messagepages.moc"
