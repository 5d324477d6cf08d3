#pragma once

#include "BoardRecord.h"
#include "ListCursor.h"
#include "StationDecision.h"
#include "UpdateLine.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class BoardTables;
struct SharedState;

// Loads the update file into the board tables (DoUpdate without the page selection that follows it):
// ScoreB, the shared state of the page mode and style, the station copies S1 to S3, and TempResult with
// the paging of the list pages. An update is all or nothing: one that cannot be read or whose tables cannot
// be written leaves the tables and the state as they were; every such failure throws LumenError.
// The script files saved beside ("debug.sql", "debug1.sql") are a debugging aid: failing to save them never
// refuses an update.
class Ingestion
{
public:
    // selectStyle selects a position of the main window's style choice, as a click would; report hears
    // that the script files cannot be saved, once until they can be again.
    Ingestion(SharedState &state, BoardTables &tables, std::function<void(int position)> selectStyle,
              std::function<void(const QString &)> report = {});

    // DataFolder + "Xfer/Update.txt"
    QString updateFilePath() const;
    void load();
    void load(const QString &updateFile);
    // content is the file's bytes, already in hand (the transfer has just stored them): no reading back.
    void load(const QString &updateFile, const QByteArray &content);

    // The script texts saved as "debug.sql" (clearing on a new event) and "debug1.sql" (station copy).
    static QStringList clearingScript(const QVector<int> &stationIndexes);
    static QStringList copyScript(int stationIndex);

private:
    void loadLine(const QString &firstLine);
    BoardRecord boardRecord(const QStringList &columns) const;
    void saveScript(const QString &fileName, const QStringList &lines);

    SharedState &m_state;
    BoardTables &m_tables;
    std::function<void(int)> m_selectStyle;
    std::function<void(const QString &)> m_report;
    bool m_scriptsFailing = false;
};
