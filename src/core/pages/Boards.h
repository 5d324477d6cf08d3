#pragma once

#include "Board.h"
#include "base/Codes.h"

#include <QObject>
#include <QVector>
#include <memory>
#include <vector>

// The thirteen boards, created hidden at start-up and kept until shut-down, and the choice of
// the one to show for the mode of the last update. Each kind of page is registered once, in Boards.cpp.
class Boards : public QObject
{
    Q_OBJECT

public:
    explicit Boards(const BoardEnvironment &environment, QObject *parent = nullptr);
    ~Boards() override;

    // Shows the board of the mode (before closing the others), then closes every other open board.
    void SetPanel(Panel mode);
    // Recomposes every open board.
    void DoVisible();

    // The board SetPanel shows for a mode, or none.
    Board *boardForMode(Panel mode) const;
    Board *board(BoardId id) const;
    // In the order of creation.
    const QVector<Board *> &all() const { return m_all; }

signals:
    // A board is about to queue its text file or its page for the sign.
    void aboutToSend();
    // The first page of a kind with rows the sign does not show, once per kind: the report that says so.
    void rowsLeftOut(const QString &report);

private:
    void checkRowsLeftOut(const Board &board);

    SharedState &m_state;
    QVector<Board *> m_all;
    QVector<Board *> m_closeOrder;
    QVector<Board *> m_updateOrder;
    QVector<BoardId> m_rowsLeftOutReported;
};
