#pragma once

#include <QString>
#include <QVariant>

struct PageSettings;

// How the list pages (result list, start list, judge list, team points, medals) build their rows
// from the entries of TempResult. Like the dive pages' rows, nothing here ever shortens a row.
namespace ListRules {

// "3-" for 3, "3+" for -3, "-" for an empty place.
QString placeText(const QVariant &place);

// A list name split into its initial and surname. "MORVANE<no-break space>Ida" is the recorder's
// surname-first form; anything else is first name, space, surname.
struct NameParts
{
    QString initial;
    QString surname;
};
NameParts splitName(const QString &name);

// prefix, initial, ".", and the surname cut to what is left of the row after the prefix and the
// initial with its point: "1-I.MORVANE".
QString abbreviation(const QString &prefix, const QString &name, int displayCharacters);
// The medallist's form: no prefix, and in the first name-space-surname form only the surname before
// " - TEAM" is kept ("Ida MORVANE - USK" gives "I.MORVANE").
QString medalName(const QString &name, int displayCharacters);

// Synchro pairs come as "first + second": the text before the first " +" (empty without one), and
// the text after the first "+" and the space that follows it.
QString firstDiver(const QString &pair);
QString secondDiver(const QString &pair);
// The text before the first occurrence of marker; empty when there is none.
QString before(const QString &text, const QString &marker);

// displayCharacters - 7 spaces, then "%7.2f" of the score. The recorder's scores are single
// precision, so they are rounded as such before printing (100.035 shows as 100.04).
QString scoreRow(double score, const PageSettings &settings);

// Only a to z become capitals; everything else is left as it is.
QString asciiUpper(const QString &text);

// A title: cut to the row width, then the upper-case rule.
QString titleRow(const QString &title, const PageSettings &settings);

// Spaces up to the row width, or one past it; a longer row stays as it is.
QString padToRow(const QString &row, const PageSettings &settings);
QString padPastRow(const QString &row, const PageSettings &settings);

} // namespace ListRules
