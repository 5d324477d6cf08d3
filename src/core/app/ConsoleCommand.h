#pragma once

#include "TestPage.h"

#include <QString>
#include <QStringList>

// One line of the headless console, parsed without touching anything. The parse checks the form of the
// value (a number, on or off, an address...); whether a number is allowed is the main window's rule
// (MainControls), the same for the window and the console.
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
        Signs,
        Help,
        Quit,
    };

    Kind kind = Kind::None;
    // brightness level, style, interval, memory, text file pauses, rows, characters; port: 0 wifi, 1 wired
    int number = 0;
    bool on = false;
    TestPage page = TestPage::Clear;
    QString
        text; // the half sign as typed; the host name, empty for all hosts; the scan's address, empty for BroadcastIP
    QString error; // why the line is not a command, naming what was typed; empty when it is one

    bool ok() const { return error.isEmpty(); }

    // The texts are made in the interface language active at the call.
    static ConsoleCommand parse(const QString &line);
    static QStringList help();
    // Every command's name, in the order help lists them.
    static QStringList names();
    // A piece of operator input fit to echo on one line: no control characters, not too long.
    static QString printable(const QString &text);
};
