#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// One simulated recorder: what it puts into its messages and update files.
struct RecorderConfig
{
    QString host;
    QString letter = QStringLiteral("a");
    QString flag = QStringLiteral("0");
    QMap<QString, QString> defaults; // board columns merged under every board step of this recorder
};

struct ScenarioStep
{
    enum class Kind {
        Board, // build the update file from columns and result rows, then send "UPDATE"
        UpdateFile, // serve the given text as the update file, then send "UPDATE"
        Clock, // send "CLOCK" with a time worked out when the step runs
        Send, // send a datagram made at load time: "SLCONFIG", "SPLASHLEDGER", a message or raw bytes
    };

    Kind kind = Kind::Board;
    double delay = 0; // seconds before the step, multiplied by --speed
    int recorder = 0; // index into Scenario::recorders
    QString flag; // board and update-file steps: field 3 of the file and of "UPDATE"
    QMap<QString, QString> columns; // board: every column given, defaults already merged
    QList<QStringList> results; // board: six fields per row, in file order
    QByteArray bytes; // update file text, or the datagram to send
    std::optional<int> clockIn; // clock: seconds from the moment the step runs
    QTime clockAt; // clock: a fixed time of day when clockIn is empty
    QString caption; // clock caption
};

struct Scenario
{
    QList<RecorderConfig> recorders;
    QList<ScenarioStep> steps;
};
