#include "BoardPreview.h"

#include "base/SharedState.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

namespace {

// Forty-pixel rows 42 pixels apart: the letters do not touch, and ten rows fill the design's preview.
constexpr qreal RowPitch = 42.0 / 40.0;
constexpr int SmallestType = 6;
constexpr int LargestType = 400;
constexpr int DesignType = 40;
// Beyond what a sign of this kind has, the preview makes room for this many and widens for longer rows.
constexpr int MaximumCharacters = 99;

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
    font.setPixelSize(DesignType);
    return font;
}

} // namespace

BoardPreview::BoardPreview(const SharedState &state, QWidget *parent)
    : QTextEdit(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("Memo1"));
    setReadOnly(true);
    setFont(previewFont());
    setLineWrapMode(QTextEdit::NoWrap);
    // The type is fitted to the room: a scroll bar would only take room away.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::yellow);
    setPalette(colours);
    connect(&state, &SharedState::changed, this, [this](SharedState::Key key) {
        if (key == SharedState::Key::DisplayRows || key == SharedState::Key::DisplayCharacters)
            fit();
    });
}

void BoardPreview::showRows(const QStringList &rows, int rowsShown)
{
    m_rows = rows;
    m_rowsShown = rowsShown;
    setPlainText(rows.join(QLatin1Char('\n')));
    fit();
    formatRows();
    markRowsLeftOut();
}

void BoardPreview::markRowsLeftOut()
{
    const QTextBlock first = document()->findBlockByNumber(m_rowsShown);
    if (m_rowsShown < 0 || !first.isValid())
        return;
    // Grey and struck through: written to the sign, never shown there.
    QTextCharFormat leftOut;
    leftOut.setForeground(Qt::gray);
    leftOut.setFontStrikeOut(true);
    QTextCursor cursor(first);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(leftOut);
}

QSize BoardPreview::cells() const
{
    int characters = std::clamp(m_state.displayCharacters(), 1, MaximumCharacters);
    for (const QString &row : m_rows)
        characters = std::max(characters, static_cast<int>(row.size()));
    const int rows
        = std::max({1, std::min(m_state.displayRows(), Settings::MaxDisplayRows), static_cast<int>(m_rows.size())});
    return {characters, rows};
}

void BoardPreview::fit()
{
    const QSize need = cells();
    const qreal margin = 2 * document()->documentMargin();
    const qreal width = viewport()->width() - margin;
    const qreal height = viewport()->height() - margin;
    QFont reference = font();
    reference.setPixelSize(100);
    const qreal advance = QFontMetricsF(reference).horizontalAdvance(QLatin1Char('M')) / 100;
    // A pixel to spare on each row: the last character must not touch the edge.
    const qreal fitted = std::min((width - 1) / (need.width() * advance), height / (need.height() * RowPitch));
    const int pixels = std::clamp(static_cast<int>(std::floor(fitted)), SmallestType, LargestType);
    if (pixels == font().pixelSize())
        return;
    QFont sized = font();
    sized.setPixelSize(pixels);
    setFont(sized);
    formatRows();
}

void BoardPreview::formatRows()
{
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignLeft);
    format.setLineHeight(std::round(font().pixelSize() * RowPitch), QTextBlockFormat::FixedHeight);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.setBlockFormat(format);
    // The caret at the start, nothing selected.
    setTextCursor(QTextCursor(document()));
}

void BoardPreview::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    fit();
}
