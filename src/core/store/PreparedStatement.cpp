#include "PreparedStatement.h"

#include <sqlite3.h>

namespace {

// The start of a statement is enough to know it; a whole CREATE TABLE would bury the cause.
QString shortened(const QString &statement)
{
    constexpr qsizetype Longest = 40;
    const QString firstLine = statement.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    return firstLine.size() > Longest || firstLine.size() < statement.trimmed().size()
        ? firstLine.left(Longest) + QStringLiteral("...")
        : firstLine;
}

} // namespace

LumenError sqlStatementError(const QString &why, const QString &statement)
{
    //% "SQL statement failed (%1): %2"
    return LumenError(qtTrId("IDS_3163").arg(why, shortened(statement)));
}

PreparedStatement::PreparedStatement(sqlite3 *db, const QString &sql)
    : m_db(db)
    , m_sql(sql)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK) {
        const LumenError error = sqlStatementError(QString::fromUtf8(sqlite3_errmsg(m_db)), m_sql);
        sqlite3_finalize(m_statement);
        throw error;
    }
    m_texts.resize(sqlite3_bind_parameter_count(m_statement));
}

PreparedStatement::~PreparedStatement()
{
    sqlite3_finalize(m_statement);
}

void PreparedStatement::bind(int index, const QVariant &value)
{
    if (value.isNull()) {
        check(sqlite3_bind_null(m_statement, index + 1));
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        bindText(index, *static_cast<const QString *>(value.constData()));
        break;
    case QMetaType::Bool:
        bindInteger(index, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        bindInteger(index, value.toLongLong());
        break;
    case QMetaType::Double:
        bindDouble(index, value.toDouble());
        break;
    default:
        bindText(index, value.toString());
    }
}

void PreparedStatement::bindInteger(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_statement, index + 1, value));
}

void PreparedStatement::bindDouble(int index, double value)
{
    check(sqlite3_bind_double(m_statement, index + 1, value));
}

void PreparedStatement::bindText(int index, const QString &text)
{
    // A parameter out of range is refused by SQLite with its own reason.
    if (text.isNull() || index < 0 || index >= m_texts.size()) {
        check(sqlite3_bind_null(m_statement, index + 1));
        return;
    }
    // In the database's own encoding, held here until the next binding: SQLite neither copies nor converts it.
    // The text bound before stays held until SQLite has let go of it.
    QByteArray utf8 = text.toUtf8();
    check(sqlite3_bind_text(m_statement, index + 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC));
    m_texts[index] = std::move(utf8);
}

void PreparedStatement::check(int status) const
{
    if (status != SQLITE_OK)
        throw sqlStatementError(QString::fromUtf8(sqlite3_errmsg(m_db)), m_sql);
}

bool PreparedStatement::step()
{
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        reset();
        return false;
    default:
        // The reason is the step's own; reset() would replace it with its own code.
        const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_reset(m_statement);
        throw sqlStatementError(why, m_sql);
    }
}

QVariant PreparedStatement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    default:
        break;
    }
    // The text first: asking for its length before it would measure another encoding.
    const auto *text = static_cast<const QChar *>(sqlite3_column_text16(m_statement, column));
    return QString(text, sqlite3_column_bytes16(m_statement, column) / qsizetype(sizeof(QChar)));
}

void PreparedStatement::reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

int PreparedStatement::run()
{
    while (step()) { }
    return sqlite3_changes(m_db);
}

QVariant PreparedStatement::firstValue()
{
    if (!step())
        return {};
    const QVariant first = value(0);
    reset();
    return first;
}
