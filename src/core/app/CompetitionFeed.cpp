/*
 * Builds a JSON picture of what the sign shows: the page kind of the board on screen, the event
 * and meet titles, and either the dives or the entries of a list page, plus the message rows and
 * countdown when those pages are up. event() is the entry point. It picks the shown board, then
 * reads the ScoreB, S1, S2 and S3 records and the list cursor through the dives() and list()
 * helpers. The constructor wires board, update and state signals to changed(), so listeners know
 * when to read event() again, and it remembers the board shown most recently. The static dive(),
 * awards(), award() and cleanText() convert single records or texts and need no instance.
 */
#include "CompetitionFeed.h"

#include "UpdateFlow.h"
#include "base/SharedState.h"
#include "pages/Boards.h"
#include "pages/CountdownClockPage.h"
#include "pages/DiveRecord.h"
#include "pages/MedalsPage.h"
#include "store/BoardTables.h"

#include <QJsonObject>
#include <array>
#include <cmath>

namespace {

using Id = BoardId;

// Blank becomes "logo" only while the logo is in use, which is why the constructor re-emits
// changed() on UseLogo. An id the switch does not name falls through to "none".
QString feedPageKind(Id id, bool logo)
{
    switch (id) {
    case Id::Individual:
        return QStringLiteral("dive");
    case Id::Synchro:
        return QStringLiteral("synchro");
    case Id::Circuit2:
    case Id::Circuit3:
        return QStringLiteral("circuit");
    case Id::Dual:
        return QStringLiteral("dual");
    case Id::Ranking:
        return QStringLiteral("results");
    case Id::StartList:
        return QStringLiteral("startList");
    case Id::JudgeList:
        return QStringLiteral("judges");
    case Id::TeamPoints:
        return QStringLiteral("teamPoints");
    case Id::Medals:
        return QStringLiteral("medals");
    case Id::MsgBoard:
        return QStringLiteral("message");
    case Id::CDClock:
        return QStringLiteral("countdown");
    case Id::Blank:
        return logo ? QStringLiteral("logo") : QStringLiteral("blank");
    }
    return QStringLiteral("none");
}

// Every text column passes through cleanText, so no control character reaches a graphics program.
QJsonValue feedText(const BoardRecord &record, Col::Column column)
{
    return CompetitionFeed::cleanText(record.text(column));
}

// A null column or one that does not parse gives JSON null rather than 0, so a reader can tell "no
// value" from a real zero.
QJsonValue feedNumber(const BoardRecord &record, Col::Column column)
{
    bool ok = false;
    const double value = record.value(column).toDouble(&ok);
    return record.isNull(column) || !ok ? QJsonValue() : QJsonValue(value);
}

// Same rule as feedNumber but as an integer: a null or unparsable column is JSON null.
QJsonValue feedInteger(const BoardRecord &record, Col::Column column)
{
    bool ok = false;
    const int value = record.value(column).toInt(&ok);
    return record.isNull(column) || !ok ? QJsonValue() : QJsonValue(value);
}

// For the second synchro diver pick returns the B column of each pair, otherwise the A column, so
// both divers share one layout.
QJsonObject feedDiver(const BoardRecord &r, bool second)
{
    const auto pick = [second](Col::Column a, Col::Column b) { return second ? b : a; };
    return {{QStringLiteral("name"), feedText(r, pick(Col::DiverA, Col::DiverB))},
            {QStringLiteral("firstName"), feedText(r, pick(Col::FirstNameA, Col::FirstNameB))},
            {QStringLiteral("surname"), feedText(r, pick(Col::SurnameA, Col::SurnameB))},
            {QStringLiteral("team"), feedText(r, pick(Col::TeamA, Col::TeamB))},
            {QStringLiteral("teamCode"), feedText(r, pick(Col::TeamCodeA, Col::TeamCodeB))}};
}

// The place as a number; the recorder marks a shared place by a minus ("3+" on the sign).
struct FeedPlace
{
    QJsonValue place;
    bool tied = false;
};

// The text is trimmed before parsing. "-3" gives place 3 with tied true, "5" gives place 5 with
// tied false, and a null or non-numeric value gives a null place with tied false.
FeedPlace feedPlace(const QVariant &value)
{
    bool ok = false;
    const int place = value.toString().trimmed().toInt(&ok);
    if (value.isNull() || !ok)
        return {};
    return {QJsonValue(place < 0 ? -place : place), place < 0};
}

// Only the two exact headings are told apart. Any other heading counts as bronze.
QString feedMedal(const QString &heading)
{
    if (heading == QLatin1String("OR"))
        return QStringLiteral("gold");
    if (heading == QLatin1String("ARGENT"))
        return QStringLiteral("silver");
    return QStringLiteral("bronze");
}

// The boards whose feed is a list of entries rather than dives. dives() returns nothing for these
// and list() returns nothing for the rest.
bool isListBoard(Id id)
{
    return id == Id::Ranking || id == Id::StartList || id == Id::JudgeList || id == Id::TeamPoints || id == Id::Medals;
}

} // namespace

CompetitionFeed::CompetitionFeed(const SharedState &state, const BoardTables &tables, const Boards &boards,
                                 const UpdateFlow &updates, QObject *parent)
    : EventSource(parent)
    , m_state(state)
    , m_tables(tables)
    , m_boards(boards)
{
    // A page composed, a board opened or closed, an update loaded: each may change what the feed shows.
    for (const Board *board : boards.all()) {
        // The last shown board is kept so shownBoard() can prefer it when several boards are open
        // at once.
        connect(board, &Board::shown, this, [this, board] {
            m_lastShown = board;
            emit changed();
        });
        connect(board, &Board::closed, this, &EventSource::changed);
        connect(board, &Board::previewChanged, this, &EventSource::changed);
    }
    connect(&updates, &UpdateFlow::updateLoaded, this, &EventSource::changed);
    // The logo in use turns the blank page into the logo.
    connect(&state, &SharedState::changed, this, [this](SharedState::Key key) {
        // Other state keys leave the feed unchanged, so only UseLogo triggers a new emission.
        if (key == SharedState::Key::UseLogo)
            emit changed();
    });
}

QString CompetitionFeed::cleanText(const QString &text)
{
    // Below 0x20, DEL and the C1 controls: none has a place in a name or a title.
    QString cleaned = text;
    // The copy is filtered and the caller's text is left as it was.
    cleaned.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return cleaned;
}

std::optional<double> CompetitionFeed::award(const QString &text)
{
    // Surrounding spaces are dropped first, so a blank text gives nothing.
    QString number = text.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    // The recorder writes with the machine's decimal separator, or a half as "½".
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    // "7½" becomes "7" + ".5", and a lone "½" becomes "0" + ".5", so both end as parseable
    // decimals.
    if (number.endsWith(QChar(0x00BD)))
        number = (number.size() == 1 ? QStringLiteral("0") : number.chopped(1)) + QStringLiteral(".5");
    bool ok = false;
    const double value = number.toDouble(&ok);
    // "nan" and "inf" read as numbers; no judge awards them.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QJsonArray CompetitionFeed::awards(const BoardRecord &record)
{
    // A single space in J1 marks a dive not yet scored. dive() uses the same marker to leave
    // points null.
    if (record.text(Col::J1) == QLatin1String(" "))
        return {};
    static constexpr std::array judges{Col::J1, Col::J2, Col::J3, Col::J4,  Col::J5, Col::J6,
                                       Col::J7, Col::J8, Col::J9, Col::J10, Col::J11};
    const int count = record.integer(Col::Jdgs);
    // A judge count outside 1 to 10 takes all eleven columns: 7 reads J1 to J7, while 0, a
    // negative count or 11 reads all eleven. Awards that do not parse are skipped, so the array
    // can be shorter than the count and positions can shift.
    const int taken = count > 0 && count < int(judges.size()) ? count : int(judges.size());
    QJsonArray result;
    for (int judge = 0; judge < taken; ++judge) {
        if (const std::optional<double> value = award(record.text(judges.at(judge))))
            result.append(*value);
    }
    return result;
}

QJsonObject CompetitionFeed::dive(const BoardRecord &r, int station, bool synchro)
{
    // Unscored means a single space in J1, as in awards().
    const bool scored = r.text(Col::J1) != QLatin1String(" ");
    QJsonArray divers{feedDiver(r, false)};
    if (synchro)
        divers.append(feedDiver(r, true));
    // The rank is the recorder's to give: only when it ranks this event.
    const QJsonValue rank
        = r.boolean(Col::ShowRank) && !r.boolean(Col::DoNotRank) ? feedPlace(r.value(Col::Place)).place : QJsonValue();
    return {{QStringLiteral("event"), feedText(r, Col::EventTitle)},
            {QStringLiteral("station"), station > 0 ? QJsonValue(station) : QJsonValue()},
            {QStringLiteral("round"), feedInteger(r, Col::ERound)},
            {QStringLiteral("rounds"), feedInteger(r, Col::NoOfRounds)},
            {QStringLiteral("divers"), divers},
            {QStringLiteral("number"), cleanText(r.text(Col::DiveNo).trimmed())},
            {QStringLiteral("position"), cleanText(r.text(Col::Position).trimmed())},
            {QStringLiteral("description"), feedText(r, Col::DiveDescription)},
            {QStringLiteral("difficulty"), feedNumber(r, Col::Tariff)},
            {QStringLiteral("height"), feedNumber(r, Col::Board)},
            {QStringLiteral("awards"), awards(r)},
            {QStringLiteral("penalty"), feedNumber(r, Col::Penalty)},
            {QStringLiteral("points"), scored ? feedNumber(r, Col::Points) : QJsonValue()},
            {QStringLiteral("total"), feedNumber(r, Col::CumPoints)},
            {QStringLiteral("rank"), rank},
            {QStringLiteral("start"), feedInteger(r, Col::EStart)},
            {QStringLiteral("starters"), feedInteger(r, Col::NoOfDivers)}};
}

const Board *CompetitionFeed::shownBoard() const
{
    // The last board shown wins while it is still open. Otherwise the first open board in the
    // order of boards.all() is used, and with none open the page is "none" with empty dives and a
    // null list.
    if (m_lastShown && m_lastShown->isOpen())
        return m_lastShown;
    for (const Board *board : m_boards.all()) {
        if (board->isOpen())
            return board;
    }
    return nullptr;
}

QJsonObject CompetitionFeed::event() const
{
    const Board *board = shownBoard();
    // Without a ScoreB record the event and meet titles are empty strings, not null.
    const std::optional<BoardRecord> ScoreB = DiveRecord::single(m_tables, BoardTable::ScoreB);
    QJsonObject result{
        {QStringLiteral("page"), board ? feedPageKind(board->id(), m_state.useLogo()) : QStringLiteral("none")},
        {QStringLiteral("event"), ScoreB ? feedText(*ScoreB, Col::EventTitle) : QString()},
        {QStringLiteral("meet"), ScoreB ? feedText(*ScoreB, Col::MeetTitle) : QString()},
        {QStringLiteral("dives"), board ? dives(*board) : QJsonArray()},
        {QStringLiteral("list"), board ? list(*board) : QJsonValue()},
        {QStringLiteral("message"), QJsonValue()},
        {QStringLiteral("countdown"), QJsonValue()}};
    // Exactly eight message rows are always sent, read from M1 to M8.
    if (board && board->id() == Id::MsgBoard) {
        // As the page: the messages are empty without a record.
        const BoardRecord record = m_tables.record(BoardTable::ScoreB).value_or(BoardRecord());
        QJsonArray rows;
        for (const Col::Column column : {Col::M1, Col::M2, Col::M3, Col::M4, Col::M5, Col::M6, Col::M7, Col::M8})
            rows.append(feedText(record, column));
        result.insert(QStringLiteral("message"), rows);
    }
    // The countdown object carries the caption and a start time derived from the clock time in the
    // shared state.
    if (board && board->id() == Id::CDClock)
        result.insert(QStringLiteral("countdown"),
                      QJsonObject{{QStringLiteral("caption"), cleanText(m_state.clockCaption())},
                                  {QStringLiteral("start"), CountdownClockPage::startTime(m_state.clockTime())}});
    return result;
}

// The dives as the board's page shows them, top to bottom.
QJsonArray CompetitionFeed::dives(const Board &board) const
{
    const Id id = board.id();
    // Only the five dive pages carry dives. Every other board gets an empty array.
    if (id != Id::Individual && id != Id::Synchro && id != Id::Circuit2 && id != Id::Circuit3 && id != Id::Dual)
        return {};
    const std::optional<BoardRecord> ScoreB = DiveRecord::single(m_tables, BoardTable::ScoreB);
    if (!ScoreB)
        return {};
    QJsonArray result;
    if (id == Id::Individual || id == Id::Synchro) {
        // The individual page waits for a start position.
        if (id == Id::Synchro || !ScoreB->text(Col::EStart).isEmpty())
            result.append(dive(*ScoreB, 0, id == Id::Synchro));
        return result;
    }
    if (id == Id::Dual) {
        // S2 comes before S1 in the array. A missing record is skipped, so the array holds zero to
        // two dives.
        for (const BoardTable table : {BoardTable::S2, BoardTable::S1}) {
            if (const std::optional<BoardRecord> record = DiveRecord::single(m_tables, table))
                result.append(dive(*record, 0, false));
        }
        return result;
    }
    // Stations are listed from 3 down. A three-station circuit adds station 1 last, and each
    // record is looked up against ScoreB.
    QList<std::pair<BoardTable, int>> stations{{BoardTable::S3, 3}, {BoardTable::S2, 2}};
    if (id == Id::Circuit3)
        stations.append({BoardTable::S1, 1});
    for (const auto &[table, number] : stations) {
        if (const std::optional<BoardRecord> record = DiveRecord::station(m_tables, table, *ScoreB))
            result.append(dive(*record, number, false));
    }
    return result;
}

// The entries of the list page shown: from where the page started, as many as it holds.
QJsonValue CompetitionFeed::list(const Board &board) const
{
    const Id id = board.id();
    if (!isListBoard(id))
        return {};
    const std::optional<BoardRecord> ScoreB = DiveRecord::single(m_tables, BoardTable::ScoreB);
    const ListCursor &cursor = m_tables.tempResult();
    const bool synchro = m_state.synchEvent();
    // Both ends are clamped into the cursor. With 25 rows, a page start of 20 and a page size of
    // 10, first is 20 and end is 25, so the feed reports first 21 and last 25.
    const int first = qBound(0, cursor.pageStart(), cursor.count());
    const int end = qBound(first, first + qMax(0, m_state.listPageSize()), cursor.count());
    // The result list leaves the places out when the recorder does not rank (synchro pairs keep theirs).
    const bool places
        = (id == Id::Ranking && (synchro || !(ScoreB && ScoreB->boolean(Col::DoNotRank)))) || id == Id::TeamPoints;
    const bool scores = id == Id::Ranking || id == Id::TeamPoints;
    QString title = ScoreB ? cleanText(ScoreB->text(Col::ShortTitle)) : QString();
    // A medals title keeps only the text before its first comma.
    if (id == Id::Medals && title.contains(QLatin1Char(',')))
        title = title.section(QLatin1Char(','), 0, 0);

    QJsonArray entries;
    QString medal;
    // The medal variable carries over between rows, so each entry takes the medal of the nearest
    // heading above it within the page, and entries before any heading get null.
    for (int row = first; row < end; ++row) {
        const ListRow &entry = cursor.rows().at(row);
        QJsonObject item;
        if (id == Id::Medals) {
            // Headings and spacing rows are the page's layout, not entries.
            if (const QString heading = MedalsPage::heading(entry.Name); !heading.isEmpty()) {
                medal = feedMedal(heading);
                continue;
            }
            // Skipped rows still count in "last", so there can be fewer entries than last - first
            // + 1.
            if (entry.Name.trimmed().isEmpty())
                continue;
            item.insert(QStringLiteral("medal"), medal.isEmpty() ? QJsonValue() : QJsonValue(medal));
        }
        // When places are off the entry has a null place and tied false.
        const FeedPlace place = places ? feedPlace(entry.Place) : FeedPlace();
        item.insert(QStringLiteral("place"), place.place);
        item.insert(QStringLiteral("tied"), place.tied);
        item.insert(QStringLiteral("name"), cleanText(entry.Name));
        item.insert(QStringLiteral("team"), cleanText(entry.TCode));
        item.insert(QStringLiteral("score"),
                    scores && !entry.Score.isNull() ? QJsonValue(entry.score()) : QJsonValue());
        item.insert(QStringLiteral("startOrder"), entry.StartOrder);
        entries.append(item);
    }
    // first is 1-based and 0 when the page is empty. last equals the exclusive end, which reads as
    // the 1-based last row, and count is the whole list.
    return QJsonObject{{QStringLiteral("title"), title},
                       {QStringLiteral("entries"), entries},
                       {QStringLiteral("first"), end > first ? first + 1 : 0},
                       {QStringLiteral("last"), end},
                       {QStringLiteral("count"), cursor.count()}};
}
