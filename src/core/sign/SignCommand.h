#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

// What one row of a text file shows: a string file by its label, or the sign's clock.
struct RowCall
{
    static inline const QString Clock = QStringLiteral("clock");

    QString show;
    QString colour; // six hex digits as received
};

struct TextFile
{
    enum class Kind { Rows, Picture };

    Kind kind = Kind::Rows;
    QList<RowCall> rows;
    QString pictureCall; // the data after 0x1F in a picture text file, e.g. "P0000000000000"
    bool written = true; // false only for the power-on text file A
};

struct Picture
{
    QString name;
    int height = 0; // rows, as the header says
    int width = 0; // dots per row, as the header says
    QStringList rows; // RRGGBB per dot, as received
};

struct SignCommand
{
    enum class Kind {
        WriteString,
        WriteText,
        Select,
        Memory,
        PictureMemory,
        RunDay,
        DeleteRunTimes,
        RunTimeTable,
        TimeOfDay,
        TimeFormat,
        WritePicture,
    };

    Kind kind = Kind::WriteString;
    QString name; // short form for frame headers: "GA", "E.SLB", "E 0905"
    QString label;
    QString data; // string-file text, or the raw data of a special function
    QStringList entries;
    TextFile textFile;
    Picture picture;
    QTime time;
    bool format24 = false;
};
