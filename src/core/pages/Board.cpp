#include "Board.h"

#include "base/SharedState.h"
#include "display/Packet.h"
#include "display/PageWriter.h"

Board::Board(BoardId id, const BoardEnvironment &environment, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_environment(environment)
{
}

void Board::show()
{
    m_top = state().BoardTop;
    m_left = state().BoardLeft;
    if (!m_open) {
        m_open = true;
        FormShow();
        emit opened();
    }
    emit shown();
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

void Board::FormShow()
{
    emit aboutToSend();
    setPreview({});
    m_environment.writer.SelectTextFile(textFileLabel(), alwaysSelect());
}

void Board::UpdateBoard()
{
    const std::optional<Page> page = composePage();
    if (!page)
        return;
    emit aboutToSend();
    m_environment.writer.WriteStringFiles(page->comment, page->rows);
    const int width = previewWidth();
    if (width <= 0) {
        setPreview(page->rows);
        return;
    }
    QStringList rows;
    rows.reserve(page->rows.size());
    for (const QString &row : page->rows)
        rows.append(row.left(width));
    setPreview(rows);
}

void Board::WMExitSizeMove(int top, int left)
{
    m_top = top;
    m_left = left;
    state().BoardTop = top;
    state().BoardLeft = left;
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
