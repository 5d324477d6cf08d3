/*
 * Turns scenario JSON into a Scenario. Every key, value and column name is checked, so any problem
 * stops loading with a message naming where it is. loadJson resets all state, reads the recorders
 * first (building the host-to-index map), then the scenario-wide defaults, then each step. Steps
 * look up both of these, so that order is required. Helpers report errors by throwing LoadError,
 * and loadJson alone catches them, keeps the text and leaves an empty Scenario.
 */
#include "ScenarioLoader.h"

#include "BoardColumns.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// Carries the finished message from fail to the catch in loadJson, which stores it for
// errorString.
struct LoadError
{
    QString text;
};

// Prefixes the location when there is one, so where "step 3" and what "unknown key" read "step 3:
// unknown key". An empty where gives the bare message.
[[noreturn]] void fail(const QString &where, const QString &what)
{
    throw LoadError{where.isEmpty() ? what : where + QStringLiteral(": ") + what};
}

// Step keys that pick what the step does; exactly one per step.
const QStringList StepKinds{QStringLiteral("board"),    QStringLiteral("updateFile"), QStringLiteral("clock"),
                            QStringLiteral("slconfig"), QStringLiteral("message"),    QStringLiteral("raw"),
                            QStringLiteral("rawHex"),   QStringLiteral("announce")};
// Keys any step may carry besides its kind. checkKeys accepts their union with StepKinds, and
// readStep then restricts results and flag to the kinds that use them.
const QStringList CommonStepKeys{QStringLiteral("delay"), QStringLiteral("recorder"), QStringLiteral("flag"),
                                 QStringLiteral("results"), QStringLiteral("comment")};

void checkKeys(const QJsonObject &object, const QStringList &allowed, const QString &where)
{
    for (const QString &key : object.keys()) {
        // Keys starting with an underscore are always let through, so a file can carry its own
        // notes beside "comment".
        if (!allowed.contains(key) && !key.startsWith(QLatin1Char('_')))
            fail(where, QStringLiteral("unknown key \"%1\"").arg(key));
    }
}

// A "|" or a line break would move every later field of the update file or message.
QString fieldText(const QString &text, const QString &where)
{
    // Applied to every field text taken from the file and to --host. A host "a|b" would otherwise
    // split into two fields and shift every later one.
    if (text.contains(QLatin1Char('|')) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        fail(where,
             QStringLiteral("\"%1\" holds a \"|\" or a line break (use \"raw\" or \"updateFile\" to send "
                            "such text on purpose)")
                 .arg(text));
    return text;
}

// Converts a column or result value into the text written to the file. true and false become
// "True" and "False", null becomes an empty field, and arrays or objects are refused.
QString valueText(const QJsonValue &value, const QString &where)
{
    switch (value.type()) {
    case QJsonValue::String:
        return fieldText(value.toString(), where);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers print without a decimal point, so 12.0 gives "12". Other numbers keep up
        // to 15 significant digits, so 9.75 stays "9.75".
        if (number == double(qint64(number)))
            return QString::number(qint64(number));
        return QString::number(number, 'g', 15);
    }
    case QJsonValue::Null:
        return {};
    default:
        fail(where, QStringLiteral("expected a text, number, true/false or null"));
    }
}

// A missing key returns the fallback as given, without the separator check. A key that is present
// must be a string and passes through fieldText.
QString stringAt(const QJsonObject &object, const QString &key, const QString &fallback, const QString &where)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        fail(where, QStringLiteral("\"%1\" must be a text").arg(key));
    return fieldText(value.toString(), where);
}

QString lineAndColumn(const QByteArray &json, int offset)
{
    const QByteArray before = json.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - before.lastIndexOf('\n');
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

} // namespace

ScenarioLoader::ScenarioLoader(const QString &hostOverride)
    : m_hostOverride(hostOverride)
{
}

bool ScenarioLoader::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (loadJson(file.readAll()))
        return true;
    // Prefixes loadJson's message with the path, so an error reads "path: step 3: ...".
    m_error = path + QStringLiteral(": ") + m_error;
    return false;
}

bool ScenarioLoader::loadJson(const QByteArray &json)
{
    // Clears everything left by an earlier load, so one loader can be reused and a failed load
    // never mixes with the previous result.
    m_scenario = {};
    m_recorderIndex.clear();
    m_defaults.clear();
    m_error.clear();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    try {
        if (parseError.error != QJsonParseError::NoError)
            fail(lineAndColumn(json, parseError.offset), parseError.errorString());
        if (!document.isObject())
            fail({}, QStringLiteral("the scenario must be a JSON object"));
        const QJsonObject root = document.object();
        checkKeys(root,
                  {QStringLiteral("host"), QStringLiteral("letter"), QStringLiteral("flag"),
                   QStringLiteral("recorders"), QStringLiteral("defaults"), QStringLiteral("steps"),
                   QStringLiteral("comment")},
                  {});
        readRecorders(root);
        // For a single root recorder, readRecorder skips "defaults" because its where is empty.
        // The root's defaults are therefore read here as scenario-wide defaults that apply under
        // every board step.
        m_defaults = readColumns(root.value(QStringLiteral("defaults")), QStringLiteral("defaults"));
        const QJsonValue steps = root.value(QStringLiteral("steps"));
        // A missing "steps" key is allowed and yields a scenario with no steps.
        if (!steps.isUndefined() && !steps.isArray())
            fail({}, QStringLiteral("\"steps\" must be an array"));
        const QJsonArray list = steps.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("step %1").arg(i + 1);
            if (!list.at(i).isObject())
                fail(where, QStringLiteral("a step must be an object"));
            m_scenario.steps.append(readStep(list.at(i).toObject(), where));
        }
    } catch (const LoadError &error) {
        m_error = error.text;
        // A partly read scenario is discarded, so scenario() after a failure is empty.
        m_scenario = {};
        return false;
    }
    return true;
}

void ScenarioLoader::readRecorders(const QJsonObject &root)
{
    const QJsonValue recorders = root.value(QStringLiteral("recorders"));
    // Without a recorders array, the root object itself describes the only recorder, and its host
    // falls back to "recsim".
    if (recorders.isUndefined()) {
        RecorderConfig single = readRecorder(root, {});
        m_recorderIndex.insert(single.host, 0);
        m_scenario.recorders.append(single);
    } else {
        if (!recorders.isArray() || recorders.toArray().isEmpty())
            fail({}, QStringLiteral("\"recorders\" must be a non-empty array"));
        // Beside a recorders array these keys would be ambiguous, so they are refused rather than
        // ignored.
        for (const QString &key : {QStringLiteral("host"), QStringLiteral("letter"), QStringLiteral("flag")}) {
            if (root.contains(key))
                fail({}, QStringLiteral("give \"%1\" inside \"recorders\", not beside it").arg(key));
        }
        const QJsonArray list = recorders.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("recorder %1").arg(i + 1);
            if (!list.at(i).isObject())
                fail(where, QStringLiteral("a recorder must be an object"));
            const QJsonObject object = list.at(i).toObject();
            checkKeys(object,
                      {QStringLiteral("host"), QStringLiteral("letter"), QStringLiteral("flag"),
                       QStringLiteral("defaults"), QStringLiteral("comment")},
                      where);
            if (!object.contains(QStringLiteral("host")))
                fail(where, QStringLiteral("\"host\" is missing"));
            RecorderConfig recorder = readRecorder(object, where);
            // Steps refer to recorders by host, so two recorders with one host name are refused.
            if (m_recorderIndex.contains(recorder.host))
                fail(where, QStringLiteral("host \"%1\" is already used").arg(recorder.host));
            m_recorderIndex.insert(recorder.host, int(m_scenario.recorders.size()));
            m_scenario.recorders.append(recorder);
        }
    }
    // Applied after indexing, so m_recorderIndex keeps the file's name and steps that name the
    // first recorder still resolve to index 0. Recorders is never empty at this point, so index 0
    // exists, and the new name still gets the separator check.
    if (!m_hostOverride.isEmpty())
        m_scenario.recorders[0].host = fieldText(m_hostOverride, QStringLiteral("--host"));
}

RecorderConfig ScenarioLoader::readRecorder(const QJsonObject &object, const QString &where) const
{
    RecorderConfig recorder;
    // letter and flag fall back to RecorderConfig's own defaults, "a" and "0". Only an empty host
    // is refused, not an empty letter.
    recorder.host = stringAt(object, QStringLiteral("host"), QStringLiteral("recsim"), where);
    recorder.letter = stringAt(object, QStringLiteral("letter"), recorder.letter, where);
    recorder.flag = stringAt(object, QStringLiteral("flag"), recorder.flag, where);
    if (recorder.host.isEmpty())
        fail(where, QStringLiteral("the host name is empty"));
    if (object.contains(QStringLiteral("defaults")) && !where.isEmpty())
        recorder.defaults = readColumns(object.value(QStringLiteral("defaults")), where + QStringLiteral(" defaults"));
    return recorder;
}

// A missing value gives an empty map. Every key must be one of the board column names, and every
// value is converted by valueText with the column named in any error.
QMap<QString, QString> ScenarioLoader::readColumns(const QJsonValue &value, const QString &where) const
{
    QMap<QString, QString> columns;
    if (value.isUndefined())
        return columns;
    if (!value.isObject())
        fail(where, QStringLiteral("expected an object of board columns"));
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!BoardColumns::names().contains(it.key()))
            fail(where, QStringLiteral("unknown column \"%1\"").arg(it.key()));
        columns.insert(it.key(), valueText(it.value(), where + QStringLiteral(" \"%1\"").arg(it.key())));
    }
    return columns;
}

ScenarioStep ScenarioLoader::readStep(const QJsonObject &object, const QString &where) const
{
    // All keys are checked before the kind is chosen. A step with both "board" and "clock", or
    // with only "delay", then fails the exactly-one test below.
    checkKeys(object, StepKinds + CommonStepKeys, where);
    QStringList kinds;
    for (const QString &kind : StepKinds) {
        if (object.contains(kind))
            kinds.append(kind);
    }
    if (kinds.size() != 1)
        fail(where, QStringLiteral("give exactly one of %1").arg(StepKinds.join(QStringLiteral(", "))));
    const QString kind = kinds.first();
    // From here on, error locations name the kind, as in "step 2 ("clock")".
    const QString here = where + QStringLiteral(" (\"%1\")").arg(kind);
    // results and flag are refused on kinds that would never use them, instead of being silently
    // dropped.
    if (object.contains(QStringLiteral("results")) && kind != QStringLiteral("board"))
        fail(here, QStringLiteral("\"results\" belongs to a board step"));
    if (object.contains(QStringLiteral("flag")) && kind != QStringLiteral("board")
        && kind != QStringLiteral("updateFile"))
        fail(here, QStringLiteral("\"flag\" belongs to a board or update-file step"));

    ScenarioStep step;
    const QJsonValue delay = object.value(QStringLiteral("delay"));
    if (!delay.isUndefined() && (!delay.isDouble() || delay.toDouble() < 0))
        fail(here, QStringLiteral("\"delay\" must be a number of seconds, 0 or more"));
    // A missing delay gives 0, so the step follows the previous one at once.
    step.delay = delay.toDouble(0);
    // Without "recorder" the step belongs to recorder 0. Names are looked up as written in the
    // file, before any --host rename.
    const QString recorderName = stringAt(object, QStringLiteral("recorder"), {}, here);
    if (!recorderName.isEmpty()) {
        if (!m_recorderIndex.contains(recorderName))
            fail(here, QStringLiteral("no recorder \"%1\"").arg(recorderName));
        step.recorder = m_recorderIndex.value(recorderName);
    }
    const RecorderConfig &recorder = m_scenario.recorders.at(step.recorder);
    // Every step gets a flag, falling back to its recorder's flag; only board and update-file
    // steps may set their own.
    step.flag = stringAt(object, QStringLiteral("flag"), recorder.flag, here);
    const QJsonValue value = object.value(kind);

    if (kind == QStringLiteral("board")) {
        readBoard(object, step, here);
    } else if (kind == QStringLiteral("updateFile")) {
        if (!value.isString())
            fail(here, QStringLiteral("expected the file's text"));
        step.kind = ScenarioStep::Kind::UpdateFile;
        const QByteArray text = value.toString().toUtf8();
        // Non-empty text gets the same UTF-8 byte-order mark that UpdateFileBuilder writes, while
        // empty text stays empty. No line end is added, so the text is served exactly as given
        // after the mark.
        step.bytes = text.isEmpty() ? text : QByteArray("\xEF\xBB\xBF") + text;
    } else if (kind == QStringLiteral("clock")) {
        readClock(value, step, here);
    } else {
        step.kind = ScenarioStep::Kind::Send;
        if (kind == QStringLiteral("slconfig")) {
            step.bytes = readConfig(value, here);
        } else if (kind == QStringLiteral("announce")) {
            // Only the literal true is accepted. The datagram announces the step's recorder under
            // its current host, so a --host rename is included.
            if (value != QJsonValue(true))
                fail(here, QStringLiteral("write \"announce\": true"));
            step.bytes = QStringLiteral("SPLASHLEDGER|%1|^").arg(recorder.host).toUtf8();
        } else if (!value.isString()) {
            fail(here, QStringLiteral("expected a text"));
        } else if (kind == QStringLiteral("message")) {
            // Appends the closing "|^" to the given text. Neither message nor raw text goes
            // through fieldText, so both may hold "|" on purpose.
            step.bytes = value.toString().toUtf8() + "|^";
        } else if (kind == QStringLiteral("raw")) {
            step.bytes = value.toString().toUtf8();
        } else {
            // Spaces are dropped before the check, so "01 02" gives two bytes. An empty string
            // matches and sends an empty datagram.
            const QString hex = value.toString().remove(QLatin1Char(' '));
            static const QRegularExpression hexDigits(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
            if (!hexDigits.match(hex).hasMatch())
                fail(here, QStringLiteral("expected pairs of hexadecimal digits"));
            step.bytes = QByteArray::fromHex(hex.toLatin1());
        }
    }
    return step;
}

void ScenarioLoader::readBoard(const QJsonObject &object, ScenarioStep &step, const QString &where) const
{
    step.kind = ScenarioStep::Kind::Board;
    // Columns merge in three layers, later ones winning: scenario defaults, then the recorder's
    // defaults, then the step's own board object. SBMode 1 in the defaults and 2 in the step
    // therefore gives 2.
    step.columns = m_defaults;
    const QMap<QString, QString> &recorderDefaults = m_scenario.recorders.at(step.recorder).defaults;
    for (auto it = recorderDefaults.begin(); it != recorderDefaults.end(); ++it)
        step.columns.insert(it.key(), it.value());
    const QMap<QString, QString> own = readColumns(object.value(QStringLiteral("board")), where);
    for (auto it = own.begin(); it != own.end(); ++it)
        step.columns.insert(it.key(), it.value());

    const QJsonValue results = object.value(QStringLiteral("results"));
    if (results.isUndefined())
        return;
    if (!results.isArray())
        fail(where, QStringLiteral("\"results\" must be an array of rows"));
    const QJsonArray rows = results.toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString row = where + QStringLiteral(" result row %1").arg(i + 1);
        // toArray on a non-array gives an empty array, so the isArray test is what names a
        // non-array row. Every row needs exactly six fields, each converted by valueText.
        const QJsonArray fields = rows.at(i).toArray();
        if (!rows.at(i).isArray() || fields.size() != 6)
            fail(row, QStringLiteral("expected [place, score, round code, name, start order, team code]"));
        QStringList texts;
        for (const QJsonValue &field : fields)
            texts.append(valueText(field, row));
        step.results.append(texts);
    }
}

// Exactly one of "in" and "at" must be given, and a missing caption is sent as an empty field.
void ScenarioLoader::readClock(const QJsonValue &value, ScenarioStep &step, const QString &where) const
{
    step.kind = ScenarioStep::Kind::Clock;
    if (!value.isObject())
        fail(where, QStringLiteral("expected {\"in\": seconds} or {\"at\": \"hh:mm:ss\"}, with a \"caption\""));
    const QJsonObject clock = value.toObject();
    checkKeys(clock, {QStringLiteral("in"), QStringLiteral("at"), QStringLiteral("caption")}, where);
    step.caption = stringAt(clock, QStringLiteral("caption"), {}, where);
    const QJsonValue in = clock.value(QStringLiteral("in"));
    const QJsonValue at = clock.value(QStringLiteral("at"));
    if (in.isUndefined() == at.isUndefined())
        fail(where, QStringLiteral("give either \"in\" or \"at\""));
    if (!in.isUndefined()) {
        // "in" must lie in [0, 86400) and is rounded to whole seconds, so 90.6 becomes 91.
        if (!in.isDouble() || in.toDouble() < 0 || in.toDouble() >= 86400)
            fail(where, QStringLiteral("\"in\" must be a number of seconds below a day"));
        step.clockIn = qRound(in.toDouble());
        return;
    }
    const QString text = at.toString();
    // Tries hours with seconds first, then without, so "9:05" and "09:05:00" both give 09:05:00.
    // An "at" that is not a string reads as empty text and fails.
    step.clockAt = QTime::fromString(text, QStringLiteral("H:mm:ss"));
    if (!step.clockAt.isValid())
        step.clockAt = QTime::fromString(text, QStringLiteral("H:mm"));
    if (!step.clockAt.isValid())
        fail(where, QStringLiteral("\"at\" must be a time of day \"hh:mm:ss\" or \"hh:mm\""));
}

// Builds the SLCONFIG datagram at load time. name and follow default to empty, while style is
// required and may be a number or text; {"follow": "rec1", "style": 2} gives "SLCONFIG||rec1|2|^".
QByteArray ScenarioLoader::readConfig(const QJsonValue &value, const QString &where) const
{
    if (!value.isObject())
        fail(where, QStringLiteral("expected {\"follow\": host, \"style\": number}"));
    const QJsonObject config = value.toObject();
    checkKeys(config, {QStringLiteral("follow"), QStringLiteral("style"), QStringLiteral("name")}, where);
    if (!config.contains(QStringLiteral("style")))
        fail(where, QStringLiteral("\"style\" is missing"));
    const QString name = stringAt(config, QStringLiteral("name"), {}, where);
    const QString follow = stringAt(config, QStringLiteral("follow"), {}, where);
    const QString style = valueText(config.value(QStringLiteral("style")), where);
    return QStringLiteral("SLCONFIG|%1|%2|%3|^").arg(name, follow, style).toUtf8();
}
