#include "BoardTables.h"

#include "SqlScript.h"
#include "base/LumenError.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace {

const QString tempResultColumns
    = QStringLiteral("\"Place\", \"Score\", \"StartOrder\", \"Round\", \"Name\", \"TCode\"");

QString quoted(const char *name)
{
    return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"');
}

QString recordColumns()
{
    QStringList names;
    for (int c = 0; c < Col::Count; ++c)
        names.append(quoted(columnInfo(Col::Column(c)).name));
    return names.join(QStringLiteral(", "));
}

QString insertScoreBStatement()
{
    QStringList marks;
    for (int c = 0; c < Col::Count; ++c)
        marks.append(QStringLiteral("?"));
    return QStringLiteral("INSERT INTO \"ScoreB\" (%1) VALUES (%2)").arg(recordColumns(), marks.join(u','));
}

QString updateScoreBStatement()
{
    QStringList settings;
    for (int c = 0; c < Col::Count; ++c)
        settings.append(quoted(columnInfo(Col::Column(c)).name) + QStringLiteral(" = ?"));
    return QStringLiteral("UPDATE \"ScoreB\" SET %1 WHERE rowid = (SELECT min(rowid) FROM \"ScoreB\")")
        .arg(settings.join(QStringLiteral(", ")));
}

QString cause(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// The start of a statement is enough to know it; a whole CREATE TABLE would bury the cause.
QString shortened(const QString &statement)
{
    constexpr qsizetype Longest = 40;
    const QString firstLine = statement.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    return firstLine.size() > Longest || firstLine.size() < statement.trimmed().size()
        ? firstLine.left(Longest) + QStringLiteral("...")
        : firstLine;
}

LumenError statementError(const QSqlError &error, const QString &statement)
{
    //% "SQL statement failed (%1): %2"
    return LumenError(qtTrId("IDS_3163").arg(cause(error), shortened(statement)));
}

void execute(QSqlQuery &query, const QString &statement)
{
    if (!query.exec(statement))
        throw statementError(query.lastError(), statement);
}

void prepare(QSqlQuery &query, const QString &statement)
{
    if (!query.prepare(statement))
        throw statementError(query.lastError(), statement);
}

void executePrepared(QSqlQuery &query)
{
    if (!query.exec())
        throw statementError(query.lastError(), query.lastQuery());
}

// All of the work or none of it: a failure rolls back what the work had done.
template <typename Work> void inTransaction(QSqlDatabase db, Work work)
{
    if (!db.transaction()) {
        //% "Cannot begin a transaction: %1"
        throw LumenError(qtTrId("IDS_3164").arg(cause(db.lastError())));
    }
    try {
        work(db);
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QString why = cause(db.lastError());
        db.rollback();
        //% "Cannot commit a transaction: %1"
        throw LumenError(qtTrId("IDS_3165").arg(why));
    }
}

// SQLite has no boolean storage: booleans are kept as 0 and 1.
QVariant storedValue(const QVariant &value)
{
    return value.typeId() == QMetaType::Bool ? QVariant(value.toBool() ? 1 : 0) : value;
}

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

void BoardTables::open(const QString &databaseFolder)
{
    close();
    m_databaseFile = QDir(databaseFolder).filePath(QStringLiteral("SLUDatabase.sqlite"));
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(m_databaseFile);
        if (!db.isValid()) {
            failure = QStringLiteral("the Qt SQLite driver is not available");
        } else if (!db.open()) {
            failure = cause(db.lastError());
        } else {
            // Board data lives for one run only: durability is worth nothing here, speed is.
            for (const char *pragma :
                 {"PRAGMA journal_mode = MEMORY", "PRAGMA synchronous = OFF", "PRAGMA temp_store = MEMORY"}) {
                QSqlQuery query(db);
                if (!query.exec(QLatin1String(pragma))) {
                    failure = cause(query.lastError());
                    break;
                }
            }
        }
    }
    if (!failure.isEmpty()) {
        close();
        //% "Cannot open the database %1: %2"
        throw LumenError(qtTrId("IDS_3166").arg(m_databaseFile, failure));
    }
}

void BoardTables::close()
{
    forgetPrepared();
    m_tempResult.reset({});
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool BoardTables::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase BoardTables::database() const
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen()) {
        //% "The board database is not open"
        throw LumenError(qtTrId("IDS_3167"));
    }
    return db;
}

void BoardTables::TableCreate(const QString &scriptFile)
{
    QFile file(scriptFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        //% "Cannot read the table script %1: %2"
        throw LumenError(qtTrId("IDS_3168").arg(scriptFile, file.errorString()));
    }
    const QString script = QString::fromUtf8(file.readAll());
    try {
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
    executeStatements({QStringLiteral("DROP TABLE \"TempResult\""), QStringLiteral("DROP TABLE \"S3\""),
                       QStringLiteral("DROP TABLE \"S2\""), QStringLiteral("DROP TABLE \"S1\""),
                       QStringLiteral("DROP TABLE \"ScoreB\"")});
    m_tempResult.reset({});
}

void BoardTables::executeStatements(const QStringList &statements)
{
    // The statements may change the schema under the kept ones.
    forgetPrepared();
    inTransaction(database(), [&](QSqlDatabase &db) {
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            execute(query, statement);
        }
    });
}

void BoardTables::writeUpdate(const BoardRecord &scoreB, const QStringList &statements, const QVector<ListRow> *rows)
{
    try {
        inTransaction(database(), [&](QSqlDatabase &) {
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

QSqlQuery &BoardTables::prepared(const QString &statement)
{
    std::shared_ptr<QSqlQuery> &query = m_prepared[statement];
    if (!query) {
        auto fresh = std::make_shared<QSqlQuery>(database());
        fresh->setForwardOnly(true);
        if (!fresh->prepare(statement)) {
            const LumenError error = statementError(fresh->lastError(), statement);
            m_prepared.remove(statement);
            throw error;
        }
        query = std::move(fresh);
    }
    return *query;
}

void BoardTables::forgetPrepared()
{
    m_prepared.clear();
}

void BoardTables::putScoreB(const BoardRecord &record)
{
    // Edits the first row; an empty table gets it inserted.
    QSqlQuery &update = prepared(updateScoreBStatement());
    for (int c = 0; c < Col::Count; ++c)
        update.bindValue(c, storedValue(record.value(Col::Column(c))));
    executePrepared(update);
    const bool edited = update.numRowsAffected() > 0;
    update.finish();
    if (edited)
        return;
    QSqlQuery &insert = prepared(insertScoreBStatement());
    for (int c = 0; c < Col::Count; ++c)
        insert.bindValue(c, storedValue(record.value(Col::Column(c))));
    executePrepared(insert);
    insert.finish();
}

void BoardTables::putStatements(const QStringList &statements)
{
    for (const QString &statement : statements) {
        QSqlQuery &query = prepared(statement);
        executePrepared(query);
        query.finish();
    }
}

void BoardTables::putTempResult(const QVector<ListRow> &rows)
{
    QSqlQuery &clear = prepared(QStringLiteral("DELETE FROM \"TempResult\""));
    executePrepared(clear);
    clear.finish();
    QSqlQuery &insert
        = prepared(QStringLiteral("INSERT INTO \"TempResult\" (%1) VALUES (?, ?, ?, ?, ?, ?)").arg(tempResultColumns));
    for (const ListRow &row : rows) {
        insert.bindValue(0, row.Place);
        insert.bindValue(1, row.Score);
        insert.bindValue(2, row.StartOrder);
        insert.bindValue(3, row.Round);
        insert.bindValue(4, row.Name);
        insert.bindValue(5, row.TCode);
        executePrepared(insert);
    }
    insert.finish();
}

int BoardTables::recordCount(BoardTable table) const
{
    QSqlQuery query(database());
    execute(query, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(boardTableName(table)));
    query.next();
    return query.value(0).toInt();
}

std::optional<BoardRecord> BoardTables::record(BoardTable table) const
{
    if (table == BoardTable::TempResult) {
        //% "TempResult holds list rows, not a board record"
        throw LumenError(qtTrId("IDS_3170"));
    }
    QSqlQuery query(database());
    query.setForwardOnly(true);
    execute(query,
            QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid LIMIT 1").arg(recordColumns(), boardTableName(table)));
    if (!query.next())
        return std::nullopt;
    BoardRecord record;
    for (int c = 0; c < Col::Count; ++c) {
        const auto column = Col::Column(c);
        record.setValue(column, typedValue(columnInfo(column).type, query.value(c)));
    }
    return record;
}

void BoardTables::writeScoreB(const BoardRecord &record)
{
    inTransaction(database(), [&](QSqlDatabase &) { putScoreB(record); });
}

void BoardTables::rebuildTempResult(const QVector<ListRow> &rows)
{
    inTransaction(database(), [&](QSqlDatabase &) { putTempResult(rows); });
    reloadTempResult(0);
}

void BoardTables::refreshTempResult()
{
    reloadTempResult(m_tempResult.position());
}

void BoardTables::reloadTempResult(int position)
{
    m_tempResult.reset(tableExists(QStringLiteral("TempResult")) ? readTempResult() : QVector<ListRow>());
    m_tempResult.setPosition(position);
}

bool BoardTables::tableExists(const QString &name) const
{
    QSqlQuery query(database());
    prepare(query, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.bindValue(0, name);
    executePrepared(query);
    query.next();
    return query.value(0).toInt() > 0;
}

QVector<ListRow> BoardTables::readTempResult() const
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    execute(query, QStringLiteral("SELECT %1 FROM \"TempResult\" ORDER BY \"RowNo\"").arg(tempResultColumns));
    QVector<ListRow> rows;
    while (query.next()) {
        ListRow row;
        row.Place = typedValue(ColumnType::Integer, query.value(0));
        row.Score = typedValue(ColumnType::Float, query.value(1));
        row.StartOrder = query.value(2).toInt();
        row.Round = query.value(3).toInt();
        row.Name = query.value(4).toString();
        row.TCode = query.value(5).toString();
        rows.append(row);
    }
    return rows;
}
