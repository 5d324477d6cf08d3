// The state file, rewritten after every packet (good or malformed):
//   "selected"      text-file label that runs ("A" at power-on)
//   "shownKind"     "rows", "picture", or "none" when the selected text file is not in memory
//   "shownRows"     [text of each displayed row]; a clock row reads "HH:MM", the sign's running time
//   "rowColours"    [six hex digits per displayed row, as received]
//   "clock"         the sign's running time "HH:MM" (12-hour "hh:MM" until "E'M")
//   "stringFiles"   {label: text}
//   "textFiles"     {label: {"kind": "rows", "written": bool, "rows": [{"show": label or "clock", "colour"}]}
//                    or {"kind": "picture", "written": true, "call": data after 0x1F}};
//                    "written" is false for the power-on text file A
//   "memory"        [11-character entries of the last "E$"]
//   "pictureMemory" data of the last "E8"
//   "runDay"        data of the last "E2"
//   "runTimes"      {label: data of its "E)"}; "E:" empties it
//   "runTimeDelete" data of the last "E:"
//   "timeOfDay"     "hhmm" as last set by "E ", "" before
//   "format24"      true after "E'M"
//   "picture"       null, or {"name", "height", "width", "rows": [RRGGBB... per row as received]}
//   "packets"       good packets applied; "errors": malformed packets rejected
//   "lastCommands"  [short names of the last good packet's commands, e.g. "GA", "E.SLB", "E 0905"]
//   "lastNotes"     [irregularities tolerated in the last good packet]
//   "lastError"     why the last malformed packet was rejected, "" before
#include "StateWriter.h"

#include "AtomicFile.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QJsonObject mapObject(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QJsonObject textFileObject(const TextFile &file)
{
    QJsonObject object{{QStringLiteral("written"), file.written}};
    if (file.kind == TextFile::Kind::Picture) {
        object.insert(QStringLiteral("kind"), QStringLiteral("picture"));
        object.insert(QStringLiteral("call"), file.pictureCall);
        return object;
    }
    QJsonArray rows;
    for (const RowCall &row : file.rows)
        rows.append(QJsonObject{{QStringLiteral("show"), row.show}, {QStringLiteral("colour"), row.colour}});
    object.insert(QStringLiteral("kind"), QStringLiteral("rows"));
    object.insert(QStringLiteral("rows"), rows);
    return object;
}

QJsonValue pictureValue(const std::optional<Picture> &picture)
{
    if (!picture)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("name"), picture->name},
                       {QStringLiteral("height"), picture->height},
                       {QStringLiteral("width"), picture->width},
                       {QStringLiteral("rows"), QJsonArray::fromStringList(picture->rows)}};
}

QString shownKind(const TextFile *file)
{
    if (!file)
        return QStringLiteral("none");
    return file->kind == TextFile::Kind::Picture ? QStringLiteral("picture") : QStringLiteral("rows");
}

} // namespace

QJsonObject StateWriter::toJson(const SignState &state, const QTime &now)
{
    QJsonObject textFiles;
    for (auto it = state.textFiles().constBegin(); it != state.textFiles().constEnd(); ++it)
        textFiles.insert(it.key(), textFileObject(it.value()));
    return {
        {QStringLiteral("selected"), state.selected()},
        {QStringLiteral("shownKind"), shownKind(state.shownTextFile())},
        {QStringLiteral("shownRows"), QJsonArray::fromStringList(state.shownRows(now))},
        {QStringLiteral("rowColours"), QJsonArray::fromStringList(state.rowColours())},
        {QStringLiteral("clock"), state.clock().text(now)},
        {QStringLiteral("stringFiles"), mapObject(state.stringFiles())},
        {QStringLiteral("textFiles"), textFiles},
        {QStringLiteral("memory"), QJsonArray::fromStringList(state.memory())},
        {QStringLiteral("pictureMemory"), state.pictureMemory()},
        {QStringLiteral("runDay"), state.runDay()},
        {QStringLiteral("runTimes"), mapObject(state.runTimes())},
        {QStringLiteral("runTimeDelete"), state.runTimeDelete()},
        {QStringLiteral("timeOfDay"), state.clock().lastSet()},
        {QStringLiteral("format24"), state.clock().format24()},
        {QStringLiteral("picture"), pictureValue(state.picture())},
        {QStringLiteral("packets"), state.packets()},
        {QStringLiteral("errors"), state.errors()},
        {QStringLiteral("lastCommands"), QJsonArray::fromStringList(state.lastCommands())},
        {QStringLiteral("lastNotes"), QJsonArray::fromStringList(state.lastNotes())},
        {QStringLiteral("lastError"), state.lastError()},
    };
}

bool StateWriter::write(const QString &path, const SignState &state, const QTime &now, QString *error)
{
    return AtomicFile::write(path, QJsonDocument(toJson(state, now)).toJson(QJsonDocument::Indented), error);
}
