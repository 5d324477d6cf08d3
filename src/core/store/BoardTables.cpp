/*
 * Keeps the board's SQLite file open under a connection name unique to each instance, checks at
 * opening that the file really is a database and moves it aside when it is not, and writes and
 * reads the five board tables. Writes go through inTransaction on SQLite's own handle, so each
 * update takes effect whole or not at all. Statements are prepared once and cached by their text
 * in m_prepared until a schema change, a failed write or close clears the cache. The TempResult
 * rows are mirrored in the m_tempResult cursor, which is refilled after each rebuild or script.
 * open must succeed first, as every access goes through database(), which throws otherwise.
 */
#include "BoardTables.h"

#include "PreparedStatement.h"
#include "SqlScript.h"
#include "base/AsideFile.h"
#include "base/LumenError.h"

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <array>
#include <atomic>
#include <sqlite3.h>

namespace {

// Order matters: putTempResult binds positions 0 to 5 and readTempResult reads positions 0 to 5 in
// this order, so Place is 0 and TCode is 5.
const QString tempResultColumns
    = QStringLiteral("\"Place\", \"Score\", \"StartOrder\", \"Round\", \"Name\", \"TCode\"");

QString quoted(const char *name)
{
    return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"');
}

// Every column name is quoted and comma-joined in enum order, so position c in the statements
// built from it matches Col::Column(c) in the bind and value calls.
QString recordColumns()
{
    QStringList names;
    for (int c = 0; c < Col::Count; ++c)
        names.append(quoted(columnInfo(Col::Column(c)).name));
    return names.join(QStringLiteral(", "));
}

// The statements of every update, spelled once.
const QString &insertScoreBStatement()
{
    // Built once on first use, with one ? per column in the same order as recordColumns.
    static const QString statement = [] {
        QStringList marks;
        for (int c = 0; c < Col::Count; ++c)
            marks.append(QStringLiteral("?"));
        return QStringLiteral("INSERT INTO \"ScoreB\" (%1) VALUES (%2)").arg(recordColumns(), marks.join(u','));
    }();
    return statement;
}

const QString &updateScoreBStatement()
{
    static const QString statement = [] {
        QStringList settings;
        for (int c = 0; c < Col::Count; ++c)
            settings.append(quoted(columnInfo(Col::Column(c)).name) + QStringLiteral(" = ?"));
        // Only the row with the lowest rowid is edited, so any extra rows in ScoreB are left as
        // they are.
        return QStringLiteral("UPDATE \"ScoreB\" SET %1 WHERE rowid = (SELECT min(rowid) FROM \"ScoreB\")")
            .arg(settings.join(QStringLiteral(", ")));
    }();
    return statement;
}

// ScoreB, S1, S2 and S3 come before TempResult in the enum, so this is 4 and indexes 0 to 3 are
// the record tables.
constexpr int RecordTables = int(BoardTable::TempResult);

const QString &recordStatement(BoardTable table)
{
    // Only the record tables get a row statement; record() refuses TempResult before this array is
    // indexed.
    static const std::array<QString, RecordTables> statements = [] {
        std::array<QString, RecordTables> made;
        for (int t = 0; t < RecordTables; ++t) {
            made[size_t(t)] = QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid LIMIT 1")
                                  .arg(recordColumns(), boardTableName(BoardTable(t)));
        }
        return made;
    }();
    return statements[size_t(table)];
}

const QString &countStatement(BoardTable table)
{
    // One more slot than recordStatement, so that TempResult can be counted too.
    static const std::array<QString, RecordTables + 1> statements = [] {
        std::array<QString, RecordTables + 1> made;
        for (int t = 0; t <= RecordTables; ++t)
            made[size_t(t)] = QStringLiteral("SELECT count(*) FROM \"%1\"").arg(boardTableName(BoardTable(t)));
        return made;
    }();
    return statements[size_t(table)];
}

QString cause(const QSqlError &error)
{
    // Prefers SQLite's own message and falls back to Qt's text when the driver gave none.
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

void execute(QSqlQuery &query, const QString &statement)
{
    if (!query.exec(statement))
        throw sqlStatementError(cause(query.lastError()), statement);
}

// All of the work or none of it: a failure rolls back what the work had done. On SQLite's own handle, as
// Qt's transaction() and commit() build a query object each.
template <typename Work> void inTransaction(sqlite3 *db, Work work)
{
    // Runs one bare statement on the handle and reports only whether it succeeded.
    const auto run
        = [db](const char *statement) { return sqlite3_exec(db, statement, nullptr, nullptr, nullptr) == SQLITE_OK; };
    if (!run("BEGIN")) {
        //% "Cannot begin a transaction: %1"
        throw LumenError(qtTrId("IDS_3164").arg(QString::fromUtf8(sqlite3_errmsg(db))));
    }
    try {
        work();
    } catch (...) {
        // The rollback's own result is ignored, so the work's exception is the one rethrown.
        run("ROLLBACK");
        throw;
    }
    if (!run("COMMIT")) {
        // Read before the rollback, which would replace the handle's last error message.
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        run("ROLLBACK");
        //% "Cannot commit a transaction: %1"
        throw LumenError(qtTrId("IDS_3165").arg(why));
    }
}

// Null stays null for every type; Text falls out of the switch and comes back as a string.
QVariant typedValue(ColumnType type, const QVariant &stored)
{
    if (stored.isNull())
        return {};
    switch (type) {
    case ColumnType::Boolean:
        return stored.toBool();
    case ColumnType::Integer:
        return stored.toInt();
    case ColumnType::Float:
        return stored.toDouble();
    case ColumnType::Text:
        break;
    }
    return stored.toString();
}

// Numbers each instance, as Qt keeps connections by name: the first instance is BoardTables-1, the
// next BoardTables-2.
std::atomic_int connectionCount{0};

} // namespace

QString boardTableName(BoardTable table)
{
    switch (table) {
    case BoardTable::ScoreB:
        return QStringLiteral("ScoreB");
    case BoardTable::S1:
        return QStringLiteral("S1");
    case BoardTable::S2:
        return QStringLiteral("S2");
    case BoardTable::S3:
        return QStringLiteral("S3");
    case BoardTable::TempResult:
        break;
    }
    // TempResult, and any value outside the enum, end here.
    return QStringLiteral("TempResult");
}

BoardTables::BoardTables()
    : m_connectionName(QStringLiteral("BoardTables-%1").arg(++connectionCount))
{
}

BoardTables::~BoardTables()
{
    close();
}

QString BoardTables::open(const QString &databaseFolder)
{
    // A second open first lets go of the earlier connection and its cached statements.
    close();
    m_databaseFile = QDir(databaseFolder).filePath(QStringLiteral("SLUDatabase.sqlite"));
    QString unusable;
    // A file that is not a database sets both failure and unusable; any other error sets failure
    // alone and is thrown below without moving the file.
    QString failure = openConnection(&unusable);
    QString report;
    if (!unusable.isEmpty()) {
        // The board tables live for one run only: nothing in the file is needed to start, so a file that
        // is not a database is kept aside for whoever wants to look into it, and a new one is made.
        close();
        const QString aside = AsideFile::nameFor(m_databaseFile);
        if (!QFile::rename(m_databaseFile, aside)) {
            //% "Cannot open the database %1: %2. It cannot be moved aside either: remove it to start."
            throw LumenError(qtTrId("IDS_4004").arg(m_databaseFile, unusable));
        }
        // A journal left beside it belongs to the old file, never to the new one.
        for (const char *companion : {"-journal", "-wal", "-shm"})
            QFile::rename(m_databaseFile + QLatin1String(companion), aside + QLatin1String(companion));
        //% "The board database %1 was not a database (%2): it is kept as %3, and a new one is made."
        report = qtTrId("IDS_4003").arg(m_databaseFile, unusable, aside);
        // The second attempt decides: if it fails too, the throw below reports that failure.
        failure = openConnection(&unusable);
    }
    if (!failure.isEmpty()) {
        close();
        //% "Cannot open the database %1: %2"
        throw LumenError(qtTrId("IDS_3166").arg(m_databaseFile, failure));
    }
    return report;
}

QString BoardTables::openConnection(QString *unusable)
{
    unusable->clear();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_databaseFile);
    if (!db.isValid())
        return QStringLiteral("the Qt SQLite driver is not available");
    if (!db.open())
        return cause(db.lastError());
    // SQLite reads the file only when first asked: a check of every page says whether it is a database.
    sqlite3 *handle = nullptr;
    // The raw handle is taken only when the driver names its type sqlite3*; otherwise the check
    // below is skipped and the file is used as it is.
    const QVariant native = db.driver()->handle();
    if (qstrcmp(native.typeName(), "sqlite3*") == 0)
        handle = *static_cast<sqlite3 *const *>(native.constData());
    if (handle) {
        QString verdict;
        const int rc = sqlite3_exec(
            handle, "PRAGMA quick_check",
            [](void *out, int, char **values, char **) {
                auto *text = static_cast<QString *>(out);
                if (text->isEmpty() && values[0])
                    *text = QString::fromUtf8(values[0]);
                return 0;
            },
            &verdict, nullptr);
        // Masks an extended result code down to its primary code, so every extended variant of
        // SQLITE_NOTADB or SQLITE_CORRUPT is caught.
        const int primary = rc & 0xFF;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
            *unusable = QString::fromUtf8(sqlite3_errstr(rc));
            return *unusable;
        }
        // The file reads as a database, but the check found damage: its first message also makes
        // the file unusable.
        if (rc == SQLITE_OK && verdict != QLatin1String("ok")) {
            *unusable = verdict;
            return *unusable;
        }
        // Any other failure of the check is an ordinary open failure, and the file stays where it
        // is.
        if (rc != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(handle));
    }
    // Board data lives for one run only: durability is worth nothing here, speed is.
    for (const char *pragma :
         {"PRAGMA journal_mode = MEMORY", "PRAGMA synchronous = OFF", "PRAGMA temp_store = MEMORY"}) {
        QSqlQuery query(db);
        if (!query.exec(QLatin1String(pragma)))
            return cause(query.lastError());
    }
    return {};
}

void BoardTables::close()
{
    // The cached statements were prepared on this connection's handle, so they are dropped before
    // the connection goes.
    forgetPrepared();
    m_tempResult.reset({});
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    // The temporary handle is destroyed at the end of this line, before removeDatabase, which
    // would otherwise find the connection still in use.
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool BoardTables::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase BoardTables::database() const
{
    // Passing false looks the connection up without reopening it.
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen()) {
        //% "The board database is not open"
        throw LumenError(qtTrId("IDS_3167"));
    }
    return db;
}

void BoardTables::runCreationScript(const QString &scriptFile)
{
    QFile file(scriptFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        //% "Cannot read the table script %1: %2"
        throw LumenError(qtTrId("IDS_3168").arg(scriptFile, file.errorString()));
    }
    const QString script = QString::fromUtf8(file.readAll());
    try {
        // The whole script runs in one transaction, so a failing statement leaves none of it
        // applied; the error is rethrown with the script file and the database file added.
        executeStatements(SqlScript::split(script));
    } catch (const LumenError &error) {
        //% "Table script %1 on %2: %3"
        throw LumenError(qtTrId("IDS_3169").arg(scriptFile, m_databaseFile, error.text()));
    }
    // The script may have replaced TempResult under the cached rows.
    reloadTempResult(0);
}

void BoardTables::dropAll()
{
    // There is no IF EXISTS, so one missing table makes its DROP fail; as all five run in one
    // transaction, then none is dropped and the cursor below is not emptied.
    executeStatements({QStringLiteral("DROP TABLE \"TempResult\""), QStringLiteral("DROP TABLE \"S3\""),
                       QStringLiteral("DROP TABLE \"S2\""), QStringLiteral("DROP TABLE \"S1\""),
                       QStringLiteral("DROP TABLE \"ScoreB\"")});
    m_tempResult.reset({});
}

void BoardTables::executeStatements(const QStringList &statements)
{
    // The statements may change the schema under the kept ones.
    forgetPrepared();
    QSqlDatabase db = database();
    // QSqlQuery runs on the same connection whose handle began the transaction, so its statements
    // are part of it.
    inTransaction(handle(), [&] {
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            execute(query, statement);
        }
    });
}

void BoardTables::writeUpdate(const BoardRecord &scoreB, const QStringList &statements, const QVector<ListRow> *rows)
{
    try {
        // ScoreB is written first, so the copy statements that read it into a station table see
        // the new row.
        inTransaction(handle(), [&] {
            putScoreB(scoreB);
            putStatements(statements);
            if (rows)
                putTempResult(*rows);
        });
    } catch (...) {
        forgetPrepared(); // a failed statement is not worth keeping
        throw;
    }
    // The rows just written are what reading TempResult back would give.
    if (rows)
        m_tempResult.reset(*rows);
}

sqlite3 *BoardTables::handle() const
{
    // Qt's SQLite driver hands out its connection as "sqlite3*".
    const QVariant native = database().driver()->handle();
    sqlite3 *db
        = qstrcmp(native.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3 *const *>(native.constData()) : nullptr;
    if (!db) {
        //% "The board database is not open"
        throw LumenError(qtTrId("IDS_3167"));
    }
    return db;
}

PreparedStatement &BoardTables::prepared(const QString &statement) const
{
    // Cached by exact statement text: two texts that differ only in spacing are prepared twice.
    if (const auto kept = m_prepared.constFind(statement); kept != m_prepared.cend())
        return **kept;
    auto fresh = std::make_shared<PreparedStatement>(handle(), statement);
    // The statement lives behind a shared pointer, so references handed out earlier stay valid
    // when the hash grows, until forgetPrepared clears it.
    m_prepared.insert(statement, fresh);
    return *fresh;
}

void BoardTables::forgetPrepared()
{
    m_prepared.clear();
}

void BoardTables::putScoreB(const BoardRecord &record)
{
    // Edits the first row; an empty table gets it inserted.
    PreparedStatement &update = prepared(updateScoreBStatement());
    // Bind index c is column c, matching the order of updateScoreBStatement.
    for (int c = 0; c < Col::Count; ++c)
        update.bind(c, record.value(Col::Column(c)));
    // A positive result ends here; otherwise there was no first row to edit, and the same values
    // are bound to the insert.
    if (update.run() > 0)
        return;
    PreparedStatement &insert = prepared(insertScoreBStatement());
    for (int c = 0; c < Col::Count; ++c)
        insert.bind(c, record.value(Col::Column(c)));
    insert.run();
}

void BoardTables::putStatements(const QStringList &statements)
{
    for (const QString &statement : statements)
        prepared(statement).run();
}

void BoardTables::putTempResult(const QVector<ListRow> &rows)
{
    // Rows are replaced, not merged: an empty rows vector leaves TempResult empty.
    prepared(QStringLiteral("DELETE FROM \"TempResult\"")).run();
    PreparedStatement &insert
        = prepared(QStringLiteral("INSERT INTO \"TempResult\" (%1) VALUES (?, ?, ?, ?, ?, ?)").arg(tempResultColumns));
    for (const ListRow &row : rows) {
        // Place and Score are bound as variants so that null stays null; the other fields are
        // bound as plain integers and text.
        insert.bind(0, row.Place);
        insert.bind(1, row.Score);
        insert.bindInteger(2, row.StartOrder);
        insert.bindInteger(3, row.Round);
        insert.bindText(4, row.Name);
        insert.bindText(5, row.TCode);
        insert.run();
    }
}

int BoardTables::recordCount(BoardTable table) const
{
    // firstValue reads the single row that count returns.
    return prepared(countStatement(table)).firstValue().toInt();
}

std::optional<BoardRecord> BoardTables::record(BoardTable table) const
{
    if (table == BoardTable::TempResult) {
        //% "TempResult holds list rows, not a board record"
        throw LumenError(qtTrId("IDS_3170"));
    }
    // Selects the row with the lowest rowid, so only the first of several rows is read.
    PreparedStatement &select = prepared(recordStatement(table));
    if (!select.step())
        return std::nullopt;
    BoardRecord record;
    for (int c = 0; c < Col::Count; ++c) {
        const auto column = Col::Column(c);
        record.setValue(column, typedValue(columnInfo(column).type, select.value(c)));
    }
    // Reset after reading, so the next call on this cached statement starts again from the first
    // row.
    select.reset();
    return record;
}

void BoardTables::writeScoreB(const BoardRecord &record)
{
    // Runs in a transaction of its own, so the update-or-insert applies whole.
    inTransaction(handle(), [&] { putScoreB(record); });
}

void BoardTables::rebuildTempResult(const QVector<ListRow> &rows)
{
    inTransaction(handle(), [&] { putTempResult(rows); });
    // The cursor is refilled from the table rather than from rows, and set to position 0.
    reloadTempResult(0);
}

void BoardTables::refreshTempResult()
{
    // The current position is reused while the cursor is refilled from the table.
    reloadTempResult(m_tempResult.position());
}

void BoardTables::reloadTempResult(int position)
{
    // A missing TempResult, as after dropAll, gives an empty list rather than an error.
    m_tempResult.reset(tableExists(QStringLiteral("TempResult")) ? readTempResult() : QVector<ListRow>());
    m_tempResult.setPosition(position);
}

bool BoardTables::tableExists(const QString &name) const
{
    PreparedStatement &exists
        = prepared(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
    exists.bindText(0, name);
    return exists.firstValue().toInt() > 0;
}

QVector<ListRow> BoardTables::readTempResult() const
{
    // Rows come back in RowNo order, not in rowid order.
    PreparedStatement &select
        = prepared(QStringLiteral("SELECT %1 FROM \"TempResult\" ORDER BY \"RowNo\"").arg(tempResultColumns));
    QVector<ListRow> rows;
    while (select.step()) {
        ListRow row;
        // Place and Score keep a null as null; StartOrder and Round read a null as 0 through
        // toInt.
        row.Place = typedValue(ColumnType::Integer, select.value(0));
        row.Score = typedValue(ColumnType::Float, select.value(1));
        row.StartOrder = select.value(2).toInt();
        row.Round = select.value(3).toInt();
        row.Name = select.value(4).toString();
        row.TCode = select.value(5).toString();
        rows.append(row);
    }
    return rows;
}
