#pragma once

#include <QString>

// The 69 columns of ScoreB, S1, S2 and S3, in table order. The update file fills them by position.
namespace Col {
// clang-format off
enum Column : int {
    NewEvent, ERound, EAttempt, EStart, DiverA, SurnameA, DiverB, SurnameB, DiveNo, Position, Tariff, Board,
    J1, J2, J3, J4, J5, J6, J7, J8, J9, J10, J11, JTot, Points, CumPoints, SBMode, Place, Needs, Predict,
    BackGrnd, AText, BText, Labels, M1, M2, M3, M4, M5, M6, M7, M8, Synch, Tots, ShowRank, Jdgs, Penalty,
    Station, Stations, FirstNameA, TeamA, TeamCodeA, FirstNameB, TeamB, TeamCodeB, EventTitle, DiveDescription,
    MeetTitle, NoOfRounds, NoOfDivers, ShortDiveName, ShortTitle, TeamA2, TeamCodeA2, TeamB2, TeamCodeB2,
    SecsPerDive, DoNotRank, TeamEvent,
    Count
};
// clang-format on
} // namespace Col

enum class ColumnType { Boolean, Integer, Float, Text };

struct ColumnInfo
{
    const char *name;
    ColumnType type;
    int size; // maximum characters of a text column, 0 otherwise
};

const ColumnInfo &columnInfo(Col::Column column);
// -1 when there is no such column
int columnIndex(const QString &name);
