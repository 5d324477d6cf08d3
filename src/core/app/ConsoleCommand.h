#pragma once

#include <QString>
#include <QStringList>

// One line of the headless console, parsed without touching anything.
struct ConsoleCommand
{
    enum class Kind {
        None, // an empty line or a comment
        Init,
        Brightness,
        Style,
        Display,
        Log,
        Port,
        Interval,
        Memory,
        TextFile,
        Half,
        Logo,
        Test,
        Host,
        Rows,
        Chars,
        Language,
        Scoreboard,
        Scan,
        Hosts,
        Status,
        Help,
        Quit,
    };
    // Spin edits of the window take any number; the console keeps to what a sign can show.
    static constexpr int RowsMin = 1, RowsMax = 99;
    static constexpr int CharsMin = 1, CharsMax = 99;

    enum class Page { Clear, Message, Dive, Synchro, Result, Blank, All, Next, Logo };

    Kind kind = Kind::None;
    int number
        = 0; // brightness level, style, interval, memory, text file pauses, rows, characters; port: 0 wifi, 1 wired
    bool on = false;
    Page page = Page::Clear;
    QString text; // the half sign; the host name, empty for all hosts; the scan's address, empty for BroadcastIP
    QString error; // why the line is not a command; empty when it is one

    bool ok() const { return error.isEmpty(); }

    static ConsoleCommand parse(const QString &line);
    static QStringList help();
    // A piece of operator input fit to echo on one line: no control characters, not too long.
    static QString printable(const QString &text);
};
