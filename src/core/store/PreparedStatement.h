#pragma once

#include "base/LumenError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// "SQL statement failed (why): the statement's start"
LumenError sqlStatementError(const QString &why, const QString &statement);

// One statement prepared once on the database's own SQLite handle and run again and again. Qt Sql's
// positional binding builds a placeholder name and a hash entry per value, which was most of an update's cost.
// Every failure throws LumenError naming the statement and SQLite's reason.
class PreparedStatement
{
public:
    PreparedStatement(sqlite3 *db, const QString &sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement &) = delete;
    PreparedStatement &operator=(const PreparedStatement &) = delete;

    // index from 0. Null, bool (as 0 or 1), integers, doubles and strings.
    void bind(int index, const QVariant &value);
    void bindInteger(int index, qint64 value);
    void bindDouble(int index, double value);
    // A null string is stored as NULL, as Qt's SQLite driver does.
    void bindText(int index, const QString &text);
    // true while a row is there to read; false once the statement is done, and then ready to run again.
    bool step();
    // As the Qt SQLite driver gives it: null, qlonglong, double or QString.
    QVariant value(int column) const;
    // Ready to run again before the rows ran out: no row held, no lock kept, the bindings cleared.
    void reset();
    // Runs a statement that returns no row; the rows it changed.
    int run();
    // Runs a statement that returns one value, such as a count; the value.
    QVariant firstValue();

private:
    void check(int status) const;

    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
    QString m_sql;
    QList<QByteArray> m_texts; // the texts bound, one place per parameter
};
