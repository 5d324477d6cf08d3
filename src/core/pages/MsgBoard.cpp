/*
 * A message board whose caption is the translated "Message" and whose page composition yields no
 * page.
 */
#include "MsgBoard.h"

TfrmMsgBoard::TfrmMsgBoard(const BoardEnvironment &environment, QObject *parent)
    : Board(BoardId::MsgBoard, environment, parent)
{
}

QString TfrmMsgBoard::caption() const
{
    //% "Message"
    return qtTrId("board_msgboard");
}

std::optional<Page> TfrmMsgBoard::composePage()
{
    // Composed in a later change.
    return std::nullopt;
}
