/*
 * Keeps the sign's board as a ready-drawn image that paintEvent only copies, centred on black.
 * refresh rebuilds that image when the model changes, when the row or character settings change,
 * when the widget is resized, and when the one-second timer finds that the shown rows' text has
 * changed.
 */
#include "SignMirror.h"

#include "base/Clock.h"
#include "base/SharedState.h"
#include "painting/SignPainter.h"
#include "sign/SignModel.h"

#include <QPainter>
#include <QTime>
#include <algorithm>

namespace {

// Beyond what a sign of this kind has, the board is drawn at this size and widens for longer rows.
constexpr int MaximumCharacters = 99;

} // namespace

SignMirror::SignMirror(const SignModel &model, const SharedState &state, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_state(state)
{
    setObjectName(QStringLiteral("SignMirror"));
    // paintEvent fills the whole rectangle with black first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&model, &SignModel::changed, this, &SignMirror::refresh);
    connect(&state, &SharedState::changed, this, [this](SharedState::Key key) {
        if (key == SharedState::Key::DisplayRows || key == SharedState::Key::DisplayCharacters)
            refresh();
    });
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &SignMirror::clockTick);
    m_clock.start();
    refresh();
}

QSize SignMirror::minimumCells() const
{
    // Out-of-range settings are clamped: 0 characters gives 1 cell and 150 gives 99.
    return {std::clamp(m_state.displayCharacters(), 1, MaximumCharacters),
            std::clamp(m_state.displayRows(), 1, Settings::MaxDisplayRows)};
}

QSize SignMirror::sizeHint() const
{
    return SignPainter(m_model.state(), Clock::currentTime(), minimumCells()).dots() * PreferredDot;
}

QSize SignMirror::minimumSizeHint() const
{
    // Two pixels a dot at least, against PreferredDot at the opening size.
    return SignPainter(m_model.state(), Clock::currentTime(), minimumCells()).dots() * 2;
}

QRect SignMirror::boardRect() const
{
    QRect board(QPoint(), m_board.size());
    board.moveCenter(rect().center());
    return board;
}

void SignMirror::refresh()
{
    const QTime now = Clock::currentTime();
    const SignPainter painter(m_model.state(), now, minimumCells());
    // Rows are kept only while text shows, so rows() is empty during a picture.
    m_rows = painter.showsPicture() ? QStringList() : m_model.state().shownRows(now);
    // The dot size follows the current widget size, which is why a resize calls refresh.
    m_dotPixels = painter.dotPixelsToFit(size());
    m_board = painter.paint(m_dotPixels);
    // For screen readers: the rows as text.
    setAccessibleDescription(m_rows.join(QLatin1Char('\n')));
    update();
}

void SignMirror::clockTick()
{
    // Nothing is redrawn while hidden or while the rows' text stays the same.
    if (isVisible() && m_model.state().shownRows(Clock::currentTime()) != m_rows)
        refresh();
}

void SignMirror::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void SignMirror::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(boardRect().topLeft(), m_board);
}
