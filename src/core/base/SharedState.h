#pragma once

#include "Codes.h"
#include "Settings.h"

#include <QDateTime>
#include <QLocale>
#include <QMutex>
#include <QObject>
#include <QRect>
#include <QString>
#include <atomic>

// The state every part of the program shares, under the names all parts use.
// Every value has a getter and a setter; what the operator sees emits changed(key) once for each change,
// so a window shows the truth without polling. Page composition reads a PageSettings snapshot.
// Only the main thread writes, so changed is always emitted there. The UDP listener's thread reads
// SelectedHost (under a lock), BoardStyle (atomic) and ScoreboardName (constant), and nothing else.
struct SharedState : public QObject
{
    Q_OBJECT

public:
    enum class Key {
        UseDisplay,
        LoggingOn,
        LANType,
        Half,
        DisplayRows,
        DisplayCharacters,
        Language,
        SelectedHost,
        BoardStyle,
        CurrentTextFile,
        OutputInterval,
        MemorySetting,
        TextFileSetting,
        UseLogo,
        LumIndex,
        UpdateIdle,
        WindowPlaces,
    };
    Q_ENUM(Key)

    // Each value below has one writer, named by the file it lives in ("written by: core/app/TDM" is
    // src/core/app/TDM.h and .cpp); scripts/check-state-owners fails the tests when a setter is called
    // anywhere else under src/. Tests set up their scenarios through the same setters.

    // Folders; ProgramFolder and DataFolder end with a separator.
    // written by: core/app/TDM
    const QString &programFolder() const { return m_programFolder; }
    void setProgramFolder(const QString &folder);
    const QString &dataFolder() const { return m_dataFolder; }
    void setDataFolder(const QString &folder);
    const QString &helpProgram() const { return m_helpProgram; }
    void setHelpProgram(const QString &program);
    const QString &logFileName() const { return m_logFileName; }
    void setLogFileName(const QString &name);
    const QString &versionText() const { return m_versionText; }
    void setVersionText(const QString &text);

    // The page selection that the last update decided (ingestion's outcome).
    // written by: core/pages/PageSelection
    Panel panelMode() const { return m_panelMode; }
    void setPanelMode(Panel mode);
    bool synchEvent() const { return m_synchEvent; }
    void setSynchEvent(bool synchro);
    int currentTeamEvent() const { return m_currentTeamEvent; }
    void setCurrentTeamEvent(int teamEvent);
    int stationCount() const { return m_stationCount; }
    void setStationCount(int stations);
    // The rows of TempResult the list pages show.
    int pageFirst() const { return m_pageFirst; }
    int pageLast() const { return m_pageLast; }
    void setListPaging(int first, int last);

    // The rows a list page holds, as the last list page composed published it.
    // written by: core/pages/ListPage
    int listPageSize() const { return m_listPageSize; }
    void setListPageSize(int rows);

    // The countdown of the last "CLOCK" message.
    // written by: core/pages/ClockMessage
    const QDateTime &clockTime() const { return m_clockTime; }
    const QString &clockCaption() const { return m_clockCaption; }
    void setClock(const QDateTime &time, const QString &caption);

    // This computer's address and the host scan's target.
    // written by: core/net/HostScan
    const QString &localIP() const { return m_localIP; }
    void setLocalIP(const QString &address);
    const QString &broadcastIP() const { return m_broadcastIP; }
    void setBroadcastIP(const QString &address);

    // The logo picture file's packet text, and whether the sign's memory holds a picture since the last
    // initialisation.
    // written by: core/app/Initialisation
    const QString &logoPicture() const { return m_logoPicture; }
    void setLogoPicture(const QString &picture);
    bool logoInitialised() const { return m_logoInitialised; }
    void setLogoInitialised(bool initialised);

    // The colour code of the brightness level in use.
    // written by: core/app/Brightness
    const QString &brightnessColour() const { return m_brightnessColour; }
    void setBrightnessColour(const QString &colour);

    // The regional settings: decimal separator of numbers, upper-casing of names; the system's.
    // written by: nothing in the program (tests choose one)
    const QLocale &regional() const { return m_regional; }
    void setRegional(const QLocale &regional);

    // This scoreboard's name; it stays empty for the whole run.
    const QString ScoreboardName;

    // The settings as the operator left them; the values only the settings file changes are read here.
    const Settings &settings() const { return m_settings; }
    // All settings at once, as the settings file holds them, notifying the keys whose value changes.
    // written by: core/app/SettingsKeeper
    void setSettings(const Settings &settings);

    // The settings the operator changes from the main window or the console.
    // written by: core/app/MainControls
    Connection lanType() const { return m_settings.LANType; }
    void setLanType(Connection connection);
    const QString &half() const { return m_settings.Half; }
    void setHalfText(const QString &half);
    int displayRows() const { return m_settings.DisplayRows; }
    void setDisplayRows(int rows);
    int displayCharacters() const { return m_settings.DisplayCharacters; }
    void setDisplayCharacters(int characters);
    InterfaceLanguage language() const { return m_settings.Language; }
    void setInterfaceLanguage(InterfaceLanguage language);
    bool useLogo() const { return m_settings.UseLogo; }
    void setLogoUsed(bool on);
    int memorySetting() const { return m_memorySetting; }
    void setMemorySetting(int ticks);
    int textFileSetting() const { return m_textFileSetting; }
    void setTextFileSetting(int ticks);

    // written by: core/app/Brightness
    int lumIndex() const { return m_settings.LumIndex; }
    void setLumIndex(int level);

    // The frame of the board windows, as the operator left them; notifies WindowPlaces.
    // written by: core/pages/Board
    int boardTop() const { return m_settings.BoardTop; }
    int boardLeft() const { return m_settings.BoardLeft; }
    int boardWidth() const { return m_settings.BoardWidth; }
    int boardHeight() const { return m_settings.BoardHeight; }
    void setBoardPlace(int top, int left, int width, int height);
    // Where the main window stands; notifies WindowPlaces.
    // written by: gui/WindowPlaces
    QRect mainWindowPlace() const
    {
        return {m_settings.MainLeft, m_settings.MainTop, m_settings.MainWidth, m_settings.MainHeight};
    }
    bool mainWindowMaximised() const { return m_settings.MainMaximised; }
    void setMainWindowPlace(const QRect &place, bool maximised);

    // Whether the sign is driven, and whether the packet log is open (TDM opens and closes it).
    // written by: core/app/TDM
    bool useDisplay() const { return m_useDisplay; }
    void setDisplayUsed(bool on);
    bool loggingOn() const { return m_loggingOn; }
    void setLoggingShown(bool on);

    // False while an update file is fetched and loaded.
    // written by: core/app/UpdateFlow
    bool updateIdle() const { return m_updateIdle; }
    void setUpdateIdle(bool idle);

    // The recorder whose updates are followed; empty for all.
    // written by: core/net/HostChoice
    QString selectedHost() const;
    void setSelectedHost(const QString &host);

    // written by: core/app/StyleChoice
    BoardStyle boardStyle() const { return m_boardStyle.load(); }
    void setBoardStyle(BoardStyle style);

    // The text file last selected on the sign, "A", "B" or "C"; empty until the first selection.
    // written by: core/output/PageWriter
    const QString &currentTextFile() const { return m_currentTextFile; }
    void setCurrentTextFile(const QString &label);

    // written by: core/output/SignOutput
    int outputInterval() const { return m_outputInterval; }
    void setOutputIntervalMs(int ms);

signals:
    void changed(SharedState::Key key);

private:
    template <typename T> void update(Key key, T &field, const T &value);
    template <typename T> void assign(T &field, const T &value);

    Settings m_settings;
    bool m_useDisplay = false;
    bool m_loggingOn = false;
    QString m_currentTextFile;
    int m_outputInterval = 200;
    int m_memorySetting = 9;
    int m_textFileSetting = 4;
    bool m_updateIdle = true;
    QString m_programFolder;
    QString m_dataFolder;
    QString m_helpProgram;
    QString m_logFileName;
    QString m_versionText;
    Panel m_panelMode = Panel::Message;
    bool m_synchEvent = false;
    int m_currentTeamEvent = 0;
    int m_stationCount = 2;
    int m_listPageSize = 0;
    int m_pageFirst = 0;
    int m_pageLast = 0;
    QDateTime m_clockTime;
    QString m_clockCaption;
    QString m_localIP;
    QString m_broadcastIP;
    QString m_logoPicture;
    bool m_logoInitialised = false;
    QString m_brightnessColour;
    QLocale m_regional = QLocale::system();
    mutable QMutex m_hostLock;
    QString m_selectedHost;
    std::atomic<BoardStyle> m_boardStyle = BoardStyle::OneEvent;
};
