/*
 * Carries a recorder's update from its message to the boards. startTransfer takes the fetch
 * address from the message and starts one of two transfers, each tied to an intake lane. When that
 * transfer finishes, transferFinished reports the end to the intake and hands the content to
 * DoUpdate, which loads it, lets PageSelection switch the style and shows the panel. Only the
 * answering lane's transfer clears UpdateIdle, from its start until its end. m_fetching remembers
 * which message each transfer is fetching, so updateMessage names the one whose fetch ended last.
 */
#include "UpdateFlow.h"

#include "ActionGuard.h"
#include "StartOptions.h"
#include "StyleChoice.h"
#include "base/Clock.h"
#include "base/ErrorReport.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "net/Configuration.h"
#include "net/HostChoice.h"
#include "net/MessageGrammar.h"
#include "net/RecorderAddress.h"
#include "pages/Boards.h"
#include "pages/ClockMessage.h"

UpdateFlow::UpdateFlow(const StartOptions &options, SharedState &state, ErrorReport &errors, BoardTables &tables,
                       Boards &boards, StyleChoice &styleChoice, HostChoice &hostChoice, MessageIntake &intake,
                       QObject *parent)
    : QObject(parent)
    , m_xferPort(options.xferPort)
    , m_state(state)
    , m_errors(errors)
    , m_boards(boards)
    , m_styleChoice(styleChoice)
    , m_hostChoice(hostChoice)
    , m_intake(intake)
    , m_pageSelection(state)
    , m_ingestion(state, tables, [this](const QString &problem) { m_errors.report(problem); })
    , m_transfer(options.xferTimeoutMs)
    , m_trialTransfer(options.xferTimeoutMs)
{
    // The lane bound here is what transferFinished uses to pick the m_fetching slot and to decide
    // whether UpdateIdle is restored.
    connect(&m_transfer, &UpdateTransfer::finished, this,
            [this](bool ok, const QString &error, const QByteArray &content, FetchOutcome outcome) {
                transferFinished(MessageIntake::Lane::Answering, ok, error, content, outcome);
            });
    connect(&m_trialTransfer, &UpdateTransfer::finished, this,
            [this](bool ok, const QString &error, const QByteArray &content, FetchOutcome outcome) {
                transferFinished(MessageIntake::Lane::Others, ok, error, content, outcome);
            });
}

void UpdateFlow::GetUpdateFile(const QString &message)
{
    startTransfer(m_transfer, message);
}

void UpdateFlow::TryUpdateFile(const QString &message)
{
    startTransfer(m_trialTransfer, message);
}

void UpdateFlow::startTransfer(UpdateTransfer &transfer, const QString &message)
{
    // The listener lets only literal addresses through; nothing from the network is looked up as a name.
    const std::optional<QHostAddress> host = RecorderAddress::parseLiteral(message.section(QLatin1Char('|'), 4, 4));
    // The throw comes before any state changes, so UpdateIdle and m_fetching stay as they were.
    if (!host)
        //% "The update names no address to fetch from: %1"
        throw LumenError(qtTrId("IDS_4210").arg(MessageGrammar::excerpt(message)));
    if (&transfer == &m_transfer)
        m_state.setUpdateIdle(false);
    // Slot 0 is m_transfer's and slot 1 m_trialTransfer's; starting the same transfer again
    // overwrites its slot.
    m_fetching[&transfer == &m_transfer ? 0 : 1] = message;
    transfer.start(*host, m_xferPort, m_ingestion.updateFilePath());
}

void UpdateFlow::transferFinished(MessageIntake::Lane lane, bool ok, const QString &error, const QByteArray &content,
                                  FetchOutcome outcome)
{
    m_intake.fetchEnded(lane, outcome);
    // Set even when the fetch failed, and before DoUpdate runs.
    m_updateMessage = m_fetching[lane == MessageIntake::Lane::Answering ? 0 : 1];
    if (ok)
        ActionGuard(m_errors).run([this, &content] { DoUpdate(content); });
    else
        m_errors.report(error);
    // Restored after DoUpdate whatever its result, so every end of an answering fetch makes the
    // lane idle again.
    if (lane == MessageIntake::Lane::Answering)
        m_state.setUpdateIdle(true);
    // Messages that came during the transfer are taken up one per tick again.
    m_intake.resumeIfWaiting();
}

void UpdateFlow::DoUpdate(const QByteArray &content)
{
    // The content is loaded as the file at the update path; the outcome decides which page and
    // style the boards follow.
    const UpdateOutcome outcome = m_ingestion.load(m_ingestion.updateFilePath(), content);
    m_pageSelection.follow(outcome, [this](BoardStyle style) { m_styleChoice.switchTo(style); });
    showPanel();
    // Reached only when load and follow return, so a throw keeps the previous time and emits
    // nothing.
    m_lastUpdate = Clock::currentDateTime();
    emit updateLoaded(m_lastUpdate);
}

void UpdateFlow::DoConfiguration(const QString &message)
{
    ::DoConfiguration(message, m_state, m_hostChoice, [this](BoardStyle style) { m_styleChoice.switchTo(style); });
}

void UpdateFlow::DoClock(const QString &Msg)
{
    // The panel is shown again only when the clock message reports a change.
    if (::DoClock(Msg, m_state, Clock::currentDateTime()))
        showPanel();
}

void UpdateFlow::showPanel()
{
    // The panel is set from the state's mode before the boards are made visible.
    m_boards.SetPanel(m_state.panelMode());
    m_boards.DoVisible();
}
