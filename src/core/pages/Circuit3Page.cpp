/*
 * Composes the three-station circuit page. It starts with a title row from ScoreB, then gives
 * three rows each to stations S3, S2 and S1. stationRows shows a diver in one of two ways, chosen
 * by the first judge's column. One way shows the dive to come with its tariff, board and total.
 * The other shows three awards with the dive's points and the running total.
 */
#include "Circuit3Page.h"

#include "DiveRecord.h"
#include "RowRules.h"
#include "store/BoardTables.h"

using namespace RowRules;

namespace {

// Name and team, then the dive or three awards, then the points. Names keep their case here.
QStringList stationRows(const BoardRecord &r, const PageSettings &s)
{
    const int dc = s.DisplayCharacters;
    // Initial, dot, surname, slash and team code, for example J.Doe/ABC; the name is then cut to
    // the display width and left-aligned.
    const QString diver = r.text(Col::FirstNameA).left(1) + QLatin1Char('.') + r.text(Col::SurnameA) + QLatin1Char('/')
        + r.text(Col::TeamCodeA);
    const QString name = leftRow(cut(diver, dc), dc);
    // J1 holding a single space takes the dive branch: dive number, position and tariff on the
    // left, board height with an M on the right.
    if (r.text(Col::J1) == QLatin1String(" ")) {
        const QString dive
            = DiveRecord::diveNumber(r) + r.text(Col::Position) + fixed(r.real(Col::Tariff), 4, 1, s.regional);
        // The running total shows only above 0.01; at zero the row holds a single space,
        // right-aligned.
        const double total = r.real(Col::CumPoints);
        return {
            name,
            spreadRow(dive, general(r.real(Col::Board), s.regional) + QLatin1Char('M'), dc),
            rightRow(total > 0.01 ? fixed(total, 6, 2, s.regional) : QStringLiteral(" "), dc),
        };
    }
    QString awards;
    for (const Col::Column judge : {Col::J1, Col::J2, Col::J3}) {
        const QString award = r.text(judge);
        // Each award gets a leading space and is padded to two characters: an award of 7 becomes "
        // 7 ", so three awards fill nine characters.
        awards += QLatin1Char(' ') + award + spaces(2 - award.size());
    }
    return {
        name,
        leftRow(substituteHalf(awards, s.Half), dc),
        spreadRow(fixed(r.real(Col::Points), 5, 2, s.regional), fixed(r.real(Col::CumPoints), 6, 2, s.regional), dc),
    };
}

} // namespace

Circuit3Page::Circuit3Page(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Circuit3, environment, parent)
{
}

QString Circuit3Page::caption() const
{
    //% "3-Station Circuit"
    return qtTrId("board_circuit3");
}

Page Circuit3Page::compose(const BoardRecord &ScoreB, const std::optional<BoardRecord> &S3,
                           const std::optional<BoardRecord> &S2, const std::optional<BoardRecord> &S1,
                           const PageSettings &settings)
{
    const int dc = settings.DisplayCharacters;
    // The title is cut but not padded: a short title makes a short row.
    QStringList rows{cut(ScoreB.text(Col::ShortTitle), dc)};
    // The stations go S3, S2, S1 down the page. A missing station keeps its three rows as blanks,
    // so the stations below it stay in place.
    for (const std::optional<BoardRecord> *station : {&S3, &S2, &S1})
        rows << (*station ? stationRows(**station, settings) : QStringList(3, blankRow(dc)));
    return Page{QStringLiteral("## Write string files A-J for 3-station circuit .."), rows};
}

std::optional<Page> Circuit3Page::composePage()
{
    const std::optional<BoardRecord> ScoreB = DiveRecord::single(tables(), BoardTable::ScoreB);
    // No ScoreB record: no page, and its title row could not be built anyway.
    if (!ScoreB)
        return std::nullopt;
    return compose(*ScoreB, DiveRecord::station(tables(), BoardTable::S3, *ScoreB),
                   DiveRecord::station(tables(), BoardTable::S2, *ScoreB),
                   DiveRecord::station(tables(), BoardTable::S1, *ScoreB), settings());
}
