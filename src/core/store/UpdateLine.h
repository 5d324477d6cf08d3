#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The first line of the update file, split into its fields: "|" between fields, "|^" closing the line.
struct UpdateLine
{
    // Field 0 is not used. The station letter ("a", "b" or another text), the sending recorder's host,
    // and the flag ("0" when the update is meant for every scoreboard).
    QString letter;
    QString host;
    QString flag;
    // Fields 4 to 72: the 69 ScoreB columns in column order.
    QStringList columns;
    // Fields 73 on, six per result-list row: place, score, round code, name, start order, team code.
    // An incomplete last group is left out. They point into the line this holds: a result list of a
    // thousand rows is not cut into six thousand strings.
    QList<QStringView> listFields;

    qsizetype listRowCount() const { return listFields.size() / ListRowFields; }
    QStringView listField(qsizetype row, int field) const { return listFields.at(row * ListRowFields + field); }

    static constexpr int FirstColumnField = 4;
    static constexpr int FirstListField = 73;
    static constexpr int ListRowFields = 6;

    UpdateLine() = default;
    UpdateLine(UpdateLine &&) = default;
    UpdateLine &operator=(UpdateLine &&) = default;
    // The list fields point into the line held here: an update line moves, it is not copied.
    UpdateLine(const UpdateLine &) = delete;
    UpdateLine &operator=(const UpdateLine &) = delete;

    // Control characters inside the fields are removed (OutsideText).
    // Throws LumenError when the line has no "|^" or fewer than 73 fields.
    static UpdateLine parse(const QString &line);

    // The first line of the file. A byte-order mark decides UTF-8 or UTF-16; without one the text is
    // UTF-8 when its bytes are valid UTF-8, otherwise Windows-1252, the code page of the recorders' machines.
    // Throws LumenError when the file cannot be read or is empty.
    static QString readFirstLine(const QString &path);
    // The same from the file's bytes already in hand; path only names the file in the report.
    static QString firstLine(const QString &path, const QByteArray &bytes);
    static QString decode(const QByteArray &bytes);

private:
    QString m_line;
};
