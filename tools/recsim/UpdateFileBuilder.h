#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What one update file says: who sends it, the board columns by name, the result-list rows.
struct UpdateContent
{
    QString letter;
    QString host;
    QString flag;
    QMap<QString, QString> columns; // columns not named are written empty
    QList<QStringList> results; // place, score, round code, name, start order, team code
};

// The update file a recorder serves: one line of "|"-separated fields closed by "|^".
class UpdateFileBuilder
{
public:
    static QString firstLine(const UpdateContent &content);
    // UTF-8 with a byte-order mark, so the reader never has to guess a Windows code page; CR LF ends the line.
    static QByteArray fileBytes(const UpdateContent &content);
};
