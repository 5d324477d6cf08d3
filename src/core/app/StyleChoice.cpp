/*
 * Keeps the scoreboard style's position and applies it: setIndex clamps and, on a change, runs
 * applyStyle, which stores the style, closes the open dive boards and shows the new style's board
 * only if one was open.
 */
#include "StyleChoice.h"

#include "base/SharedState.h"
#include "pages/Boards.h"

#include <QScopeGuard>
#include <array>

StyleChoice::StyleChoice(SharedState &state, Boards &boards, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_boards(boards)
{
}

void StyleChoice::setIndex(int position)
{
    if (position < 0)
        return;
    // With three items, position 7 selects index 2; an index equal to the current one emits and
    // applies nothing.
    const int index = qMin(position, ItemCount - 1);
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged(index);
    applyStyle();
}

void StyleChoice::switchTo(BoardStyle style)
{
    m_state.setBoardStyle(style);
    // If the clamped index is already current, only the state's style changes and no board is
    // touched.
    setIndex(int(style));
}

void StyleChoice::applyStyle()
{
    setEnabled(false);
    // The guard re-enables on every exit, the early return with no open board included.
    const auto enableAgain = qScopeGuard([this] { setEnabled(true); });
    const BoardStyle style = BoardStyle(m_index);
    m_state.setBoardStyle(style);

    const std::array diveBoards{BoardId::Circuit2, BoardId::Circuit3, BoardId::Individual, BoardId::Synchro,
                                BoardId::Dual};
    bool anyWasOpen = false;
    for (BoardId id : diveBoards) {
        Board *board = m_boards.board(id);
        if (board->isOpen()) {
            board->close();
            anyWasOpen = true;
        }
    }
    // With no dive board on screen the style is only recorded for the next dive.
    if (!anyWasOpen)
        return;
    if (Board *board = boardForStyle(style)) {
        board->show();
        board->UpdateBoard();
    }
}

void StyleChoice::showScoreboard()
{
    if (Board *board = boardForStyle(m_state.boardStyle()))
        board->show();
}

Board *StyleChoice::boardForStyle(BoardStyle style) const
{
    switch (style) {
    case BoardStyle::OneEvent:
        // One event picks the synchro board when the state's synchro flag is set, otherwise the
        // individual one.
        return m_boards.board(m_state.synchEvent() ? BoardId::Synchro : BoardId::Individual);
    case BoardStyle::CircuitEvent:
        return m_boards.board(BoardId::Circuit3);
    case BoardStyle::DualEvents:
        return m_boards.board(BoardId::Dual);
    default:
        return nullptr;
    }
}

void StyleChoice::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}
