#pragma once

#include <QLocale>
#include <QString>

struct PageSettings;

// How the dive pages build their rows. Rows are measured in characters and never cut:
// a text wider than the row makes a wider row.
namespace RowRules {

// count spaces; none when count is zero or less
QString spaces(int count);
// The first count characters; nothing when count is zero or less.
QString cut(const QString &text, int count);

QString blankRow(int width);
QString leftRow(const QString &text, int width);
QString rightRow(const QString &text, int width);
QString spreadRow(const QString &left, const QString &right, int width);

// An award always takes three characters.
QString awardColumn(const QString &award);
// Every "½" becomes the half-point sign.
QString substituteHalf(const QString &text, const QString &half);

// Upper case by the regional locale, only for the "5" font. One character stays one character
// (a row's width must not change), so a letter whose capital is longer ("ß") keeps its case.
QString upperCaseRule(const QString &text, const QString &displayFont, const QLocale &regional);
QString upperCaseRule(const QString &text, const PageSettings &settings);

// Initial, ".", the surname cut to two less than the row width, then the upper-case rule.
QString shortName(const QString &firstName, const QString &surname, const PageSettings &settings);

// printf "%<width>.<precision>f" with the regional decimal separator and no group separators.
QString fixed(double value, int width, int precision, const QLocale &regional);
// printf "%<width>d"
QString integer(int value, int width);
// printf "%g" (shortest form, no trailing zeros) with the regional decimal separator.
QString general(double value, const QLocale &regional);

} // namespace RowRules
