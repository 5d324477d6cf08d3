#pragma once

#include <QByteArray>
#include <QString>

// Whether the program can open windows, decided before any application object exists: QApplication
// aborts the program when it cannot open its display.
class DisplayChoice
{
public:
    // From the environment of the process.
    static DisplayChoice fromEnvironment();
    DisplayChoice(const QByteArray &display, const QByteArray &waylandDisplay, const QByteArray &platform);

    // Neither a display nor a platform is named: windows cannot open.
    bool noDisplay() const { return m_platforms.isEmpty(); }
    // The platforms for QT_QPA_PLATFORM, tried in order. Unless the user named one, the list ends with
    // "offscreen", so a display that cannot be reached shows as that platform instead of ending the program.
    const QByteArray &platforms() const { return m_platforms; }
    bool userChosen() const { return m_userChosen; }
    // Whether the platform Qt took is the stand-in of an unreachable display.
    bool unreachable(const QString &platformName) const;

private:
    QByteArray m_platforms;
    bool m_userChosen = false;
};
