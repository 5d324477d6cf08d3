#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

// Puts a top-level window's frame where it is asked and reads where the frame stands, the same under any
// window manager. Qt places a window by its frame only while it knows the frame; a window that was hidden
// has been handed back by the window manager, and Qt then takes the frame's position for the client area's,
// a title bar too high. So the frame seen while the window was managed is kept and used instead.
class WindowFrame
{
public:
    explicit WindowFrame(QWidget &window);

    // The frame's top-left at `topLeft` and the client area `size`, brought inside the screens' available area.
    void place(QPoint topLeft, QSize size);
    // Once the window manager has framed the window: learns the frame and, when the client area stands where
    // the frame was asked to (Qt's mistake), moves the frame there, once for each place(). Returns false when
    // it moved the window.
    bool settle();
    // The frame as it stands; the client area alone before the window manager has framed the window.
    QRect frame() const;
    // Where the last place() asked the frame to be.
    QPoint asked() const { return m_asked; }

private:
    QMargins margins() const;
    // The frame it has, or will most likely have.
    QMargins likely() const;

    QWidget &m_window;
    std::optional<QMargins> m_known;
    QPoint m_asked;
    bool m_corrected = false;
};
