#include "BoardWindow.h"

#include "base/Localisation.h"
#include "pages/Board.h"

#include <QCloseEvent>
#include <QFont>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr int clientWidth = 342;
constexpr int clientHeight = 449;
constexpr int margin = 8;
constexpr int memoHeight = 433;
// Forty-pixel Courier rows stand 45 pixels apart, which leaves the tenth row of a page half
// outside the preview: 42 keeps all ten in view without the letters touching.
constexpr int rowPitch = 42;

QFont previewFont()
{
    // Debian has no Courier New; Liberation Mono has the same metrics.
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(40);
    return font;
}

} // namespace

BoardWindow::BoardWindow(Board &board, Localisation &localisation, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_board(board)
    , m_memo(new QTextEdit(this))
{
    setObjectName(QString::fromLatin1(board.metaObject()->className()));
    // Only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont windowFont = font();
    windowFont.setPixelSize(12);
    setFont(windowFont);
    resize(clientWidth, clientHeight);

    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setFont(previewFont());
    m_memo->setLineWrapMode(board.centred() ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = m_memo->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::yellow);
    m_memo->setPalette(colours);
    m_memo->setGeometry(margin, margin, clientWidth - 2 * margin, memoHeight);

    m_moveEnd.setSingleShot(true);
    m_moveEnd.setInterval(moveSettleMs);
    connect(&m_moveEnd, &QTimer::timeout, this, &BoardWindow::moveFinished);

    connect(&board, &Board::shown, this, &BoardWindow::place);
    connect(&board, &Board::closed, this, &QWidget::hide);
    connect(&board, &Board::previewChanged, this, &BoardWindow::showPreview);
    connect(&localisation, &Localisation::languageChanged, this, &BoardWindow::setCaption);
    setCaption();
    showPreview();
}

void BoardWindow::place()
{
    m_placedAt = QPoint(m_board.left(), m_board.top());
    m_moveEnd.stop();
    move(m_placedAt);
    show();
    raise();
}

void BoardWindow::showPreview()
{
    m_memo->setPlainText(m_board.preview().join(QLatin1Char('\n')));
    QTextBlockFormat format;
    format.setAlignment(m_board.centred() ? Qt::AlignHCenter : Qt::AlignLeft);
    format.setLineHeight(rowPitch, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(m_memo->document());
    cursor.select(QTextCursor::Document);
    cursor.setBlockFormat(format);
    markRowsLeftOut();
}

void BoardWindow::markRowsLeftOut()
{
    setCaption();
    const int left = m_board.rowsLeftOut();
    const QTextBlock first = m_memo->document()->findBlockByNumber(Board::signRows());
    if (left == 0 || !first.isValid()) {
        m_memo->setToolTip(QString());
        return;
    }
    // Grey and struck through: written to the sign, never shown there.
    QTextCharFormat leftOut;
    leftOut.setForeground(Qt::gray);
    leftOut.setFontStrikeOut(true);
    QTextCursor cursor(first);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(leftOut);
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
    if (!isVisible() || (pos() == m_placedAt && !m_moveEnd.isActive()))
        return;
    // Linux tells no end of a move: the window standing still for a moment is taken as one.
    m_moveEnd.start();
}

void BoardWindow::moveFinished()
{
    if (isVisible())
        m_board.WMExitSizeMove(y(), x());
}

void BoardWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Anchored left, top and right.
    m_memo->setGeometry(margin, margin, width() - 2 * margin, memoHeight);
}

void BoardWindow::closeEvent(QCloseEvent *event)
{
    // Closed by its frame, the board is closed in the core too; the window lives on, hidden.
    m_board.close();
    event->accept();
}
