#pragma once

#include "Codes.h"
#include "Settings.h"

#include <QDateTime>
#include <QLocale>
#include <QMutex>
#include <QString>
#include <atomic>

// The state every part of the program shares, under the names all parts use.
// Everything is touched on the main thread only, except SelectedHost, BoardStyle and ScoreboardName,
// which the UDP listener's thread also reads: those go through the accessors below.
struct SharedState : Settings
{
    // Folders; ProgramFolder and DataFolder end with a separator.
    QString ProgramFolder;
    QString DataFolder;
    QString HelpProgram;
    QString LogFileName;
    QString VersionText;

    bool LoggingOn = false;
    bool UseDisplay = false;

    Panel PanelMode = Panel::Message;
    bool SynchEvent = false;
    int CurrentTeamEvent = 0;
    int StationCount = 2;
    int ListPageSize = 0;
    int PageFirst = 0;
    int PageLast = 0;
    bool UpdateIdle = true;
    int BoardTop = 20;
    int BoardLeft = 20;
    QString CurrentTextFile;
    int OutputInterval = 200;
    int MemorySetting = 9;
    int TextFileSetting = 4;
    QString LocalIP;
    QString BroadcastIP;
    QString LogoPicture;
    bool LogoInitialised = false;
    QString BrightnessColour;
    QDateTime ClockTime;
    QString ClockCaption;

    // The regional settings: decimal separator of numbers, upper-casing of names.
    QLocale regional = QLocale::system();

    // This scoreboard's name; it stays empty for the whole run.
    const QString ScoreboardName;

    QString selectedHost() const
    {
        QMutexLocker lock(&m_hostLock);
        return m_selectedHost;
    }
    void setSelectedHost(const QString &host)
    {
        QMutexLocker lock(&m_hostLock);
        m_selectedHost = host;
    }
    BoardStyle boardStyle() const { return m_boardStyle.load(); }
    void setBoardStyle(BoardStyle style) { m_boardStyle.store(style); }

private:
    mutable QMutex m_hostLock;
    QString m_selectedHost;
    std::atomic<BoardStyle> m_boardStyle = BoardStyle::OneEvent;
};
