#include "TDM.h"

#include "Brightness.h"
#include "Folders.h"
#include "StartLanguage.h"
#include "base/Clock.h"
#include "base/LumenError.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTimer>

namespace {

const char *const creationScripts[] = {
    "NewTabScoreB.SQL", "NewTabS1.SQL", "NewTabS2.SQL", "NewTabS3.SQL", "NewTabTempResult.SQL",
};

} // namespace

TDM::TDM(const StartOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_signLink(options.signTimeoutMs)
    , m_signOutput(m_state, m_outputQueue, m_log, m_signLink)
    , m_signRecovery(m_signModel, m_outputQueue)
    , m_signs(m_state, m_log, m_signModel)
    , m_pageWriter(m_state, m_outputQueue)
    , m_boards(BoardEnvironment{m_state, m_tables, m_pageWriter})
    , m_styleChoice(m_state, m_boards)
    , m_hostChoice(m_state)
    , m_hostScan(m_state, m_HostList, m_hostChoice)
    , m_intake(m_state, m_UpdateQueue, m_HostList, m_errors)
    , m_updates(options, m_state, m_errors, m_tables, m_boards, m_styleChoice, m_hostChoice, m_intake)
    , m_feed(m_state, m_tables, m_boards, m_updates)
    , m_listener(m_state)
    , m_events(m_state, m_errors, m_signStatus, m_updates)
{
    connect(&m_signOutput, &SignOutput::sendFailed, &m_errors, &ErrorReport::report);
    connect(&m_signOutput, &SignOutput::packetTaken, &m_signModel, &SignModel::applyPacket);
    connect(&m_log, &PacketLog::failed, &m_errors, &ErrorReport::report);
    connect(&m_signs, &Signs::failed, &m_errors, &ErrorReport::report);
    connect(&m_signLink, &SignTransport::sent, &m_signStatus, &SignStatus::packetDelivered);
    connect(&m_signLink, &SignTransport::failed, &m_signStatus, &SignStatus::packetLost);
    connect(&m_signStatus, &SignStatus::answeringAgain, this, [this] { m_signRecovery.resend(); });
    connect(&m_state, &SharedState::changed, this, [this](SharedState::Key key) {
        if (key == SharedState::Key::UseDisplay)
            m_signStatus.setDisplayOn(m_state.useDisplay());
    });
    connect(&m_listener, &UdpListener::hostAnnounced, &m_intake, &MessageIntake::addHost);
    connect(&m_listener, &UdpListener::messageReceived, &m_intake, &MessageIntake::addMessage);
    connect(&m_listener, &UdpListener::refused, this,
            [this](Refusal cause, const QString &sender, const QString &detail) {
                m_errors.report(refusalText(cause, sender, detail));
            });
    connect(&m_hostScan, &HostScan::sendFailed, &m_errors, &ErrorReport::report);
    connect(&m_boards, &Boards::rowsLeftOut, &m_errors, &ErrorReport::report);
    // Whatever start-up has to say is said in the language of the run, before the settings are read.
    m_localisation.setLanguage(startLanguage(options.dataDir));
    m_intake.setHandlers({
        [this](const QString &message) { m_updates.GetUpdateFile(message); },
        [this](const QString &message) { m_updates.DoConfiguration(message); },
        [this](const QString &message) { m_updates.DoClock(message); },
        [this](const QString &message) { m_updates.TryUpdateFile(message); },
    });
}

TDM::~TDM() = default;

MainWindowParts TDM::mainWindowParts(MainControls &controls)
{
    return {.controls = controls,
            .state = m_state,
            .options = m_options,
            .errors = m_errors,
            .localisation = m_localisation,
            .signModel = m_signModel,
            .signStatus = m_signStatus,
            .signs = m_signs,
            .signOutput = m_signOutput,
            .styleChoice = m_styleChoice,
            .boards = m_boards,
            .outputQueue = m_outputQueue,
            .listener = m_listener,
            .updates = m_updates};
}

QString TDM::ObtainVersionInfo()
{
    return QStringLiteral(LUMENBOARD_VERSION);
}

void TDM::findFolders()
{
    m_state.setProgramFolder(m_options.programDir.isEmpty()
                                 ? Folders::findProgramFolder(QCoreApplication::applicationDirPath())
                                 : Folders::withSeparator(m_options.programDir));
    m_state.setHelpProgram(Folders::helpProgram(m_state.programFolder(), InterfaceLanguage::English, {}));
    m_state.setVersionText(ObtainVersionInfo());

    const QString dataFolder = m_options.dataDir.isEmpty() ? Folders::defaultDataFolder() : m_options.dataDir;
    if (dataFolder.isEmpty()) {
        //% "Unable to locate Common Application Data folder."
        const QString missing = qtTrId("IDS_2001");
        //% "This is a Critical Error."
        const QString critical = qtTrId("IDS_2002");
        throw LumenError(missing + QStringLiteral("\r\n") + critical);
    }
    Folders::makeFolder(dataFolder);
    m_state.setDataFolder(Folders::withSeparator(QDir(dataFolder).absolutePath()));
    for (const char *sub : {"Logs", "Xfer", "SLUData"})
        Folders::makeFolder(m_state.dataFolder() + QLatin1String(sub));
}

void TDM::lockDataFolder()
{
    const QString folder = QDir::toNativeSeparators(m_state.dataFolder());
    m_lock = std::make_unique<QLockFile>(m_state.dataFolder() + QStringLiteral("Lumenboard.lock"));
    // Only the lock of a process that is gone is stale, however old: a copy may run for days.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return;
    qint64 pid = 0;
    QString host;
    QString program;
    if (m_lock->error() == QLockFile::LockFailedError && m_lock->getLockInfo(&pid, &host, &program)) {
        //% "The data folder %1 is in use by another copy of Lumenboard (process %2 on %3). Two copies must "
        //% "not share a data folder: stop that one, or give this one its own folder with --data-dir."
        throw LumenError(qtTrId("IDS_4015").arg(folder).arg(pid).arg(host));
    }
    //% "Cannot lock the data folder %1: the lock file %2 cannot be made there."
    throw LumenError(qtTrId("IDS_4016").arg(folder, QDir::toNativeSeparators(m_lock->fileName())));
}

void TDM::reportWhenRunning(const QString &text)
{
    QTimer::singleShot(0, &m_errors, [this, text] { m_errors.report(text); });
}

void TDM::readSettings()
{
    m_settings
        = std::make_unique<SettingsKeeper>(m_state, m_state.dataFolder() + QStringLiteral("Lumenboard.ini"), m_errors);
    for (const QString &problem : m_settings->problems())
        reportWhenRunning(problem);
}

void TDM::setUpSigns()
{
    const Settings &settings = m_state.settings();
    for (const int number : settings.furtherSignsWithoutPort()) {
        //% "The settings file %1: \"Sign%2 IP\" has no \"Sign%2 Port\"; that sign is left out."
        reportWhenRunning(qtTrId("IDS_5005").arg(m_state.dataFolder() + QStringLiteral("Lumenboard.ini")).arg(number));
    }
    m_signs.setUp(m_signOutput, m_signLink, m_signStatus, settings.furtherSigns(), m_options.signTimeoutMs);
}

void TDM::startUp()
{
    findFolders();
    lockDataFolder();
    // From here on every report of the start-up reaches the event log too.
    m_events.start();
    m_state.setLogFileName(m_state.dataFolder() + QStringLiteral("Logs/Lumenboard_")
                           + Clock::currentDate().toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".log"));

    if (const QString renewed = m_tables.open(m_state.dataFolder() + QStringLiteral("SLUData")); !renewed.isEmpty())
        reportWhenRunning(renewed);
    for (const char *script : creationScripts)
        runCreationScript(QLatin1String(script));
    m_tablesCreated = true;

    readSettings();
    setUpSigns();
    m_listener.start(m_options.udpPort, m_options.replyPort, recorderList());
    m_localisation.setLanguage(m_state.language());
    if (m_state.language() == InterfaceLanguage::French)
        findHelpProgram();
    Brightness::showStoredLevel(m_state);

    m_state.setDisplayUsed(m_options.useDisplay);
    if (m_options.logging)
        setLoggingOn(true);

    // The host window's creation: the addresses of the scan, headless too.
    m_hostScan.useBroadcastAddress(m_options.broadcastIP);
    m_hostScan.setPort(m_options.scanPort);
    m_hostScan.findAddresses();
}

void TDM::findHelpProgram()
{
    m_state.setHelpProgram(Folders::helpProgram(m_state.programFolder(), m_state.language(), m_state.helpProgram()));
}

void TDM::setSignInUse(bool on)
{
    m_state.setDisplayUsed(on);
}

QString TDM::setLoggingOn(bool on)
{
    if (on == m_state.loggingOn())
        return {};
    if (!on) {
        StopLogging();
        m_state.setLoggingShown(false);
        return {};
    }
    try {
        StartLogging();
        m_state.setLoggingShown(true);
    } catch (const LumenError &error) {
        m_errors.report(error.text());
        return error.text();
    }
    return {};
}

qsizetype TDM::finishOutput(int boundMs)
{
    // Nothing new is taken meanwhile.
    m_listener.stop();
    // With several signs, a slow one may still wait for packets the queue has handed on.
    if (!m_state.useDisplay() || m_outputQueue.pairCount() + m_signs.packetsWaiting() == 0)
        return 0; // with the display off nothing would reach the sign anyway
    QEventLoop loop;
    QTimer::singleShot(boundMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    connect(&m_signOutput, &SignOutput::drained, &loop, &QEventLoop::quit);
    m_finishing = &loop;
    loop.exec();
    m_finishing = nullptr;
    const qsizetype dropped = m_outputQueue.pairCount() + m_signs.packetsWaiting();
    if (dropped > 0) {
        //% "Packets still queued for the sign and not sent, as the program stopped before their turn: %1."
        const QString report = qtTrId("IDS_4017").arg(dropped);
        m_errors.report(report);
        if (m_state.loggingOn())
            m_log.writeLine(QStringLiteral("## ") + report + QStringLiteral(" .."));
    }
    return dropped;
}

void TDM::abandonOutput()
{
    if (m_finishing)
        m_finishing->quit();
}

void TDM::shutDown()
{
    m_events.stop();
    if (m_state.loggingOn())
        StopLogging();
    if (!m_settings)
        return; // start-up stopped before the settings: the file on disk stays as it is
    m_settings->saveNow();
    m_UpdateQueue.clear();
    m_HostList.clear();
    m_outputQueue.clear();
    m_listener.stop();
    if (m_tablesCreated)
        m_tables.dropAll();
    m_tables.close();
}

void TDM::StartLogging()
{
    m_log.open(m_state.logFileName());
}

void TDM::StopLogging()
{
    m_log.close();
}

void TDM::runCreationScript(const QString &scriptFile)
{
    m_tables.runCreationScript(m_state.programFolder() + QStringLiteral("SQL/") + scriptFile);
}

RecorderList TDM::recorderList()
{
    const RecorderList::Parsed parsed = RecorderList::parse(m_options.recorders.value_or(m_state.settings().Recorders));
    // The command line refuses a bad entry before start; the settings file's are left out, with a report.
    for (const QString &entry : parsed.refused) {
        //% "The settings file %1: \"Recorders\" entry \"%2\" is neither an address nor a network; it is left out."
        m_errors.report(
            qtTrId("IDS_4209").arg(m_state.dataFolder() + QStringLiteral("Lumenboard.ini"), entry.left(60)));
    }
    return parsed.list;
}
