#pragma once

#include <QMenu>

class Board;
class Boards;

// The toolbar's "Boards" drop-down: every board window by its caption, the open ones ticked, so the operator
// can open any of them, also one closed by mistake.
class BoardsMenu : public QMenu
{
    Q_OBJECT

public:
    explicit BoardsMenu(Boards &boards, QWidget *parent = nullptr);

    void retranslate();

signals:
    void boardChosen(Board &board);

private:
    void refresh();

    QList<std::pair<QAction *, Board *>> m_entries;
};
