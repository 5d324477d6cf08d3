#pragma once

#include "Columns.h"

#include <QLocale>
#include <QString>
#include <QVariant>

// Text from the update file into typed column values. Every refusal throws LumenError naming the column and the text.
namespace ColumnConversion {

// A ScoreB column: empty text is null whatever the type; integers in decimal; decimal numbers with the
// regional decimal separator; booleans as a beginning of "True" or "False", case ignored; texts unchanged.
QVariant columnFromText(Col::Column column, const QString &text, const QLocale &regional);

// TempResult "Place": null when empty, otherwise a decimal integer.
QVariant listPlaceFromText(QStringView text);
// TempResult "Score": null when empty, otherwise a decimal number with "." as decimal point.
QVariant listScoreFromText(QStringView text);
// TempResult "Round" and "StartOrder": a decimal integer is required.
int listIntegerFromText(const QString &columnName, QStringView text);

} // namespace ColumnConversion
