/*
 * Turns three environment variables into a platform list. A named QT_QPA_PLATFORM is used as it
 * is. Otherwise the list is wayland, then xcb, for whichever display is set, with offscreen last.
 */
#include "DisplayChoice.h"

#include <QtGlobal>

DisplayChoice DisplayChoice::fromEnvironment()
{
    return DisplayChoice(qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM"));
}

DisplayChoice::DisplayChoice(const QByteArray &display, const QByteArray &waylandDisplay, const QByteArray &platform)
{
    if (!platform.isEmpty()) {
        m_platforms = platform;
        m_userChosen = true;
        return;
    }
    if (!waylandDisplay.isEmpty())
        m_platforms += "wayland;";
    if (!display.isEmpty())
        m_platforms += "xcb;";
    if (!m_platforms.isEmpty())
        m_platforms += "offscreen";
}

bool DisplayChoice::unreachable(const QString &platformName) const
{
    // When the user named offscreen, it is their choice and not a fallback.
    return !m_userChosen && platformName == QLatin1String("offscreen");
}
