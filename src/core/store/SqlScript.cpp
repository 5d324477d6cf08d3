#include "SqlScript.h"

#include "base/LumenError.h"

#include <sqlite3.h>

namespace {

// True when the text holds nothing but white space, comments and empty statements.
bool isBlank(const QByteArray &sql)
{
    qsizetype i = 0;
    while (i < sql.size()) {
        const char c = sql.at(i);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == ';') {
            ++i;
        } else if (sql.mid(i, 2) == "--") {
            const qsizetype end = sql.indexOf('\n', i);
            i = end < 0 ? sql.size() : end + 1;
        } else if (sql.mid(i, 2) == "/*") {
            const qsizetype end = sql.indexOf("*/", i + 2);
            i = end < 0 ? sql.size() : end + 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

namespace SqlScript {

QStringList split(const QString &script)
{
    const QByteArray utf8 = script.toUtf8();
    QStringList statements;
    qsizetype start = 0;
    for (qsizetype semicolon = utf8.indexOf(';'); semicolon >= 0; semicolon = utf8.indexOf(';', semicolon + 1)) {
        const QByteArray candidate = utf8.mid(start, semicolon + 1 - start);
        // sqlite3_complete knows whether this ";" ends a statement or lies in a comment, string or trigger.
        if (!sqlite3_complete(candidate.constData()))
            continue;
        if (!isBlank(candidate))
            statements.append(QString::fromUtf8(candidate).trimmed());
        start = semicolon + 1;
    }
    // A last statement may go without its ";", as in the sqlite3 shell; one inside an open string may not.
    const QByteArray rest = utf8.mid(start);
    if (isBlank(rest))
        return statements;
    if (sqlite3_complete((rest + "\n;").constData()))
        statements.append(QString::fromUtf8(rest).trimmed());
    else {
        //% "Incomplete statement at the end: %1"
        throw LumenError(qtTrId("IDS_3179").arg(QString::fromUtf8(rest).trimmed()));
    }
    return statements;
}

} // namespace SqlScript
