#include "Boards.h"

#include "Blank.h"
#include "CDClock.h"
#include "Circuit2.h"
#include "Circuit3.h"
#include "Dual.h"
#include "Individual.h"
#include "JudgeList.h"
#include "Medals.h"
#include "MsgBoard.h"
#include "Ranking.h"
#include "StartList.h"
#include "Synch.h"
#include "TeamPoints.h"
#include "base/SharedState.h"

#include <array>

namespace {

constexpr std::array closeOrder{BoardId::Individual, BoardId::Synchro,   BoardId::Ranking,   BoardId::MsgBoard,
                                BoardId::Blank,      BoardId::CDClock,   BoardId::Circuit2,  BoardId::Circuit3,
                                BoardId::Dual,       BoardId::StartList, BoardId::JudgeList, BoardId::TeamPoints,
                                BoardId::Medals};

constexpr std::array updateOrder{BoardId::Blank,      BoardId::Circuit2, BoardId::Circuit3,  BoardId::CDClock,
                                 BoardId::Individual, BoardId::Synchro,  BoardId::MsgBoard,  BoardId::StartList,
                                 BoardId::Ranking,    BoardId::Dual,     BoardId::JudgeList, BoardId::TeamPoints,
                                 BoardId::Medals};

} // namespace

Boards::Boards(const BoardEnvironment &environment, QObject *parent)
    : QObject(parent)
    , m_state(environment.state)
{
    // Created in the program's start-up order.
    m_all = {new TfrmCDClock(environment, this),    new Tfrmindividual(environment, this),
             new TfrmSynchro(environment, this),    new TfrmBlank(environment, this),
             new TfrmMsgBoard(environment, this),   new TfrmDual(environment, this),
             new TfrmCircuit3(environment, this),   new TfrmCircuit2(environment, this),
             new TfrmRanking(environment, this),    new TfrmStartList(environment, this),
             new TfrmTeamPoints(environment, this), new TfrmJudgeList(environment, this),
             new TfrmMedals(environment, this)};
    for (Board *board : m_all) {
        connect(board, &Board::aboutToSend, this, &Boards::aboutToSend);
        connect(board, &Board::previewChanged, this, [this, board] { checkRowsLeftOut(*board); });
    }
}

void Boards::checkRowsLeftOut(const Board &board)
{
    if (board.rowsLeftOut() == 0 || m_rowsLeftOutReported.contains(board.id()))
        return;
    m_rowsLeftOutReported.append(board.id());
    //% "%1: a page of %2 rows, and the sign shows the first %3 (its text files call string files A to J): "
    //% "rows %4 to %2 are written to the sign but not shown. The board window marks them."
    emit rowsLeftOut(qtTrId("IDS_4000")
                         .arg(board.caption())
                         .arg(board.preview().size())
                         .arg(Board::signRows())
                         .arg(Board::signRows() + 1));
}

Boards::~Boards() = default;

Board *Boards::board(BoardId id) const
{
    for (Board *board : m_all) {
        if (board->id() == id)
            return board;
    }
    return nullptr;
}

Board *Boards::boardForMode(Panel mode) const
{
    switch (mode) {
    case Panel::Dive:
        switch (m_state.boardStyle()) {
        case BoardStyle::OneEvent:
            return board(m_state.SynchEvent ? BoardId::Synchro : BoardId::Individual);
        case BoardStyle::CircuitEvent:
            if (m_state.StationCount == 2)
                return board(BoardId::Circuit2);
            if (m_state.StationCount == 3)
                return board(BoardId::Circuit3);
            return nullptr;
        case BoardStyle::DualEvents:
        case BoardStyle::DualEventsFromUpdate:
            return board(BoardId::Dual);
        default:
            return nullptr;
        }
    case Panel::ResultList:
        return board(BoardId::Ranking);
    case Panel::Message:
        return board(BoardId::MsgBoard);
    case Panel::Blank:
        return board(BoardId::Blank);
    case Panel::CountdownClock:
        return board(BoardId::CDClock);
    case Panel::StartList:
        return board(BoardId::StartList);
    case Panel::JudgeList:
        return board(BoardId::JudgeList);
    case Panel::TeamPoints:
        return board(BoardId::TeamPoints);
    case Panel::Medals:
        return board(BoardId::Medals);
    default:
        return nullptr;
    }
}

void Boards::SetPanel(Panel mode)
{
    Board *chosen = boardForMode(mode);
    if (chosen)
        chosen->show();
    for (BoardId id : closeOrder) {
        Board *other = board(id);
        if (other != chosen && other->isOpen())
            other->close();
    }
}

void Boards::DoVisible()
{
    for (BoardId id : updateOrder) {
        Board *open = board(id);
        if (open->isOpen())
            open->UpdateBoard();
    }
}

template <typename T> T &Boards::typed(BoardId id) const
{
    return *static_cast<T *>(board(id));
}

Tfrmindividual &Boards::individual() const
{
    return typed<Tfrmindividual>(BoardId::Individual);
}

TfrmSynchro &Boards::synchro() const
{
    return typed<TfrmSynchro>(BoardId::Synchro);
}

TfrmDual &Boards::dual() const
{
    return typed<TfrmDual>(BoardId::Dual);
}

TfrmCircuit2 &Boards::circuit2() const
{
    return typed<TfrmCircuit2>(BoardId::Circuit2);
}

TfrmCircuit3 &Boards::circuit3() const
{
    return typed<TfrmCircuit3>(BoardId::Circuit3);
}

TfrmRanking &Boards::ranking() const
{
    return typed<TfrmRanking>(BoardId::Ranking);
}

TfrmStartList &Boards::startList() const
{
    return typed<TfrmStartList>(BoardId::StartList);
}

TfrmJudgeList &Boards::judgeList() const
{
    return typed<TfrmJudgeList>(BoardId::JudgeList);
}

TfrmTeamPoints &Boards::teamPoints() const
{
    return typed<TfrmTeamPoints>(BoardId::TeamPoints);
}

TfrmMedals &Boards::medals() const
{
    return typed<TfrmMedals>(BoardId::Medals);
}

TfrmMsgBoard &Boards::msgBoard() const
{
    return typed<TfrmMsgBoard>(BoardId::MsgBoard);
}

TfrmBlank &Boards::blank() const
{
    return typed<TfrmBlank>(BoardId::Blank);
}

TfrmCDClock &Boards::cdClock() const
{
    return typed<TfrmCDClock>(BoardId::CDClock);
}
