#pragma once

#include "CompetitionFeed.h"
#include "EventLog.h"
#include "MainWindowParts.h"
#include "SettingsKeeper.h"
#include "StartOptions.h"
#include "StyleChoice.h"
#include "UpdateFlow.h"
#include "base/ErrorReport.h"
#include "base/Localisation.h"
#include "base/SharedState.h"
#include "base/SortedStringList.h"
#include "net/HostChoice.h"
#include "net/HostScan.h"
#include "net/MessageIntake.h"
#include "net/UdpListener.h"
#include "output/OutputQueue.h"
#include "output/PacketLog.h"
#include "output/PageWriter.h"
#include "output/SignOutput.h"
#include "output/SignRecovery.h"
#include "output/SignStatus.h"
#include "output/Signs.h"
#include "output/TcpSignLink.h"
#include "pages/Boards.h"
#include "sign/SignModel.h"
#include "store/BoardTables.h"

#include <QEventLoop>
#include <QLockFile>
#include <QObject>
#include <memory>

// The data module: builds and wires the core's parts (the board tables, the output to the sign, the boards, the
// network parts, the update flow, the settings), starts them up and shuts them down, and hands each view the
// parts it uses.
class TDM : public QObject
{
    Q_OBJECT

public:
    explicit TDM(const StartOptions &options, QObject *parent = nullptr);
    ~TDM() override;

    // Throws LumenError when start-up cannot complete; the program must not run half-made.
    void startUp();
    // Throws LumenError; the remaining shut-down steps do not run.
    void shutDown();
    // Before shut-down, with "Use the Display" on: the packets still queued go out for up to boundMs (no
    // new message is taken meanwhile); those left are reported, and logged, by count. Returns that count.
    static constexpr int ShutDownDrainMs = 5000;
    qsizetype finishOutput(int boundMs = ShutDownDrainMs);
    // Ends finishOutput's wait at once (a second signal to stop); nothing otherwise.
    void abandonOutput();

    static QString ObtainVersionInfo();
    void StartLogging();
    void StopLogging();
    // The "Use Logging" box: a log that cannot be opened is reported, logging stays off and the error is
    // returned.
    QString setLoggingOn(bool on);
    // The sign is driven, or left alone (CbUseLED).
    void setSignInUse(bool on);
    // The help file in the interface language, where there is one.
    void findHelpProgram();
    void runCreationScript(const QString &scriptFile);

    SharedState &state() { return m_state; }
    const StartOptions &options() const { return m_options; }
    ErrorReport &errors() { return m_errors; }
    Localisation &localisation() { return m_localisation; }
    BoardTables &tables() { return m_tables; }
    OutputQueue &outputQueue() { return m_outputQueue; }
    PageWriter &pageWriter() { return m_pageWriter; }
    SignOutput &signOutput() { return m_signOutput; }
    SignModel &signModel() { return m_signModel; }
    SignStatus &signStatus() { return m_signStatus; }
    // Every sign, the first included, once started.
    const Signs &signs() const { return m_signs; }
    EventLog &eventLog() { return m_events; }
    StyleChoice &styleChoice() { return m_styleChoice; }
    HostChoice &hostChoice() { return m_hostChoice; }
    HostScan &hostScan() { return m_hostScan; }
    // Recorder hosts heard, sorted; a scan clears it and the listener's "SPLASHLEDGER" answers fill it.
    const SortedStringList &HostList() const { return m_HostList; }
    Boards &boards() { return m_boards; }
    // What the main window uses, the operator's controls with them.
    MainWindowParts mainWindowParts(MainControls &controls);
    UdpListener &listener() { return m_listener; }
    MessageIntake &intake() { return m_intake; }
    UpdateFlow &updates() { return m_updates; }
    // The competition as data, for the live view's feed.
    const EventSource &competitionFeed() const { return m_feed; }

private:
    void findFolders();
    // A second copy on the same data folder would drop the board tables under the first at its shut-down.
    void lockDataFolder();
    void readSettings();
    // The further signs of the settings file beside the first.
    void setUpSigns();
    // Reports of start-up reach the operator once the event loop runs, when every view listens.
    void reportWhenRunning(const QString &text);
    // The command line's list, else the settings file's; entries that are not addresses are reported.
    RecorderList recorderList();

    // The parts, built in this order: each is handed only parts declared above it, which scripts/check-assembly
    // holds the constructor to. Those that listen to others are wired in the constructor's body, once all exist.
    StartOptions m_options;
    SharedState m_state;
    ErrorReport m_errors;
    Localisation m_localisation;
    BoardTables m_tables;
    std::unique_ptr<QLockFile> m_lock;
    bool m_tablesCreated = false;
    std::unique_ptr<SettingsKeeper> m_settings;
    PacketLog m_log;
    OutputQueue m_outputQueue;
    TcpSignLink m_signLink;
    SignOutput m_signOutput;
    SignModel m_signModel;
    SignStatus m_signStatus;
    SignRecovery m_signRecovery;
    Signs m_signs;
    PageWriter m_pageWriter;
    SortedStringList m_UpdateQueue;
    SortedStringList m_HostList;
    Boards m_boards;
    StyleChoice m_styleChoice;
    HostChoice m_hostChoice;
    HostScan m_hostScan;
    MessageIntake m_intake;
    UpdateFlow m_updates;
    CompetitionFeed m_feed;
    UdpListener m_listener;
    QEventLoop *m_finishing = nullptr;
    EventLog m_events; // last: it listens to the parts above
};
