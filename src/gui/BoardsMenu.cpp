/*
 * Makes one checkable action per board, sorted by id. The captions come from retranslate and the
 * ticks from refresh, which runs each time the menu is about to open.
 */
#include "BoardsMenu.h"

#include "pages/Boards.h"

#include <algorithm>

BoardsMenu::BoardsMenu(Boards &boards, QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("BoardsMenu"));
    // The dive pages first, then the others, as the page modes run.
    QList<Board *> ordered(boards.all().begin(), boards.all().end());
    std::sort(ordered.begin(), ordered.end(), [](const Board *a, const Board *b) { return a->id() < b->id(); });
    for (Board *board : ordered) {
        // Empty text for now: retranslate, called at the end of the constructor, fills in every
        // caption.
        QAction *action = addAction(QString());
        action->setObjectName(board->objectName());
        action->setCheckable(true);
        // An entry only reports its board. The tick Qt flips on a click is set again from the
        // board's state at the next refresh.
        connect(action, &QAction::triggered, this, [this, board] { emit boardChosen(*board); });
        m_entries.append({action, board});
    }
    connect(this, &QMenu::aboutToShow, this, &BoardsMenu::refresh);
    retranslate();
}

void BoardsMenu::retranslate()
{
    for (const auto &[action, board] : m_entries)
        action->setText(board->caption());
}

void BoardsMenu::refresh()
{
    for (const auto &[action, board] : m_entries)
        action->setChecked(board->isOpen());
}
