/*
 * Lays out an update file: the SBDATA header fields, then every board column in the fixed column
 * order (empty when unset), then each result row's fields, all joined by "|".
 */
#include "UpdateFileBuilder.h"

#include "BoardColumns.h"

QString UpdateFileBuilder::firstLine(const UpdateContent &content)
{
    QStringList fields{QStringLiteral("SBDATA"), content.letter, content.host, content.flag};
    for (const QString &column : BoardColumns::names())
        fields.append(content.columns.value(column));
    for (const QStringList &row : content.results)
        fields.append(row);
    return fields.join(QLatin1Char('|')) + QStringLiteral("|^");
}

QByteArray UpdateFileBuilder::fileBytes(const UpdateContent &content)
{
    return QByteArray("\xEF\xBB\xBF") + firstLine(content).toUtf8() + "\r\n";
}
