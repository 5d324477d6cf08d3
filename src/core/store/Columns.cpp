/*
 * Describes each record column by name, type and maximum text size in one constant table indexed
 * by Col::Column, so its entries must stay in enum order: entry k is the column whose value sits
 * at position k in the record statements and in the update file. columnInfo looks up an entry by
 * enum value, and columnIndex finds one by name.
 */
#include "Columns.h"

#include <array>

namespace {
using T = ColumnType;
// clang-format off
constexpr std::array<ColumnInfo, Col::Count> columns{{
    {"NewEvent", T::Boolean, 0},  {"ERound", T::Integer, 0},     {"EAttempt", T::Integer, 0},
    {"EStart", T::Integer, 0},    {"DiverA", T::Text, 50},       {"SurnameA", T::Text, 20},
    {"DiverB", T::Text, 50},      {"SurnameB", T::Text, 20},     {"DiveNo", T::Text, 4},
    {"Position", T::Text, 1},     {"Tariff", T::Float, 0},       {"Board", T::Float, 0},
    {"J1", T::Text, 3},           {"J2", T::Text, 3},            {"J3", T::Text, 3},
    {"J4", T::Text, 3},           {"J5", T::Text, 3},            {"J6", T::Text, 3},
    {"J7", T::Text, 3},           {"J8", T::Text, 3},            {"J9", T::Text, 3},
    {"J10", T::Text, 3},          {"J11", T::Text, 3},           {"JTot", T::Text, 4},
    {"Points", T::Float, 0},      {"CumPoints", T::Float, 0},    {"SBMode", T::Integer, 0},
    {"Place", T::Text, 4},        {"Needs", T::Text, 20},        {"Predict", T::Text, 20},
    {"BackGrnd", T::Integer, 0},  {"AText", T::Integer, 0},      {"BText", T::Integer, 0},
    {"Labels", T::Integer, 0},    {"M1", T::Text, 30},           {"M2", T::Text, 30},
    {"M3", T::Text, 30},          {"M4", T::Text, 30},           {"M5", T::Text, 30},
    {"M6", T::Text, 30},          {"M7", T::Text, 30},           {"M8", T::Text, 30},
    {"Synch", T::Boolean, 0},     {"Tots", T::Boolean, 0},       {"ShowRank", T::Boolean, 0},
    {"Jdgs", T::Integer, 0},      {"Penalty", T::Integer, 0},    {"Station", T::Integer, 0},
    {"Stations", T::Text, 1},     {"FirstNameA", T::Text, 30},   {"TeamA", T::Text, 30},
    {"TeamCodeA", T::Text, 3},    {"FirstNameB", T::Text, 30},   {"TeamB", T::Text, 30},
    {"TeamCodeB", T::Text, 3},    {"EventTitle", T::Text, 50},   {"DiveDescription", T::Text, 55},
    {"MeetTitle", T::Text, 50},   {"NoOfRounds", T::Integer, 0}, {"NoOfDivers", T::Integer, 0},
    {"ShortDiveName", T::Text, 30}, {"ShortTitle", T::Text, 20}, {"TeamA2", T::Text, 30},
    {"TeamCodeA2", T::Text, 4},   {"TeamB2", T::Text, 30},       {"TeamCodeB2", T::Text, 4},
    {"SecsPerDive", T::Text, 20}, {"DoNotRank", T::Boolean, 0},  {"TeamEvent", T::Integer, 0},
}};
// clang-format on
} // namespace

// at() checks the index, so a value outside 0 to Count - 1 throws std::out_of_range instead of
// reading past the table.
const ColumnInfo &columnInfo(Col::Column column)
{
    return columns.at(column);
}

// A linear scan over every entry that compares exact, case-sensitive names, so "place" does not
// find Place.
int columnIndex(const QString &name)
{
    for (int i = 0; i < Col::Count; ++i) {
        // The first entry whose name matches wins.
        if (name == QLatin1String(columns[i].name))
            return i;
    }
    // Reached only when no entry matched, which includes an empty name.
    return -1;
}
