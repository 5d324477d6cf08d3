/*
 * Gathers what the sign shows now, together with the display's size in rows and characters, into
 * one compact JSON object. The picture's dots go out only when the shown text file is a picture
 * and the sign holds its picture data; in every other case "picture" is null.
 */
#include "BoardJson.h"

#include "base/SharedState.h"
#include "sign/SignState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace BoardJson {

QByteArray build(const SignState &sign, const SharedState &settings, const QTime &now)
{
    const TextFile *file = sign.shownTextFile();
    // A null file means the selected text file is not in memory, and "kind" then reads "none".
    const bool picture = file && file->kind == TextFile::Kind::Picture;
    QJsonValue pictureValue = QJsonValue::Null;
    // A picture file whose picture data is absent still reports "kind" as "picture", with a null
    // "picture".
    if (picture && sign.picture())
        pictureValue = QJsonObject{{QStringLiteral("width"), sign.picture()->width},
                                   {QStringLiteral("rows"), QJsonArray::fromStringList(sign.picture()->rows)}};
    const QJsonObject board{
        {QStringLiteral("rows"), QJsonArray::fromStringList(sign.shownRows(now))},
        {QStringLiteral("colours"), QJsonArray::fromStringList(sign.rowColours())},
        {QStringLiteral("textFile"), sign.selected()},
        {QStringLiteral("kind"),
         !file         ? QStringLiteral("none")
             : picture ? QStringLiteral("picture")
                       : QStringLiteral("rows")},
        {QStringLiteral("clock"), sign.clock().text(now)},
        {QStringLiteral("displayRows"), settings.displayRows()},
        {QStringLiteral("displayCharacters"), settings.displayCharacters()},
        {QStringLiteral("picture"), pictureValue},
        {QStringLiteral("packets"), sign.packets()},
    };
    // Compact output has no indentation or line breaks.
    return QJsonDocument(board).toJson(QJsonDocument::Compact);
}

} // namespace BoardJson
