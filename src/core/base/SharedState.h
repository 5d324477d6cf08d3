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
// What the operator sees has a setter that emits changed(key) once for each change, so a window shows
// the truth without polling; the rest are plain fields, and page composition reads a PageSettings snapshot.
// Only the main thread writes, so changed is always emitted there. The UDP listener's thread reads
// SelectedHost (under a lock), BoardStyle (atomic) and ScoreboardName (constant), and nothing else.
struct SharedState : public QObject, private Settings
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

    // Folders; ProgramFolder and DataFolder end with a separator.
    QString ProgramFolder;
    QString DataFolder;
    QString HelpProgram;
    QString LogFileName;
    QString VersionText;

    Panel PanelMode = Panel::Message;
    bool SynchEvent = false;
    int CurrentTeamEvent = 0;
    int StationCount = 2;
    int ListPageSize = 0;
    int PageFirst = 0;
    int PageLast = 0;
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

    // The settings that only the settings file changes.
    using Settings::DisplayFont;
    using Settings::lumiere;
    using Settings::WifiIP;
    using Settings::WifiPort;
    using Settings::WiredIP;
    using Settings::WiredPort;

    // The frame of the board windows and where the main window stands, as the operator left them; the
    // setters notify WindowPlaces.
    using Settings::BoardHeight;
    using Settings::BoardLeft;
    using Settings::BoardTop;
    using Settings::BoardWidth;
    void setBoardPlace(int top, int left, int width, int height);
    QRect mainWindowPlace() const { return {MainLeft, MainTop, MainWidth, MainHeight}; }
    bool mainWindowMaximised() const { return MainMaximised; }
    void setMainWindowPlace(const QRect &place, bool maximised);

    // All settings, to write back; setSettings takes all of them, notifying the keys whose value changes.
    const Settings &settings() const { return *this; }
    void setSettings(const Settings &settings);

    bool useDisplay() const { return m_useDisplay; }
    void setUseDisplay(bool on);
    // True while the packet log is open; TDM::setLoggingOn opens and closes it.
    bool loggingOn() const { return m_loggingOn; }
    void setLoggingOn(bool on);
    Connection lanType() const { return LANType; }
    void setLanType(Connection connection);
    const QString &half() const { return Half; }
    void setHalf(const QString &half);
    int displayRows() const { return DisplayRows; }
    void setDisplayRows(int rows);
    int displayCharacters() const { return DisplayCharacters; }
    void setDisplayCharacters(int characters);
    InterfaceLanguage language() const { return Language; }
    void setLanguage(InterfaceLanguage language);
    QString selectedHost() const;
    void setSelectedHost(const QString &host);
    BoardStyle boardStyle() const { return m_boardStyle.load(); }
    void setBoardStyle(BoardStyle style);
    // The text file last selected on the sign, "A", "B" or "C"; empty until the first selection.
    const QString &currentTextFile() const { return m_currentTextFile; }
    void setCurrentTextFile(const QString &label);
    int outputInterval() const { return m_outputInterval; }
    void setOutputInterval(int ms);
    int memorySetting() const { return m_memorySetting; }
    void setMemorySetting(int ticks);
    int textFileSetting() const { return m_textFileSetting; }
    void setTextFileSetting(int ticks);
    bool useLogo() const { return UseLogo; }
    void setUseLogo(bool on);
    int lumIndex() const { return LumIndex; }
    void setLumIndex(int level);
    // False while an update file is fetched and loaded.
    bool updateIdle() const { return m_updateIdle; }
    void setUpdateIdle(bool idle);

signals:
    void changed(SharedState::Key key);

private:
    template <typename T> void update(Key key, T &field, const T &value);

    bool m_useDisplay = false;
    bool m_loggingOn = false;
    QString m_currentTextFile;
    int m_outputInterval = 200;
    int m_memorySetting = 9;
    int m_textFileSetting = 4;
    bool m_updateIdle = true;
    mutable QMutex m_hostLock;
    QString m_selectedHost;
    std::atomic<BoardStyle> m_boardStyle = BoardStyle::OneEvent;
};
