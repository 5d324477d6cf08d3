#pragma once

#include "BoardRecord.h"
#include "ListCursor.h"
#include "StationDecision.h"
#include "UpdateLine.h"
#include "UpdateOutcome.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class BoardTables;
struct SharedState;

// Loads the update file into the board tables (DoUpdate without the page selection that follows it):
// ScoreB, the station copies S1 to S3, and TempResult positioned at the list pages' paging; what the update
// decided for the page selection (mode, style, paging) comes back as its outcome, for PageSelection to apply.
// An update is all or nothing: one that cannot be read or whose tables cannot be written leaves the tables as
// they were and has no outcome; every such failure throws LumenError.
// The script files saved beside ("debug.sql", "debug1.sql") are a debugging aid: failing to save them never
// refuses an update.
class Ingestion
{
public:
    // report hears that the script files cannot be saved, once until they can be again.
    Ingestion(const SharedState &state, BoardTables &tables, std::function<void(const QString &)> report = {});

    // DataFolder + "Xfer/Update.txt"
    QString updateFilePath() const;
    UpdateOutcome load();
    UpdateOutcome load(const QString &updateFile);
    // content is the file's bytes, already in hand (the transfer has just stored them): no reading back.
    UpdateOutcome load(const QString &updateFile, const QByteArray &content);

    // The script texts saved as "debug.sql" (clearing on a new event) and "debug1.sql" (station copy).
    static QStringList clearingScript(const QVector<int> &stationIndexes);
    static QStringList copyScript(int stationIndex);

private:
    UpdateOutcome loadLine(const QString &firstLine);
    BoardRecord boardRecord(const QStringList &columns) const;
    void saveScript(const QString &fileName, const QStringList &lines);

    const SharedState &m_state;
    BoardTables &m_tables;
    std::function<void(const QString &)> m_report;
    bool m_scriptsFailing = false;
};
