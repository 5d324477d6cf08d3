#pragma once

#include "base/Codes.h"

#include <QString>
#include <QVector>
#include <optional>

// What an update means for the stations and the scoreboard style, decided from the update and the state.
struct StationDecision
{
    // What the decision reads.
    struct Inputs
    {
        Panel panelMode = Panel(0);
        BoardStyle boardStyle = BoardStyle::OneEvent;
        std::optional<int> station; // the "Station" column; empty when the update leaves it empty
        QString letter; // fields 1, 2 and 3 of the update line
        QString host;
        QString flag;
        QString selectedHost;
    };

    // "Station" read as an integer (empty reads as 0) is 0 or more.
    bool stationGiven = false;
    // 0, 1 or 3 copy the update into S1, S2 or S3; any other value copies nothing.
    int stationIndex = -1;
    // Style switches in order: each sets BoardStyle to the value, then selects the position of that code in
    // the main window's style choice.
    QVector<BoardStyle> styleSwitches;

    static StationDecision decide(const Inputs &in);
};
