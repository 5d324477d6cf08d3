#include "BoardWindow.h"

#include "BoardPreview.h"
#include "base/Localisation.h"
#include "pages/Board.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int margin = 8;

} // namespace

BoardWindow::BoardWindow(Board &board, const SharedState &state, Localisation &localisation, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_board(board)
    , m_memo(new BoardPreview(state, this))
    , m_frame(*this)
{
    setObjectName(board.objectName());
    // Only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A page change must not take the keyboard from the recorder's program, nor from anyone else.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont windowFont = font();
    windowFont.setPixelSize(12);
    setFont(windowFont);
    resize(DesignSize);
    // The preview fills the window, whatever its size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(m_memo);

    m_settle.setSingleShot(true);
    m_settle.setInterval(moveSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &BoardWindow::settled);

    connect(&board, &Board::shown, this, &BoardWindow::place);
    connect(&board, &Board::closed, this, &QWidget::hide);
    connect(&board, &Board::previewChanged, this, &BoardWindow::showPreview);
    connect(&localisation, &Localisation::languageChanged, this, &BoardWindow::setCaption);
    setCaption();
    showPreview();
}

void BoardWindow::place()
{
    m_placing = true;
    const bool opening = !isVisible();
    m_frame.place(QPoint(m_board.left(), m_board.top()), m_board.size().isEmpty() ? DesignSize : m_board.size());
    show();
    // A window manager may put a window that takes no keyboard on top of everything: while the operator works in
    // another program, the board goes behind it instead.
    if (opening && QGuiApplication::applicationState() != Qt::ApplicationActive)
        lower();
    m_settle.start();
}

void BoardWindow::bringToFront()
{
    show();
    raise();
    activateWindow();
}

void BoardWindow::showPreview()
{
    const int left = m_board.rowsLeftOut();
    m_memo->showRows(m_board.preview(), left == 0 ? -1 : Board::signRows());
    setCaption();
    if (left == 0) {
        m_memo->setToolTip(QString());
        return;
    }
    //% "Rows %1 to %2 are written to the sign but not shown: its text files call string files A to J only."
    m_memo->setToolTip(qtTrId("IDS_4001").arg(Board::signRows() + 1).arg(Board::signRows() + left));
}

void BoardWindow::setCaption()
{
    if (m_board.rowsLeftOut() == 0) {
        setWindowTitle(m_board.caption());
        return;
    }
    // Seen without scrolling down to the rows themselves.
    //% "%1 (not on the sign from row %2)"
    setWindowTitle(qtTrId("IDS_4018").arg(m_board.caption()).arg(Board::signRows() + 1));
}

void BoardWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Linux tells no end of a move: the window standing still for a moment is taken as one.
    if (isVisible())
        m_settle.start();
}

void BoardWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        m_settle.start();
}

void BoardWindow::settled()
{
    if (!isVisible())
        return;
    if (m_placing) {
        // Before the window manager has mapped the window its frame is not known yet.
        if (windowHandle() && !windowHandle()->isExposed()) {
            m_settle.start();
            return;
        }
        m_placing = false;
        if (!m_frame.settle()) {
            m_settle.start();
            return;
        }
    }
    // Where the window stands now is where the operator (or the window manager) left it.
    const QRect frame = m_frame.frame();
    const QSize client = m_board.size().isEmpty() ? DesignSize : m_board.size();
    if (frame.topLeft() == QPoint(m_board.left(), m_board.top()) && size() == client)
        return;
    m_board.keepPlace(frame.top(), frame.left(), size() == client ? QSize() : size());
}

void BoardWindow::closeEvent(QCloseEvent *event)
{
    // Closed by its frame, the board is closed in the core too; the window lives on, hidden.
    m_board.close();
    event->accept();
}
