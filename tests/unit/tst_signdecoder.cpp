/*
 * Checks SignDecoder and SignState. Packets built by Packet are turned into code page 1252 bytes,
 * decoded into commands and notes, and applied to a SignState at a fixed time. The tests compare
 * the selected text file, the rows shown and a list of other facts the packets left behind. A
 * second test runs the packets that Initialisation writes into an OutputQueue through the same
 * path. A third checks that SignModel emits changed only for a packet that decodes.
 */
#include "FixedClock.h"
#include "QueueItems.h"
#include "TestSupport.h"
#include "app/Initialisation.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"
#include "sign/Cp1252.h"
#include "sign/Packet.h"
#include "sign/SignDecoder.h"
#include "sign/SignModel.h"
#include "sign/SignState.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One fixed time, passed both to apply and to shownRows.
const QTime Now(14, 30);

// The packet as the sign receives it: code page 1252 bytes.
QString apply(SignState &state, const QString &packet)
{
    // On a decode error the packet is not applied: the state's error count rises and the error
    // text is returned. An empty result means the packet was applied.
    const SignDecoder::Result decoded = SignDecoder::parse(toCp1252(packet));
    if (!decoded.ok()) {
        state.countError(decoded.error);
        return decoded.error;
    }
    state.apply(decoded.commands, decoded.notes, Now);
    return {};
}

QString textFileFacts(const TextFile &file)
{
    // A picture text file is summed up by its picture call alone, without rows.
    if (file.kind == TextFile::Kind::Picture)
        return QStringLiteral("picture ") + file.pictureCall;
    QStringList calls;
    QStringList colours;
    for (const RowCall &row : file.rows) {
        // Row calls are joined without separators, so ten one-letter calls read "ABCDEFGHIJ" and a
        // clock row reads "clk".
        calls.append(row.show == RowCall::Clock ? QStringLiteral("clk") : row.show);
        colours.append(row.colour);
    }
    // Each colour is listed once, joined with "/", so ten white rows give a single "FFFFFF".
    colours.removeDuplicates();
    // " power-on" marks a text file that no packet has written; PowerOnA is text file A in that
    // state.
    return calls.join(QString()) + u' ' + colours.join(u'/') + (file.written ? QString() : QStringLiteral(" power-on"));
}

// What a packet can leave besides the rows, one fact per entry; defaults are left out.
QStringList facts(const SignState &state)
{
    // Facts come in a fixed order: memory, picture memory, run day, deleted run times, run times
    // by key, last time set, 24-hour format, picture, text files by key, then errors. Memory is
    // reported as its first entry plus how many entries follow.
    QStringList facts;
    if (!state.memory().isEmpty())
        facts.append(QStringLiteral("memory ") + state.memory().first() + u'+'
                     + QString::number(state.memory().size() - 1));
    if (!state.pictureMemory().isEmpty())
        facts.append(QStringLiteral("picture memory ") + state.pictureMemory());
    if (!state.runDay().isEmpty())
        facts.append(QStringLiteral("run day ") + state.runDay());
    if (!state.runTimeDelete().isEmpty())
        facts.append(QStringLiteral("run times deleted ") + state.runTimeDelete());
    for (auto it = state.runTimes().constBegin(); it != state.runTimes().constEnd(); ++it)
        facts.append(QStringLiteral("run time ") + it.key() + u' ' + it.value());
    if (!state.clock().lastSet().isEmpty())
        facts.append(QStringLiteral("time set ") + state.clock().lastSet());
    if (state.clock().format24())
        facts.append(QStringLiteral("24-hour"));
    if (state.picture())
        facts.append(QStringLiteral("picture %1 %2 rows").arg(state.picture()->name).arg(state.picture()->rows.size()));
    for (auto it = state.textFiles().constBegin(); it != state.textFiles().constEnd(); ++it)
        facts.append(QStringLiteral("text file ") + it.key() + u' ' + textFileFacts(it.value()));
    if (state.errors() > 0)
        facts.append(QStringLiteral("errors %1").arg(state.errors()));
    return facts;
}

// Pads the shown rows with empty strings up to ten.
QStringList rowsWith(const QStringList &shown, int total = 10)
{
    QStringList rows = shown;
    while (rows.size() < total)
        rows.append(QString());
    return rows;
}

// Text file A before any packet writes it: calls A to J, white, power-on. It appears in every
// row's facts, even after memory configuration.
const QString PowerOnA = QStringLiteral("text file A ABCDEFGHIJ FFFFFF power-on");
// Memory configuration as the facts report it: its first entry and twelve more.
const QString MemoryFact = QStringLiteral("memory AAU0200FF00+12");

} // namespace

class TestSignDecoder : public QObject
{
    Q_OBJECT

private slots:
    void packetsLeaveState_data();
    void packetsLeaveState();
    void initialisationShowsTheStartPage_data();
    void initialisationShowsTheStartPage();
    void modelFollowsTheBytes();
};

void TestSignDecoder::packetsLeaveState_data()
{
    QTest::addColumn<QStringList>("packets");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("facts");

    const QStringList page{QStringLiteral("3M      TR 2"), QStringLiteral("E.LEFEVRE-DU")};
    QStringList tenRows;
    for (int i = 0; i < 10; ++i)
        tenRows.append(QStringLiteral("row %1").arg(i));

    // stringFiles writes a whole page into string files, and the power-on text file A shows them
    // as rows 1 and 2.
    QTest::newRow("a page shows on the power-on text file")
        << QStringList{Packet::stringFiles(page)} << "A" << rowsWith(page) << QStringList{PowerOnA};
    // A single string file B replaces row 2 only; row 1 keeps the page's text.
    QTest::newRow("one string file, later rows kept")
        << QStringList{Packet::stringFiles(page), Packet::stringFile(u'B', QStringLiteral("NEW"))} << "A"
        << rowsWith({page.at(0), QStringLiteral("NEW")}) << QStringList{PowerOnA};
    // A page of no rows writes nothing, so the earlier rows stay.
    QTest::newRow("an empty page changes nothing") << QStringList{Packet::stringFiles(page), Packet::stringFiles({})}
                                                   << "A" << rowsWith(page) << QStringList{PowerOnA};
    // Memory configuration empties the string files, so all ten rows are blank.
    QTest::newRow("memory configuration wipes the files")
        << QStringList{Packet::stringFiles(page), Packet::memoryConfiguration()} << "A" << rowsWith({})
        << QStringList{MemoryFact, PowerOnA};
    QTest::newRow("text file A carries its colour")
        << QStringList{Packet::stringFiles(tenRows), Packet::textFileA(QStringLiteral("373737"))} << "A" << tenRows
        << QStringList{QStringLiteral("text file A ABCDEFGHIJ 373737")};
    QStringList withClock = tenRows;
    withClock[8] = QStringLiteral("09:05");
    // Text file B calls the clock on row 9, at index 8. With the 24-hour format set, 9:05 shows as
    // 09:05 and the time set reads 0905.
    QTest::newRow("text file B: row 9 is the clock, 24-hour")
        << QStringList{Packet::stringFiles(tenRows), Packet::textFileB(QStringLiteral("FFFFFF")),
                       Packet::timeOfDay(QTime(9, 5)), Packet::timeFormat24(), Packet::selectTextFile(u'B')}
        << "B" << withClock
        << QStringList{QStringLiteral("time set 0905"), QStringLiteral("24-hour"), PowerOnA,
                       QStringLiteral("text file B ABCDEFGHclkJ FFFFFF")};
    withClock[8] = QStringLiteral("09:40");
    // Without the 24-hour command, 21:40 shows as 09:40.
    QTest::newRow("12-hour clock until the format is set")
        << QStringList{Packet::stringFiles(tenRows), Packet::textFileB(QStringLiteral("FFFFFF")),
                       Packet::timeOfDay(QTime(21, 40)), Packet::selectTextFile(u'B')}
        << "B" << withClock
        << QStringList{QStringLiteral("time set 2140"), PowerOnA, QStringLiteral("text file B ABCDEFGHclkJ FFFFFF")};
    // Selecting a text file that is not in memory shows no rows at all, rather than ten blank
    // ones.
    QTest::newRow("a text file not in memory shows nothing")
        << QStringList{Packet::stringFiles(page), Packet::selectTextFile(u'C')} << "C" << QStringList()
        << QStringList{PowerOnA};
    // With a picture loaded, text file C shows the picture and no text rows. The picture here has
    // two rows, one per \r-ended line.
    QTest::newRow("logo: text file C shows the picture, no rows")
        << QStringList{Packet::pictureMemory(), Packet::picture(QStringLiteral("FF0000000000\r00FF00FFFFFF\r")),
                       Packet::textFileC(), Packet::selectTextFile(u'C')}
        << "C" << QStringList()
        << QStringList{QStringLiteral("picture memory 000000000L00400040080000"),
                       QStringLiteral("picture 000000000 2 rows"), PowerOnA,
                       QStringLiteral("text file C picture P0000000000000")};
    QTest::newRow("run day and run times")
        << QStringList{Packet::runDay(), Packet::deleteRunTimes(), Packet::runTimeTable(u'A'),
                       Packet::runTimeTable(u'B')}
        << "A" << rowsWith({})
        << QStringList{QStringLiteral("run day AA1BA1CA1"),
                       QStringLiteral("run times deleted 0999999999999999999999999"), QStringLiteral("run time A FD00"),
                       QStringLiteral("run time B FD00"), PowerOnA};
    // Characters travel as code page 1252. ½, é and € pass through, while Ł and ź are expected to
    // come back as L and z.
    QTest::newRow("half point and accents through code page 1252")
        << QStringList{Packet::stringFiles({QStringLiteral("7½ é€"), QStringLiteral("Łódź")})} << "A"
        << rowsWith({QStringLiteral("7½ é€"), QStringLiteral("Lódz")}) << QStringList{PowerOnA};
    // Each of the three malformed packets counts one error and leaves the page as it was.
    QTest::newRow("a malformed packet changes nothing")
        << QStringList{Packet::stringFiles(page), Packet::PacketHeader() + QStringLiteral("\x02GAlost"),
                       Packet::frame(QStringLiteral("E?")), Packet::frame(QStringLiteral("E.SL"))}
        << "A" << rowsWith(page) << QStringList{PowerOnA, QStringLiteral("errors 3")};
}

void TestSignDecoder::packetsLeaveState()
{
    QFETCH(QStringList, packets);
    QFETCH(QString, selected);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, facts);

    SignState state;
    // Packets are applied in order; decode errors are kept in the state and checked through the
    // facts.
    for (const QString &packet : packets)
        apply(state, packet);
    QCOMPARE(state.selected(), selected);
    QCOMPARE(state.shownRows(Now), rows);
    QCOMPARE(::facts(state), facts);
}

void TestSignDecoder::initialisationShowsTheStartPage_data()
{
    QTest::addColumn<bool>("logo");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("without logo") << false << "A" << QStringList{QString(12, u' '), QStringLiteral("FFN"),
                                                                 QString(),         QStringLiteral("DPT."),
                                                                 QString(),         QStringLiteral("PLONGEON"),
                                                                 QString(),         QStringLiteral("SPLASHLEDGER"),
                                                                 QString(),         QString()};
    QTest::newRow("with logo") << true << "C" << QStringList();
}

// Every packet of the initialisation decodes, and the sign ends where the sequence means it to.
void TestSignDecoder::initialisationShowsTheStartPage()
{
    QFETCH(bool, logo);
    QFETCH(QString, selected);
    QFETCH(QStringList, rows);

    // The temporary folder holds fresh data and program folders, so initialisation works only on
    // what this test prepares.
    QTemporaryDir dir;
    SharedState shared;
    shared.setDataFolder(dir.filePath(QStringLiteral("data/")));
    shared.setProgramFolder(dir.filePath(QStringLiteral("program/")));
    QDir().mkpath(shared.dataFolder());
    TestSupport::prepareProgramFolder(shared.programFolder());
    // The rows are expected in the colour set here, lumiere(2), on all ten rows when there is no
    // logo.
    shared.setBrightnessColour(shared.settings().lumiere(2));
    shared.setLogoUsed(logo);
    OutputQueue queue;
    PageWriter writer(shared, queue);
    const FixedClock clock(QTime(9, 5));
    // initialiseSign only fills the queue; the packets are decoded below.
    Initialisation(shared, queue, writer).initialiseSign();

    SignState state;
    // Pause items are skipped. Every other packet must decode, and the failure message names its
    // command.
    for (const OutputItem &item : queue.items()) {
        if (!item.isPause())
            QVERIFY2(apply(state, item.packet).isEmpty(), qPrintable(TestSupport::commandOf(item.packet)));
    }
    QCOMPARE(state.errors(), 0);
    QCOMPARE(state.selected(), selected);
    QCOMPARE(state.shownRows(Now), rows);
    // The time set matches the 9:05 of the fixed clock, and the sequence switches the sign to the
    // 24-hour format.
    QCOMPARE(state.clock().lastSet(), QStringLiteral("0905"));
    QVERIFY(state.clock().format24());
    // With a logo no text rows show, so no row colours are expected; instead the picture must have
    // 40 rows.
    QCOMPARE(state.rowColours(), logo ? QStringList() : QStringList(10, shared.settings().lumiere(2)));
    QCOMPARE(state.picture().has_value(), logo);
    if (logo)
        QCOMPARE(state.picture()->rows.size(), 40);
}

void TestSignDecoder::modelFollowsTheBytes()
{
    SignModel model;
    QSignalSpy changed(&model, &SignModel::changed);
    // Ł and Ź are expected as L and Z in the model's row, while Ó and ½ pass through.
    model.applyPacket(Packet::stringFiles({QStringLiteral("ŁÓDŹ ½")}));
    model.applyPacket(QStringLiteral("not a packet"));
    // Only the packet that decodes emits changed; the other only raises the error count to one.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.rows().value(0), QStringLiteral("LÓDZ ½"));
    QCOMPARE(model.state().errors(), 1);
}

QTEST_GUILESS_MAIN(TestSignDecoder)
#include "tst_signdecoder.moc"
