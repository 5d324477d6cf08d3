#pragma once

#include "EventSource.h"

#include <QJsonArray>
#include <optional>

class Board;
class BoardRecord;
class BoardTables;
class Boards;
class UpdateFlow;
struct SharedState;

// The competition as the sign shows it, as data: the board shown, its dives or its list, read from the board
// tables and the state. Building it writes nothing: no table, no cursor, no state. The field names are a
// promise to graphics programs (README, "Competition data feed"): add, never rename.
class CompetitionFeed final : public EventSource
{
    Q_OBJECT

public:
    CompetitionFeed(const SharedState &state, const BoardTables &tables, const Boards &boards,
                    const UpdateFlow &updates, QObject *parent = nullptr);

    QJsonObject event() const override;

    // One record of ScoreB, S1, S2 or S3 as a dive; station: 1 to 3 on a circuit, 0 otherwise.
    static QJsonObject dive(const BoardRecord &record, int station, bool synchro);
    // The judges' awards of the record as numbers, in judge order; none before the dive is scored.
    static QJsonArray awards(const BoardRecord &record);
    // The recorder's award text as a number: "7.5", "7,5" and "7½" are 7.5. Nothing for a blank or no number.
    static std::optional<double> award(const QString &text);
    // The text without control characters, for a graphics program to insert as it is.
    static QString cleanText(const QString &text);

private:
    const Board *shownBoard() const;
    QJsonArray dives(const Board &board) const;
    QJsonValue list(const Board &board) const;

    const SharedState &m_state;
    const BoardTables &m_tables;
    const Boards &m_boards;
    const Board *m_lastShown = nullptr;
};
