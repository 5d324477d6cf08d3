#include "Ingestion.h"

#include "BoardTables.h"
#include "ColumnConversion.h"
#include "ListPaging.h"
#include "StripAccents.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "base/UpdateTimeline.h"

#include <QFile>

namespace {

// Names and message texts: the sign shows them without accents where that loses no letter.
constexpr Col::Column strippedColumns[] = {
    Col::DiverA, Col::SurnameA, Col::DiverB, Col::SurnameB, Col::M1, Col::M2,         Col::M3,
    Col::M4,     Col::M5,       Col::M6,     Col::M7,       Col::M8, Col::FirstNameA, Col::FirstNameB,
};

// S1, S2 or S3 for the station index 0, 1 or 3; empty for any other index.
QString stationTable(int stationIndex)
{
    switch (stationIndex) {
    case 0:
        return QStringLiteral("S1");
    case 1:
        return QStringLiteral("S2");
    case 3:
        return QStringLiteral("S3");
    default:
        return {};
    }
}

QStringList stationTables(const QVector<int> &stationIndexes)
{
    QStringList tables;
    for (int index : stationIndexes) {
        const QString table = stationTable(index);
        if (!table.isEmpty())
            tables.append(table);
    }
    return tables;
}

QStringList scriptLines(const QStringList &body)
{
    return QStringList{QStringLiteral("SCRIPT ()"), QStringLiteral("BEGIN")} + body
        + QStringList{QStringLiteral("END")};
}

QString deleteLine(const QString &table)
{
    return QStringLiteral("EXECUTE IMMEDIATE 'DELETE FROM \"%1\"';").arg(table);
}

QString deleteStatement(const QString &table)
{
    return QStringLiteral("DELETE FROM \"%1\"").arg(table);
}

std::optional<int> positiveInteger(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value > 0 && !text.front().isSpace() && !text.back().isSpace() ? std::optional<int>(value)
                                                                                : std::nullopt;
}

ListRow listRow(const UpdateLine &line, qsizetype index)
{
    ListRow row;
    row.Place = ColumnConversion::listPlaceFromText(line.listField(index, 0));
    row.Score = ColumnConversion::listScoreFromText(line.listField(index, 1));
    row.Round = ColumnConversion::listIntegerFromText(QStringLiteral("Round"), line.listField(index, 2));
    row.Name = StripAccents(line.listField(index, 3).toString());
    row.StartOrder = ColumnConversion::listIntegerFromText(QStringLiteral("StartOrder"), line.listField(index, 4));
    row.TCode = line.listField(index, 5).toString();
    return row;
}

// All rows or none: a half list would replace the last good one.
QVector<ListRow> listRows(const UpdateLine &line)
{
    QVector<ListRow> rows;
    rows.reserve(line.listRowCount());
    for (qsizetype index = 0; index < line.listRowCount(); ++index) {
        try {
            rows.append(listRow(line, index));
        } catch (const LumenError &error) {
            //% "Update refused, result row %1: %2"
            throw LumenError(qtTrId("IDS_3160").arg(rows.size() + 1).arg(error.text()));
        }
    }
    return rows;
}

} // namespace

Ingestion::Ingestion(const SharedState &state, BoardTables &tables, std::function<void(const QString &)> report)
    : m_state(state)
    , m_tables(tables)
    , m_report(std::move(report))
{
}

QString Ingestion::updateFilePath() const
{
    return m_state.dataFolder() + QStringLiteral("Xfer/Update.txt");
}

UpdateOutcome Ingestion::load()
{
    return load(updateFilePath());
}

UpdateOutcome Ingestion::load(const QString &updateFile)
{
    return loadLine(UpdateLine::readFirstLine(updateFile));
}

UpdateOutcome Ingestion::load(const QString &updateFile, const QByteArray &content)
{
    return loadLine(UpdateLine::firstLine(updateFile, content));
}

UpdateOutcome Ingestion::loadLine(const QString &firstLine)
{
    // Everything that can refuse the update runs before the first table or state changes.
    const UpdateLine line = UpdateLine::parse(firstLine);
    UpdateTimeline::mark("line decoded");
    BoardRecord record = boardRecord(line.columns);
    for (const Col::Column column : strippedColumns) {
        if (!record.isNull(column))
            record.setValue(column, StripAccents(record.text(column)));
    }
    const QString place = record.text(Col::Place);
    if (place.startsWith(u'P'))
        record.setValue(Col::Place, ColumnConversion::columnFromText(Col::Place, place.mid(1), m_state.regional()));

    const Panel panelMode = record.isNull(Col::SBMode) ? Panel::ResultList : Panel(record.integer(Col::SBMode));
    StationDecision::Inputs inputs;
    inputs.panelMode = panelMode;
    inputs.boardStyle = m_state.boardStyle();
    if (!record.isNull(Col::Station))
        inputs.station = record.integer(Col::Station);
    inputs.letter = line.letter;
    inputs.host = line.host;
    inputs.flag = line.flag;
    inputs.selectedHost = m_state.selectedHost();
    const StationDecision decision = StationDecision::decide(inputs);
    // A circuit dive keeps the list pages where they are.
    const bool rebuildList = !(decision.stationGiven && panelMode == Panel::Dive);
    const QVector<ListRow> rows = rebuildList ? listRows(line) : QVector<ListRow>();

    // The scripts' texts are saved before they run, so a failing one can be read in the data folder.
    // The update does not depend on them: one that cannot be saved is reported and the update goes on.
    QStringList statements;
    if (record.boolean(Col::NewEvent)) {
        // An empty "SBMode" reads as 0 here, not as the result list.
        const QVector<int> cleared = Panel(record.integer(Col::SBMode)) == Panel::ResultList
            ? QVector<int>{0, 1, 3}
            : QVector<int>{decision.stationIndex};
        for (const QString &table : stationTables(cleared))
            statements.append(deleteStatement(table));
        saveScript(QStringLiteral("debug.sql"), clearingScript(cleared));
    }
    if (const QString table = stationTable(decision.stationIndex); !table.isEmpty()) {
        statements += QStringList{deleteStatement(table),
                                  QStringLiteral("INSERT INTO \"%1\" SELECT * FROM \"ScoreB\"").arg(table)};
    }
    saveScript(QStringLiteral("debug1.sql"), copyScript(decision.stationIndex));
    UpdateTimeline::mark("debug files");

    // All tables or none: a failure here leaves the last good board whole.
    m_tables.writeUpdate(record, statements, rebuildList ? &rows : nullptr);
    UpdateTimeline::mark("tables written");

    // The page selection follows only an update whose tables are written.
    UpdateOutcome outcome;
    outcome.panelMode = panelMode;
    outcome.synchEvent = record.boolean(Col::Synch);
    outcome.teamEvent = record.integer(Col::TeamEvent);
    outcome.stations = positiveInteger(record.text(Col::Stations));
    outcome.styleSwitches = decision.styleSwitches;
    if (rebuildList) {
        const int code = rows.isEmpty() ? 0 : rows.constLast().Round;
        outcome.paging
            = ListPaging::page(code, rows.size(), m_state.listPageSize(), m_state.pageFirst(), m_state.pageLast());
        m_tables.tempResult().setPosition(outcome.paging->cursor);
    }
    return outcome;
}

QStringList Ingestion::clearingScript(const QVector<int> &stationIndexes)
{
    QStringList body;
    for (const QString &table : stationTables(stationIndexes))
        body.append(deleteLine(table));
    return scriptLines(body);
}

QStringList Ingestion::copyScript(int stationIndex)
{
    QStringList body;
    if (const QString table = stationTable(stationIndex); !table.isEmpty()) {
        body = QStringList{deleteLine(table), QStringLiteral("EXECUTE IMMEDIATE 'INSERT INTO \"%1\"").arg(table),
                           QStringLiteral("SELECT * FROM \"ScoreB\"';")};
    }
    return scriptLines(body);
}

// Each field converts with the regional settings first; a field that fails is tried again with every "."
// replaced by the regional decimal separator, as recorders write "3.4" whatever their machine's settings.
BoardRecord Ingestion::boardRecord(const QStringList &columns) const
{
    BoardRecord record;
    for (int k = 0; k < Col::Count; ++k) {
        const auto column = Col::Column(k);
        const QString &text = columns.at(k);
        try {
            record.setValue(column, ColumnConversion::columnFromText(column, text, m_state.regional()));
        } catch (const LumenError &first) {
            QString regionalText = text;
            regionalText.replace(u'.', m_state.regional().decimalPoint());
            try {
                record.setValue(column, ColumnConversion::columnFromText(column, regionalText, m_state.regional()));
            } catch (const LumenError &) {
                //% "Update refused, field %1: %2"
                throw LumenError(qtTrId("IDS_3161").arg(UpdateLine::FirstColumnField + k).arg(first.text()));
            }
        }
    }
    return record;
}

void Ingestion::saveScript(const QString &fileName, const QStringList &lines)
{
    const QString path = m_state.dataFolder() + fileName;
    QByteArray text;
    for (const QString &line : lines)
        text += line.toUtf8() + '\n';
    // A debugging aid rewritten by every update: one write, no sync, and written over rather than
    // truncated first, as ext4 flushes a file emptied and rewritten when it is closed (milliseconds).
    QFile file(path);
    const bool saved = file.open(QIODevice::ReadWrite) && file.write(text) == text.size() && file.flush()
        && file.resize(text.size());
    if (saved) {
        m_scriptsFailing = false;
        return;
    }
    // Every update rewrites them: one report until they can be saved again, not one per update.
    if (!m_scriptsFailing && m_report) {
        //% "Cannot write the script file %1: %2. Updates go on without the script files."
        m_report(qtTrId("IDS_4002").arg(path, file.errorString()));
    }
    m_scriptsFailing = true;
}
