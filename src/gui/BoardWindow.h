#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>

class Board;
class Localisation;
class QTextEdit;

// The window of one core board: it mirrors the board (shown, closed, preview rows, caption) and
// reports the operator's moves. Named after the board's class ("TfrmRanking"...).
class BoardWindow : public QWidget
{
    Q_OBJECT

public:
    BoardWindow(Board &board, Localisation &localisation, QWidget *parent = nullptr);

    Board &board() const { return m_board; }

    // How long the window must stand still before a move counts as finished.
    static constexpr int moveSettleMs = 250;

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void place();
    void showPreview();
    void markRowsLeftOut();
    void setCaption();
    void moveFinished();

    Board &m_board;
    QTextEdit *m_memo;
    QTimer m_moveEnd;
    // Where the program last put the window: a move event there is not the operator's.
    QPoint m_placedAt{-1, -1};
};
