#pragma once

#include "net/FetchOutcome.h"
#include "net/MessageIntake.h"
#include "net/UpdateTransfer.h"
#include "pages/PageSelection.h"
#include "store/Ingestion.h"

#include <QDateTime>
#include <QObject>

class BoardTables;
class Boards;
class ErrorReport;
class HostChoice;
class StyleChoice;
struct SharedState;
struct StartOptions;

// What the update timer does with each recorder message it takes: an update's file is fetched, loaded into the
// board tables, and the boards follow what it decided; a configuration or clock message is applied. Each
// operation throws LumenError.
class UpdateFlow : public QObject
{
    Q_OBJECT

public:
    UpdateFlow(const StartOptions &options, SharedState &state, ErrorReport &errors, BoardTables &tables,
               Boards &boards, StyleChoice &styleChoice, HostChoice &hostChoice, MessageIntake &intake,
               QObject *parent = nullptr);

    void GetUpdateFile(const QString &message);
    // The same for a recorder not known to answer: fetched beside GetUpdateFile, without UpdateIdle.
    void TryUpdateFile(const QString &message);
    // content: the update file just stored, as it was written.
    void DoUpdate(const QByteArray &content);
    void DoConfiguration(const QString &message);
    void DoClock(const QString &Msg);

    // When the last update was loaded; null until the first.
    QDateTime lastUpdate() const { return m_lastUpdate; }
    // The "UPDATE" message whose file was fetched last.
    QString updateMessage() const { return m_updateMessage; }

signals:
    void updateLoaded(const QDateTime &when);

private:
    void startTransfer(UpdateTransfer &transfer, const QString &message);
    void transferFinished(MessageIntake::Lane lane, bool ok, const QString &error, const QByteArray &content,
                          FetchOutcome outcome);
    void showPanel();

    const int m_xferPort;
    SharedState &m_state;
    ErrorReport &m_errors;
    Boards &m_boards;
    StyleChoice &m_styleChoice;
    HostChoice &m_hostChoice;
    MessageIntake &m_intake;
    PageSelection m_pageSelection;
    Ingestion m_ingestion;
    UpdateTransfer m_transfer;
    UpdateTransfer m_trialTransfer; // TryUpdateFile's
    QDateTime m_lastUpdate;
    QString m_updateMessage;
    // The UPDATE each transfer is fetching: the answering hosts' and the others'.
    QString m_fetching[2];
};
