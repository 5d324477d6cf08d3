/*
 * Keeps one board's state as the core sees it: whether it is open, the window place it takes from
 * and gives to SharedState, and the preview of its last page. show and showWithoutSending open it
 * and take the stored place. Opening through show selects the text file through the environment's
 * writer. UpdateBoard asks the subclass's composePage for a page and queues its string files.
 */
#include "Board.h"

#include "base/SharedState.h"
#include "output/PageWriter.h"
#include "sign/Packet.h"

#include <algorithm>

Board::Board(BoardId id, const BoardEnvironment &environment, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_environment(environment)
{
}

void Board::show()
{
    // The stored place is taken on every show, open or hidden, so a board that is shown again
    // moves to where the last board was kept.
    takeStoredPlace();
    if (!m_open) {
        m_open = true;
        selectTextFile();
        emit opened();
    }
    emit shown();
}

void Board::showWithoutSending()
{
    // An open board has selected its text file already, so show() sends nothing new.
    if (m_open) {
        show();
        return;
    }
    takeStoredPlace();
    m_open = true;
    const std::optional<Page> page = composePage();
    setPreview(page ? page->rows : QStringList());
    emit opened();
    emit shown();
}

void Board::takeStoredPlace()
{
    m_top = state().boardTop();
    m_left = state().boardLeft();
    const QSize stored(state().boardWidth(), state().boardHeight());
    // A stored width or height of zero or less gives an empty QSize, which stands for the design's
    // size.
    m_size = stored.isEmpty() ? QSize() : stored;
}

void Board::close()
{
    if (!m_open)
        return;
    m_open = false;
    emit closed();
}

int Board::signRows()
{
    return Packet::TextFileRows;
}

void Board::selectTextFile()
{
    emit aboutToSend();
    // The preview is emptied before the selection is queued; the page for the new text file comes
    // with the next UpdateBoard.
    setPreview({});
    m_environment.writer.SelectTextFile(textFileLabel(), alwaysSelect());
}

void Board::UpdateBoard()
{
    const std::optional<Page> page = composePage();
    // No page: nothing is queued and the preview keeps its last rows.
    if (!page)
        return;
    emit aboutToSend();
    m_environment.writer.WriteStringFiles(page->comment, page->rows);
    // The rows whole, as they go to the sign.
    setPreview(page->rows);
}

void Board::keepPlace(int top, int left, QSize size)
{
    m_top = top;
    m_left = left;
    if (!size.isEmpty())
        m_size = size;
    // A default QSize of -1 by -1 is stored as 0 by 0, which takeStoredPlace reads back as empty.
    state().setBoardPlace(top, left, std::max(0, m_size.width()), std::max(0, m_size.height()));
}

void Board::placeAtDefault(SharedState &state)
{
    const Settings defaults;
    state.setBoardPlace(defaults.BoardTop, defaults.BoardLeft, defaults.BoardWidth, defaults.BoardHeight);
}

PageSettings Board::settings() const
{
    return PageSettings::from(state());
}

void Board::setPreview(const QStringList &rows)
{
    m_preview = rows;
    emit previewChanged();
}
