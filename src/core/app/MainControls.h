#pragma once

#include "ActionGuard.h"
#include "TestPages.h"
#include "display/Brightness.h"
#include "display/Initialisation.h"

#include <QObject>

class Board;
class TDM;

// The main window's controls without their widgets: each handler does what the control does when
// the operator uses it, so the window and the headless console drive the same operations.
class MainControls : public QObject
{
    Q_OBJECT

public:
    // The bounds of the pacing spin edits; a value outside is brought to the nearest bound.
    static constexpr int IntervalMin = 100, IntervalMax = 500;
    static constexpr int MemoryMin = 5, MemoryMax = 19;
    static constexpr int TextFileMin = 3, TextFileMax = 9;

    explicit MainControls(
        TDM &dm, Initialisation::Clock clock = [] { return QTime::currentTime(); }, QObject *parent = nullptr);

    // Puts the stored settings into the controls; the connection and brightness groups run their
    // handlers when the stored value differs from their design value.
    void FormCreate();

    // The operator's actions that can fail. Each reports its error and returns it (empty when the
    // action completed); none lets an error leave, so a window calls them straight from its handlers.
    QString run(const std::function<void()> &action) const { return m_guard.run(action); }
    // When the error is returned nothing has been queued.
    QString SpTBXInitialiseClick();
    QString setStyle(int index);
    QString DisplayTBItemClick();
    QString setBrightness(int level);
    // One of the TestPages labels, e.g. &TestPages::LblDiveClick.
    QString testPage(void (TestPages::*click)());
    // The language toggle: English <-> French, the Help button's manual with it, every part re-captioned.
    QString SpTBXItemLanguageClick();
    // A board window asks for its page again.
    QString updateBoard(Board &board);

    int portIndex() const { return m_portIndex; }
    // 0 Wifi, 1 Wired; the next packet goes to the new address.
    void setPortIndex(int index);
    void RgPortClick();

    // The font group is disabled: it only shows the stored size, -1 when it is neither "5" nor "7".
    int fontIndex() const;

    QString halfText() const { return m_halfText; }
    // Typing into the half-character edit (or the console's "half"): a first character that cannot stand
    // for a half point ("$", "~", a control character) gives the edit back its previous sign.
    void EdtHalfChange(const QString &text);

    void SeRowsChange(int rows);
    void SeCharsChange(int characters);
    void SeIntervalChange(int ms);
    void SeMemoryChange(int ticks);
    void SeTextFileChange(int ticks);

    // Switching the logo on for the first time since start lays out the sign.
    void CbLogoClick(bool checked);
    void CbUseLEDClick(bool checked);
    void CbLoggingClick(bool checked);
    bool logoTestEnabled() const;

    Brightness &brightness() { return m_brightness; }
    TestPages &testPages() { return m_testPages; }

signals:
    // Something shown by the controls changed: the window refreshes them.
    void changed();

private:
    TDM &m_dm;
    ActionGuard m_guard;
    Initialisation m_initialisation;
    Brightness m_brightness;
    TestPages m_testPages;
    int m_portIndex = 0;
    QString m_halfText;
};
