#pragma once

// The integer codes of the settings file and the recorders' updates, as types. Each enumerator's value
// is its code, so a code converts where it enters or leaves the program (an integer cast) and one the
// program does not know passes through unchanged.

// The page an update asks for: its "SBMode" column, kept as PanelMode, the argument of SetPanel.
enum class Panel : int {
    Dive = 1, // the dive page of the scoreboard style
    ResultList = 2,
    Message = 3,
    Blank = 4,
    CountdownClock = 5,
    StartList = 6,
    JudgeList = 7,
    TeamPoints = 8,
    Medals = 9,
};

// BoardStyle: the main window's style choice (its positions 0 to 2), or dual events entered by an update.
enum class BoardStyle : int {
    OneEvent = 0,
    CircuitEvent = 1,
    DualEvents = 2,
    DualEventsFromUpdate = 4,
};

// "LANType": which of the sign's two addresses the packets go to.
enum class Connection : int {
    Wifi = 0,
    Wired = 1,
};

// "Language": the interface language.
enum class InterfaceLanguage : int {
    English = 1,
    French = 2,
};

// The style a configuration message's field 3 stands for: its codes 2 and 3 mean one event.
constexpr BoardStyle configuredStyle(int code)
{
    return code == 2 || code == 3 ? BoardStyle::OneEvent : BoardStyle(code);
}

// The "TeamEvent" column: 1 and 2 mark a team event, any other value an event of single divers or pairs.
constexpr bool isTeamEvent(int teamEvent)
{
    return teamEvent == 1 || teamEvent == 2;
}
