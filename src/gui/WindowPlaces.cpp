/*
 * Restores and records the main window's place through SharedState. The constructor connects a
 * single-shot timer to storeMain() and filters the main window's events. Once showMain() has shown
 * the window, each move, resize or state change restarts the timer, so the place is stored only
 * after the window has stayed still for SettleMs. Closing stores it at once. checkBoards() only
 * checks the boards' shared place and resets it, with a report, when it cannot be reached.
 */
#include "WindowPlaces.h"

#include "ScreenArea.h"
#include "base/ErrorReport.h"
#include "base/SharedState.h"
#include "pages/Board.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

WindowPlaces::WindowPlaces(QWidget &main, SharedState &state, ErrorReport &errors, QObject *parent)
    : QObject(parent)
    , m_main(main)
    , m_state(state)
    , m_errors(errors)
    , m_frame(main)
{
    // Restarted by every event, so dragging the window stores its place once, SettleMs after the
    // last move.
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &WindowPlaces::storeMain);
    main.installEventFilter(this);
}

void WindowPlaces::checkBoards(QSize designSize)
{
    const QSize stored(m_state.boardWidth(), m_state.boardHeight());
    // An empty stored size falls back to the design size, so a record with no size is still
    // checked against a real area.
    const QRect frame(m_state.boardLeft(), m_state.boardTop(), stored.isEmpty() ? designSize.width() : stored.width(),
                      stored.isEmpty() ? designSize.height() : stored.height());
    if (ScreenArea::reachable(frame))
        return;
    const Settings defaults;
    //% "The board windows' stored place (%1, %2) is off every screen: they open at (%3, %4)."
    m_errors.report(
        qtTrId("IDS_4413").arg(frame.left()).arg(frame.top()).arg(defaults.BoardLeft).arg(defaults.BoardTop));
    Board::placeAtDefault(m_state);
}

void WindowPlaces::showMain()
{
    const QRect stored = m_state.mainWindowPlace();
    // A zero or negative stored size means no place has been stored yet, so the window is centred.
    if (stored.width() > 0 && stored.height() > 0) {
        // The window is never smaller than its layout needs: a stored 300x200 with a hint of
        // 400x300 opens at 400x300.
        const QSize size = stored.size().expandedTo(m_main.minimumSizeHint());
        const QRect frame(stored.topLeft(), size);
        if (ScreenArea::reachable(frame)) {
            m_main.resize(size);
            m_main.move(ScreenArea::inside(frame));
        } else {
            //% "The main window's stored place (%1, %2) is off every screen: it opens in the middle of the screen."
            m_errors.report(qtTrId("IDS_4414").arg(stored.left()).arg(stored.top()));
            centreMain();
        }
    } else {
        centreMain();
    }
    if (m_state.mainWindowMaximised())
        m_main.showMaximized();
    else
        m_main.show();
    m_shown = true;
}

void WindowPlaces::centreMain()
{
    if (const QScreen *screen = m_main.screen()) {
        const QRect area = screen->availableGeometry();
        // Shrinks the window to the available area first, so the centred frame can fit on the
        // screen.
        m_main.resize(m_main.size().boundedTo(area.size()));
        QRect placed = m_main.frameGeometry();
        placed.moveCenter(area.center());
        m_main.move(ScreenArea::inside(placed));
    }
}

bool WindowPlaces::eventFilter(QObject *watched, QEvent *event)
{
    // Events before showMain() are its own moves and resizes and are not stored.
    if (watched == &m_main && m_shown) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            m_settle.start();
            break;
        case QEvent::Close:
            // The last place, while the window still stands to be measured.
            storeMain();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlaces::storeMain()
{
    // A hidden or minimised window has no place worth keeping.
    if (!m_main.isVisible() || m_main.isMinimized())
        return;
    if (m_main.isMaximized() || m_main.isFullScreen()) {
        // The place it comes back to stays as it was.
        m_state.setMainWindowPlace(m_state.mainWindowPlace(), true);
        return;
    }
    // Stores the frame's top-left together with the client area's size.
    m_state.setMainWindowPlace(QRect(m_frame.frame().topLeft(), m_main.size()), false);
}
