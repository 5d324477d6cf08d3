#include "Boards.h"

#include "BlankPage.h"
#include "Circuit2Page.h"
#include "Circuit3Page.h"
#include "CountdownClockPage.h"
#include "DualPage.h"
#include "IndividualPage.h"
#include "JudgeListPage.h"
#include "MedalsPage.h"
#include "MessagePage.h"
#include "RankingPage.h"
#include "StartListPage.h"
#include "SynchroPage.h"
#include "TeamPointsPage.h"
#include "base/SharedState.h"

namespace {

template <typename Page> Board *make(const BoardEnvironment &environment, QObject *parent)
{
    return new Page(environment, parent);
}

// A kind of page: the name of its window, the panel mode that shows it (the dive pages share one and the style
// tells them apart), its factory, and its place in the two orders the program keeps besides the start-up order
// of the table: the closing of the others when a page is chosen, and the recomposing of the open ones.
struct BoardKind
{
    BoardId id;
    // The design's name of the page's window: the objectName the board windows and the Boards menu carry.
    const char *windowName;
    Panel mode;
    Board *(*create)(const BoardEnvironment &, QObject *);
    int closeRank;
    int updateRank;
};

// In the program's start-up order.
// clang-format off
constexpr BoardKind kinds[] = {
    // id                  window name       mode                   factory                    close update
    {BoardId::CDClock,     "TfrmCDClock",    Panel::CountdownClock, make<CountdownClockPage>,   5,  3},
    {BoardId::Individual,  "Tfrmindividual", Panel::Dive,           make<IndividualPage>,       0,  4},
    {BoardId::Synchro,     "TfrmSynchro",    Panel::Dive,           make<SynchroPage>,          1,  5},
    {BoardId::Blank,       "TfrmBlank",      Panel::Blank,          make<BlankPage>,            4,  0},
    {BoardId::MsgBoard,    "TfrmMsgBoard",   Panel::Message,        make<MessagePage>,          3,  6},
    {BoardId::Dual,        "TfrmDual",       Panel::Dive,           make<DualPage>,             8,  9},
    {BoardId::Circuit3,    "TfrmCircuit3",   Panel::Dive,           make<Circuit3Page>,         7,  2},
    {BoardId::Circuit2,    "TfrmCircuit2",   Panel::Dive,           make<Circuit2Page>,         6,  1},
    {BoardId::Ranking,     "TfrmRanking",    Panel::ResultList,     make<RankingPage>,          2,  8},
    {BoardId::StartList,   "TfrmStartList",  Panel::StartList,      make<StartListPage>,        9,  7},
    {BoardId::TeamPoints,  "TfrmTeamPoints", Panel::TeamPoints,     make<TeamPointsPage>,      11, 11},
    {BoardId::JudgeList,   "TfrmJudgeList",  Panel::JudgeList,      make<JudgeListPage>,       10, 10},
    {BoardId::Medals,      "TfrmMedals",     Panel::Medals,         make<MedalsPage>,          12, 12},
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
    for (const BoardKind &kind : kinds) {
        Board *board = kind.create(environment, this);
        board->setObjectName(QLatin1String(kind.windowName));
        m_all.append(board);
    }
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
            return board(m_state.synchEvent() ? BoardId::Synchro : BoardId::Individual);
        case BoardStyle::CircuitEvent:
            if (m_state.stationCount() == 2)
                return board(BoardId::Circuit2);
            if (m_state.stationCount() == 3)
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
