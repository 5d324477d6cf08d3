/*
 * Builds the individual dive page from ScoreB's record. diverName chooses the form of the name,
 * and compose chooses between the announced and scored layouts, each giving ten rows built with
 * the RowRules padding helpers. composePage composes only when ScoreB holds exactly one record.
 */
#include "IndividualPage.h"

#include "RowRules.h"
#include "store/BoardRecord.h"
#include "store/BoardTables.h"

using namespace RowRules;

namespace {

QString dropFromDash(const QString &text)
{
    // Only " -" marks the cut, so "A-B" stays whole while "X - TEAM" becomes "X".
    const qsizetype dash = text.indexOf(QLatin1String(" -"));
    return dash < 0 ? text : text.left(dash);
}

QString teamName(QString diver, int width)
{
    // Pairs come as "first + second". The spaces around the plus are removed and everything from "
    // -" on is dropped, so "A B + C D - T" gives "A B+C D".
    if (diver.contains(QLatin1Char('+'))) {
        diver.replace(QLatin1String(" + "), QLatin1String("+"));
        diver = dropFromDash(diver);
    } else {
        // A team event without a name has no initial to show: the row stays blank.
        if (diver.isEmpty())
            return {};
        const QString initial = diver.left(1) + QLatin1Char('.');
        // When there is no space, indexOf gives -1 and mid(0) keeps the whole name, so "Alex"
        // gives "A.Alex".
        const qsizetype space = diver.indexOf(QLatin1Char(' '));
        diver = initial + dropFromDash(diver.mid(space + 1));
    }
    return diver.size() > width ? cut(diver, width) : diver;
}

QStringList announced(const BoardRecord &r, const QString &name, const PageSettings &s)
{
    const int dc = s.DisplayCharacters;
    // At width 7 a zero total is "   0.00". Replacing " 0.00" with four spaces leaves seven
    // spaces, while "  10.00" has no space before its last whole digit and stays as it is.
    QString total = fixed(r.real(Col::CumPoints), 7, 2, s.regional);
    // A zero total leaves the row empty rather than showing 0.00 before the first dive.
    total.replace(QLatin1String(" 0") + s.regional.decimalPoint() + QLatin1String("00"), spaces(4));
    return {
        spreadRow(general(r.real(Col::Board), s.regional) + QLatin1Char('M'),
                  QLatin1String("TR ") + r.text(Col::ERound), dc),
        leftRow(name, dc),
        rightRow(r.text(Col::TeamCodeA), dc),
        blankRow(dc),
        rightRow(QLatin1String("PL ") + r.text(Col::EStart) + QLatin1Char('/') + r.text(Col::NoOfDivers), dc),
        blankRow(dc),
        spreadRow(r.text(Col::DiveNo) + QLatin1Char(' ') + r.text(Col::Position),
                  fixed(r.real(Col::Tariff), 4, 1, s.regional), dc),
        blankRow(dc),
        spaces(dc - 5) + QLatin1String("TOTAL"),
        rightRow(total, dc),
    };
}

QStringList scored(const BoardRecord &r, const QString &name, const PageSettings &s)
{
    const int dc = s.DisplayCharacters;
    const auto award = [&](Col::Column judge) { return substituteHalf(r.text(judge), s.Half); };
    // Award rows run two characters past the row width, the points one.
    const auto awardRow = [&](Col::Column judge) {
        const QString a = award(judge);
        return a + spaces(dc - a.size() + 2);
    };
    const QString j3 = award(Col::J3);
    const QString points = fixed(r.real(Col::Points), 6, 2, s.regional);
    // J6 is substituted only after its row is built, so the spacing counts its raw length. J4's
    // row is substituted in the same way.
    const QString j6 = r.text(Col::J6);
    const QString j7 = award(Col::J7);
    return {
        blankRow(dc),
        leftRow(name, dc),
        rightRow(r.text(Col::TeamCodeA), dc),
        awardRow(Col::J1),
        awardRow(Col::J2),
        j3 + spaces(dc - j3.size() - 3) + QLatin1String("PTS "),
        substituteHalf(awardColumn(r.text(Col::J4)) + spaces(dc - 3 - points.size() + 1) + points, s.Half),
        awardRow(Col::J5),
        substituteHalf(j6 + spaces(dc - j6.size() - 5) + QLatin1String("TOTAL "), s.Half),
        j7 + spaces(dc - j7.size() - 7) + fixed(r.real(Col::CumPoints), 7, 2, s.regional),
    };
}

} // namespace

IndividualPage::IndividualPage(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::Individual, environment, parent)
{
}

QString IndividualPage::caption() const
{
    //% "Individual events:"
    return qtTrId("board_individual");
}

QString IndividualPage::diverName(const BoardRecord &ScoreB, const PageSettings &settings)
{
    // Team events show the abbreviated team name under the upper-case rule; other events use
    // shortName of the first name and surname.
    if (isTeamEvent(settings.CurrentTeamEvent))
        return upperCaseRule(teamName(ScoreB.text(Col::DiverA), settings.DisplayCharacters), settings);
    return shortName(ScoreB.text(Col::FirstNameA), ScoreB.text(Col::SurnameA), settings);
}

std::optional<Page> IndividualPage::compose(const BoardRecord &ScoreB, const PageSettings &settings)
{
    if (ScoreB.text(Col::EStart).isEmpty())
        return std::nullopt;
    const QString name = diverName(ScoreB, settings);
    // Only a J1 of exactly one space counts as announced. An empty J1 or any award gives the
    // scored layout.
    const bool beforeTheDive = ScoreB.text(Col::J1) == QLatin1String(" ");
    return Page{QStringLiteral("## Write dive data to string files A-J .."),
                beforeTheDive ? announced(ScoreB, name, settings) : scored(ScoreB, name, settings)};
}

std::optional<Page> IndividualPage::composePage()
{
    if (tables().recordCount(BoardTable::ScoreB) != 1)
        return std::nullopt;
    const std::optional<BoardRecord> ScoreB = tables().record(BoardTable::ScoreB);
    if (!ScoreB)
        return std::nullopt;
    return compose(*ScoreB, settings());
}
