#include "WindowFrame.h"

#include "ScreenArea.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

WindowFrame::WindowFrame(QWidget &window)
    : m_window(window)
{
}

QMargins WindowFrame::margins() const
{
    // The platform's own answer: the widget's copy is refreshed only by the next move or resize.
    const QWindow *handle = m_window.windowHandle();
    return handle && m_window.isVisible() ? handle->frameMargins() : QMargins();
}

QRect WindowFrame::frame() const
{
    return m_window.geometry().marginsAdded(margins());
}

QMargins WindowFrame::likely() const
{
    if (m_known)
        return *m_known;
    // Not framed yet: the window manager frames it as the program's other windows.
    for (const QWindow *other : QGuiApplication::topLevelWindows()) {
        if (other != m_window.windowHandle() && other->isVisible() && other->type() == Qt::Window)
            return other->frameMargins();
    }
    return {};
}

void WindowFrame::place(QPoint topLeft, QSize size)
{
    const QMargins around = likely();
    m_asked = ScreenArea::inside(QRect(topLeft, size).marginsAdded(around).translated(around.left(), around.top()));
    m_corrected = false;
    if (m_window.isVisible() || !m_known) {
        // Qt knows the frame of a managed window, and the window manager places a new one by its frame.
        m_window.resize(size);
        m_window.move(m_asked);
        return;
    }
    m_window.setGeometry(QRect(m_asked + QPoint(m_known->left(), m_known->top()), size));
}

bool WindowFrame::settle()
{
    if (!m_window.isVisible())
        return true;
    const QMargins around = margins();
    if (around.left() < 0 || around.top() < 0 || around.right() < 0 || around.bottom() < 0)
        return true;
    m_known = around;
    // Standing a frame's width and a title bar's height off is Qt's own mistake; anything else is the window
    // manager's or the operator's doing, and stays.
    const QPoint misplaced = m_asked + QPoint(around.left(), around.top());
    if (m_corrected || misplaced == m_asked || frame().topLeft() != misplaced)
        return true;
    m_corrected = true;
    m_window.move(m_asked);
    return false;
}
