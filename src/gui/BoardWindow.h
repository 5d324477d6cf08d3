#pragma once

#include "WindowFrame.h"

#include <QTimer>
#include <QWidget>

class Board;
class BoardPreview;
class Localisation;
struct SharedState;

// The window of one core board: it mirrors the board (shown, closed, preview rows, caption) and reports the
// operator's moves. Named as the board's window ("TfrmRanking"...). It never takes the keyboard from
// anyone when the core opens it: only an operator's request brings it to the front.
class BoardWindow : public QWidget
{
    Q_OBJECT

public:
    // The design's client area.
    static constexpr QSize DesignSize{342, 449};
    // How long the window must stand still before a move counts as finished.
    static constexpr int moveSettleMs = 250;

    BoardWindow(Board &board, const SharedState &state, Localisation &localisation, QWidget *parent = nullptr);

    Board &board() const { return m_board; }
    // The operator asked for this board (the Scoreboard button, the Boards menu): to the front, with the keyboard.
    void bringToFront();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void place();
    void showPreview();
    void setCaption();
    // The window has stood still for a moment: the window manager has finished placing it, or the operator
    // has finished moving or resizing it.
    void settled();

    Board &m_board;
    BoardPreview *m_memo;
    WindowFrame m_frame;
    QTimer m_settle;
    // From place() until the window manager has framed the window.
    bool m_placing = false;
};
