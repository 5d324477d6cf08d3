#pragma once

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

// A desktop of its own for tests of how the windows behave under a real window manager: an X server (Xvfb)
// with openbox on it, and the X tools that look at it and act on it as an operator would (xprop, xwininfo,
// xdotool). Windows are named by their X ids.
class XSession
{
public:
    XSession() = default;
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;
    ~XSession();

    // Starts the server and the window manager; empty when both run, otherwise why they cannot.
    QString start(QSize screen = QSize(1280, 1024));
    QSize screen() const { return m_screen; }
    // The environment of a program that opens its windows here.
    QProcessEnvironment environment() const;

    // Runs an X tool on this display and returns what it printed; empty when it failed.
    QByteArray run(const QString &tool, const QStringList &arguments) const;
    // Runs an X tool on this display; whether it succeeded.
    bool succeeds(const QString &tool, const QStringList &arguments) const;
    // The window with the keyboard (_NET_ACTIVE_WINDOW), 0 for none.
    quint32 activeWindow() const;
    QString name(quint32 window) const;
    // The visible windows whose name matches the pattern (a regular expression, as xdotool takes it).
    QList<quint32> visible(const QString &pattern) const;
    // The managed windows, bottom first (_NET_CLIENT_LIST_STACKING).
    QList<quint32> stacking() const;
    // The window's frame on the screen: its client area and the frame's extents as the window manager gives them.
    QRect frame(quint32 window) const;
    // Drags the window by its title bar, as the operator does with the mouse.
    bool drag(quint32 window, QPoint by) const;

private:
    QString m_display;
    QSize m_screen;
    QProcess m_server;
    QProcess m_manager;
};
