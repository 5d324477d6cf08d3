#pragma once

#include "BoardRecord.h"
#include "ListCursor.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

class PreparedStatement;
struct sqlite3;

enum class BoardTable { ScoreB, S1, S2, S3, TempResult };

// "ScoreB", "S1", "S2", "S3" or "TempResult"
QString boardTableName(BoardTable table);

// The five board tables in the SQLite file "SLUDatabase.sqlite" of the database folder.
// Every failure throws LumenError naming what failed and why.
class BoardTables
{
public:
    BoardTables();
    ~BoardTables();
    BoardTables(const BoardTables &) = delete;
    BoardTables &operator=(const BoardTables &) = delete;

    // A file there that is not a database (noise, a file cut short) is moved aside, renamed with the time
    // (AsideFile), and a new one made: the report of that, or "" when the file was a database.
    QString open(const QString &databaseFolder);
    void close();
    bool isOpen() const;
    QString databaseFile() const { return m_databaseFile; }

    // Runs one creation script file (full path) in one transaction.
    void runCreationScript(const QString &scriptFile);
    // Drops TempResult, S3, S2, S1, ScoreB, in this order, at shut-down.
    void dropAll();

    int recordCount(BoardTable table) const;
    // The first row of ScoreB, S1, S2 or S3, typed by column (bool, int, double, QString; null when empty).
    std::optional<BoardRecord> record(BoardTable table) const;
    // Edits the first row of ScoreB, or inserts it when the table is empty.
    void writeScoreB(const BoardRecord &record);
    // Runs the statements in one transaction: either all take effect or none.
    void executeStatements(const QStringList &statements);
    // All the tables of one update in one transaction: ScoreB, then the statements (station clearing and
    // copy), then TempResult when rows is given. A failure anywhere leaves every table as it was.
    void writeUpdate(const BoardRecord &scoreB, const QStringList &statements, const QVector<ListRow> *rows);

    // Replaces every row of TempResult, then reloads the cursor at the first row.
    void rebuildTempResult(const QVector<ListRow> &rows);
    // Reloads the rows from the table, keeping the cursor's position where the rows allow.
    void refreshTempResult();
    ListCursor &tempResult() { return m_tempResult; }
    const ListCursor &tempResult() const { return m_tempResult; }

private:
    // Opens the connection: "" or why it failed; unusable says why when the file is not a database.
    QString openConnection(QString *unusable);
    QSqlDatabase database() const;
    bool tableExists(const QString &name) const;
    QVector<ListRow> readTempResult() const;
    void reloadTempResult(int position);
    sqlite3 *handle() const;
    // The statement prepared once and kept while the schema stays.
    PreparedStatement &prepared(const QString &statement) const;
    void forgetPrepared();
    void putScoreB(const BoardRecord &record);
    void putStatements(const QStringList &statements);
    void putTempResult(const QVector<ListRow> &rows);

    QString m_connectionName;
    mutable QHash<QString, std::shared_ptr<PreparedStatement>> m_prepared;
    QString m_databaseFile;
    ListCursor m_tempResult;
};
