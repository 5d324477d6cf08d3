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

namespace {

template <typename Page> Board *make(const BoardEnvironment &environment, QObject *parent)
{
    return new Page(environment, parent);
}

// A kind of page: the panel mode that shows it (the dive pages share one and the style tells them apart), its
// factory, and its place in the two orders the program keeps besides the start-up order of the table: the
// closing of the others when a page is chosen, and the recomposing of the open ones.
struct BoardKind
{
    BoardId id;
    Panel mode;
    Board *(*create)(const BoardEnvironment &, QObject *);
    int closeRank;
    int updateRank;
};

// In the program's start-up order.
// clang-format off
constexpr BoardKind kinds[] = {
    // id                 mode                   factory                close update
    {BoardId::CDClock,    Panel::CountdownClock, make<TfrmCDClock>,      5,  3},
    {BoardId::Individual, Panel::Dive,           make<Tfrmindividual>,   0,  4},
    {BoardId::Synchro,    Panel::Dive,           make<TfrmSynchro>,      1,  5},
    {BoardId::Blank,      Panel::Blank,          make<TfrmBlank>,        4,  0},
    {BoardId::MsgBoard,   Panel::Message,        make<TfrmMsgBoard>,     3,  6},
    {BoardId::Dual,       Panel::Dive,           make<TfrmDual>,         8,  9},
    {BoardId::Circuit3,   Panel::Dive,           make<TfrmCircuit3>,     7,  2},
    {BoardId::Circuit2,   Panel::Dive,           make<TfrmCircuit2>,     6,  1},
    {BoardId::Ranking,    Panel::ResultList,     make<TfrmRanking>,      2,  8},
    {BoardId::StartList,  Panel::StartList,      make<TfrmStartList>,    9,  7},
    {BoardId::TeamPoints, Panel::TeamPoints,     make<TfrmTeamPoints>,  11, 11},
    {BoardId::JudgeList,  Panel::JudgeList,      make<TfrmJudgeList>,   10, 10},
    {BoardId::Medals,     Panel::Medals,         make<TfrmMedals>,      12, 12},
};
// clang-format on

constexpr qsizetype kindCount = sizeof(kinds) / sizeof(kinds[0]);

// Each order places every kind exactly once.
constexpr bool isOrder(int BoardKind::*rank)
{
    for (int place = 0; place < kindCount; ++place) {
        int holders = 0;
        for (const BoardKind &kind : kinds)
            holders += kind.*rank == place ? 1 : 0;
        if (holders != 1)
            return false;
    }
    return true;
}
static_assert(isOrder(&BoardKind::closeRank) && isOrder(&BoardKind::updateRank));

// The boards, created in the table's order, in the order of rank.
QVector<Board *> inOrder(const QVector<Board *> &created, int BoardKind::*rank)
{
    QVector<Board *> ordered(kindCount);
    for (qsizetype i = 0; i < kindCount; ++i)
        ordered[kinds[i].*rank] = created.at(i);
    return ordered;
}

} // namespace

Boards::Boards(const BoardEnvironment &environment, QObject *parent)
    : QObject(parent)
    , m_state(environment.state)
{
    for (const BoardKind &kind : kinds)
        m_all.append(kind.create(environment, this));
    m_closeOrder = inOrder(m_all, &BoardKind::closeRank);
    m_updateOrder = inOrder(m_all, &BoardKind::updateRank);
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
    default:
        for (const BoardKind &kind : kinds) {
            if (kind.mode == mode)
                return board(kind.id);
        }
        return nullptr;
    }
}

void Boards::SetPanel(Panel mode)
{
    Board *chosen = boardForMode(mode);
    if (chosen)
        chosen->show();
    for (Board *other : std::as_const(m_closeOrder)) {
        if (other != chosen && other->isOpen())
            other->close();
    }
}

void Boards::DoVisible()
{
    for (Board *open : std::as_const(m_updateOrder)) {
        if (open->isOpen())
            open->UpdateBoard();
    }
}
