/*
 * Gives the judge list board its id, BoardId::JudgeList, and its translated caption.
 */
#include "JudgeList.h"

TfrmJudgeList::TfrmJudgeList(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::JudgeList, environment, parent)
{
}

QString TfrmJudgeList::caption() const
{
    //% "Judges:"
    return qtTrId("board_judgelist");
}

std::optional<Page> TfrmJudgeList::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
