#include "base/Localisation.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"
#include "pages/Boards.h"
#include "pages/ClockMessage.h"
#include "pages/CountdownClockPage.h"
#include "pages/PageSelection.h"
#include "sign/Packet.h"
#include "store/BoardTables.h"
#include "store/Ingestion.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

// Every control character (below 0x20, and DEL) in every text a recorder sends: no page may carry one
// inside a row, where the sign would read it as framing or as a command.
class TestControlCharacters : public QObject
{
    Q_OBJECT

    Localisation m_localisation; // refusals are translated; English as at start-up

private slots:
    // One board database for every case: each update replaces what the pages read.
    void initTestCase();
    void cleanupTestCase();
    void updateFields_data();
    void updateFields();
    void clockCaption_data();
    void clockCaption();

private:
    // Loads the line, copies ScoreB into every station table and composes every board: the packets queued.
    QStringList pagesOf(const QString &line);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<BoardTables> m_tables;
    std::unique_ptr<OutputQueue> m_queue;
    std::unique_ptr<PageWriter> m_writer;
    std::unique_ptr<Boards> m_boards;
};

namespace {

const QString marked = QStringLiteral("ABCD");

// Where a control character goes: a ScoreB column, or a field of the result-list row.
enum class ListField { None = -1, Name = 3, TCode = 5 };

// Every column filled so that every page has something to show (J1 holds an award: the dive pages show
// the awards).
QStringList columnValues()
{
    QStringList values(Col::Count);
    for (int c = 0; c < Col::Count; ++c) {
        switch (columnInfo(Col::Column(c)).type) {
        case ColumnType::Boolean:
            values[c] = QStringLiteral("False");
            break;
        case ColumnType::Integer:
            values[c] = QStringLiteral("1");
            break;
        case ColumnType::Float:
            values[c] = QStringLiteral("2.5");
            break;
        case ColumnType::Text:
            values[c] = QStringLiteral("Tx%1").arg(c);
            break;
        }
    }
    values[Col::J1] = QStringLiteral("7");
    // The result list, for every scoreboard: the list rows are loaded and ScoreB is copied into S1.
    values[Col::SBMode] = QStringLiteral("2");
    values[Col::Station] = QStringLiteral("-1");
    return values;
}

QString updateLine(int column, ListField listField, const QString &text)
{
    QStringList values = columnValues();
    QStringList row{"1", "250.5", "1", "Ida MORVANE", "7", "FRA"};
    if (listField != ListField::None)
        row[int(listField)] = text;
    else
        values[column] = text;
    return (QStringList{"UPDATE", "a", "REC1", "0"} + values + row).join(u'|') + QStringLiteral("|^");
}

// The rows a string-file packet writes, or nothing when the packet is not framed as one: header, then
// STX "G" label and the row, rows separated by ETX, EOT last. A control character inside a row breaks it.
std::optional<QStringList> stringFileRows(const QString &packet)
{
    const QString header = Packet::PacketHeader();
    if (!packet.startsWith(header) || !packet.endsWith(Packet::EOT))
        return std::nullopt;
    const QString body = packet.mid(header.size(), packet.size() - header.size() - 1);
    if (body.isEmpty())
        return QStringList();
    QStringList rows;
    const QStringList commands = body.split(Packet::ETX);
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const QString &command = commands.at(i);
        if (!command.startsWith(Packet::STX + QStringLiteral("G") + QChar(char16_t(u'A' + i))))
            return std::nullopt;
        const QString row = command.mid(3);
        for (const QChar c : row) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                return std::nullopt;
        }
        rows.append(row);
    }
    return rows;
}

void addControlRows(const char *field, const std::function<void(char byte, const QString &tag)> &add)
{
    for (int byte = 0; byte <= 0x7F; ++byte) {
        if (byte < 0x20 || byte == 0x7F)
            add(char(byte), QStringLiteral("%1, 0x%2").arg(QLatin1String(field)).arg(byte, 2, 16, QLatin1Char('0')));
    }
}

} // namespace

void TestControlCharacters::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Xfer")));
    m_state = std::make_unique<SharedState>();
    m_state->setRegional(QLocale::c());
    m_state->setDataFolder(m_dir->path() + QLatin1Char('/'));
    m_tables = std::make_unique<BoardTables>();
    m_tables->open(m_dir->path());
    for (const char *script :
         {"NewTabScoreB.SQL", "NewTabS1.SQL", "NewTabS2.SQL", "NewTabS3.SQL", "NewTabTempResult.SQL"})
        m_tables->runCreationScript(QStringLiteral(LUMENBOARD_SOURCE_DIR "/SQL/") + QLatin1String(script));
    m_queue = std::make_unique<OutputQueue>();
    m_writer = std::make_unique<PageWriter>(*m_state, *m_queue);
    m_boards = std::make_unique<Boards>(BoardEnvironment{*m_state, *m_tables, *m_writer});
}

void TestControlCharacters::cleanupTestCase()
{
    m_boards.reset();
    m_writer.reset();
    m_queue.reset();
    m_tables.reset();
    m_state.reset();
    m_dir.reset();
}

QStringList TestControlCharacters::pagesOf(const QString &line)
{
    Ingestion ingestion(*m_state, *m_tables);
    const UpdateOutcome outcome = ingestion.load(ingestion.updateFilePath(), line.toUtf8());
    // No style choice here: the style is only recorded.
    PageSelection(*m_state).follow(outcome, [this](BoardStyle style) { m_state->setBoardStyle(style); });
    m_tables->executeStatements({QStringLiteral("DELETE FROM \"S2\""), QStringLiteral("DELETE FROM \"S3\""),
                                 QStringLiteral("INSERT INTO \"S2\" SELECT * FROM \"ScoreB\""),
                                 QStringLiteral("INSERT INTO \"S3\" SELECT * FROM \"ScoreB\"")});
    m_queue->clear();
    for (Board *board : m_boards->all()) {
        m_tables->tempResult().setPosition(0);
        board->UpdateBoard();
    }
    QStringList packets;
    for (const OutputItem &item : m_queue->items())
        packets.append(item.packet);
    return packets;
}

void TestControlCharacters::updateFields_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("listField");
    QTest::addColumn<char>("byte");
    QTest::addColumn<bool>("shown"); // a page shows the whole text: names, titles, messages, codes, awards

    const QList<int> shownWhole{Col::DiverA, Col::SurnameA, Col::SurnameB, Col::J1, Col::J2,        Col::J3,
                                Col::J4,     Col::J5,       Col::J6,       Col::J7, Col::J8,        Col::J9,
                                Col::J10,    Col::J11,      Col::M1,       Col::M2, Col::M3,        Col::M4,
                                Col::M5,     Col::M6,       Col::M7,       Col::M8, Col::TeamCodeA, Col::ShortTitle};
    for (int c = 0; c < Col::Count; ++c) {
        if (columnInfo(Col::Column(c)).type != ColumnType::Text)
            continue;
        addControlRows(columnInfo(Col::Column(c)).name, [&](char byte, const QString &tag) {
            QTest::newRow(qPrintable(tag)) << c << int(ListField::None) << byte << shownWhole.contains(c);
        });
    }
    for (const auto &[field, name] :
         {std::pair{ListField::Name, "list Name"}, std::pair{ListField::TCode, "list TCode"}}) {
        addControlRows(name, [field = field](char byte, const QString &tag) {
            QTest::newRow(qPrintable(tag)) << -1 << int(field) << byte << true;
        });
    }
}

void TestControlCharacters::updateFields()
{
    QFETCH(int, column);
    QFETCH(int, listField);
    QFETCH(char, byte);
    QFETCH(bool, shown);
    const auto field = ListField(listField);
    const QString injected = QStringLiteral("AB") + QChar(byte) + QStringLiteral("CD");

    // CR and LF end the update file's first line: cut there, it has no end mark and is refused whole.
    if (byte == '\r' || byte == '\n') {
        QStringList packets;
        try {
            packets = pagesOf(updateLine(column, field, injected));
        } catch (const LumenError &error) {
            QVERIFY2(error.text().contains(QLatin1String("end mark")), qPrintable(error.text()));
        }
        for (const QString &packet : packets)
            QVERIFY2(stringFileRows(packet), qPrintable(packet.toUtf8().toPercentEncoding()));
        return;
    }

    // The pages of the text without the character, once per field.
    static QHash<QPair<int, int>, QStringList> withoutTheByte;
    const QPair<int, int> key{column, listField};
    if (!withoutTheByte.contains(key))
        withoutTheByte.insert(key, pagesOf(updateLine(column, field, marked)));
    const QStringList packets = pagesOf(updateLine(column, field, injected));
    for (const QString &packet : packets)
        QVERIFY2(stringFileRows(packet), qPrintable(packet.toUtf8().toPercentEncoding()));
    // The character is removed, nothing else: every page is the one the text without it gives.
    QCOMPARE(packets, withoutTheByte.value(key));
    if (shown)
        QVERIFY2(packets.join(QString()).contains(marked, Qt::CaseInsensitive), "the text reaches no row");
}

void TestControlCharacters::clockCaption_data()
{
    QTest::addColumn<char>("byte");
    addControlRows("caption", [](char byte, const QString &tag) { QTest::newRow(qPrintable(tag)) << byte; });
}

void TestControlCharacters::clockCaption()
{
    QFETCH(char, byte);
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    const QString message = QStringLiteral("CLOCK|REC1|REC1|13|0|0|AB") + QChar(byte) + QStringLiteral("CD");
    QVERIFY(DoClock(message, *m_state, now));
    QCOMPARE(m_state->clockCaption(), marked);

    pagesOf(updateLine(Col::M1, ListField::None, marked));
    m_queue->clear();
    m_boards->board(BoardId::CDClock)->UpdateBoard();
    QCOMPARE(m_queue->items().size(), 1);
    const std::optional<QStringList> rows = stringFileRows(m_queue->items().first().packet);
    QVERIFY(rows);
    QVERIFY2(rows->join(u'|').contains(marked), qPrintable(rows->join(u'|')));
}

QTEST_GUILESS_MAIN(TestControlCharacters)
#include "tst_controlcharacters.moc"
