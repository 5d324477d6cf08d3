#pragma once

#include "ActionGuard.h"
#include "Brightness.h"
#include "Initialisation.h"
#include "TestPages.h"

#include <QObject>

class Board;
class TDM;

// The main window's controls without their widgets: each handler does what the control does when
// the operator uses it, so the window and the headless console drive the same operations.
class MainControls : public QObject
{
    Q_OBJECT

public:
    // The bounds of the pacing spin edits; a value outside is refused.
    static constexpr int IntervalMin = 100, IntervalMax = 500;
    static constexpr int MemoryMin = 5, MemoryMax = 19;
    static constexpr int TextFileMin = 3, TextFileMax = 9;

    explicit MainControls(TDM &dm, QObject *parent = nullptr);

    // Puts the stored settings into the controls; the connection and brightness groups apply their
    // level when the stored value differs from their design value.
    void applyStoredSettings();

    // The operator's actions that can fail. Each reports its error and returns it (empty when the
    // action completed); none lets an error leave, so a window calls them straight from its handlers.
    QString run(const std::function<void()> &action) const { return m_guard.run(action); }
    // When the error is returned nothing has been queued.
    QString initialiseSign();
    // A style or level outside the group's items is refused, naming the value and the items' range.
    QString setStyle(int index);
    // The toolbar's "Scoreboard" button.
    QString showScoreboard();
    QString setBrightness(int level);
    // One of the "Test Messages" panel's pages.
    QString sendTestPage(TestPage page);
    // The language toggle: English <-> French, the Help button's manual with it, every part re-captioned.
    QString toggleLanguage();
    // A board window asks for its page again.
    QString updateBoard(Board &board);
    // The "Boards" menu: a closed board opens on the page the tables hold now, without sending anything, so a
    // look never changes the sign. An open board only comes forward.
    QString openBoard(Board &board);

    // The connection group's items: "Wifi", "Wired" ("Wi-Fi", "Filaire" in French).
    static QString portCaption(int index);
    int portIndex() const { return m_portIndex; }
    // 0 Wifi, 1 Wired; the next packet goes to the new address.
    void setPortIndex(int index);

    // The font group is disabled: it only shows the stored size, -1 when it is neither "5" nor "7".
    int fontIndex() const;

    QString halfText() const { return m_halfText; }
    // The first character of the text becomes the half sign; "$", "~" and control characters are refused
    // (the recorder's messages use the first two as field marks). Returns why it was refused, empty when it
    // was taken.
    QString setHalf(const QString &text);
    // Typing into the half-character edit: a refused sign gives the edit back its previous sign.
    void editHalf(const QString &text);

    // The rules of the spin edits, shared by the window and the console: each applies the value, or
    // refuses it and returns why, naming the value and what is allowed.
    QString setRows(int rows);
    QString setChars(int characters);
    QString setInterval(int ms);
    QString setMemory(int ticks);
    QString setTextFile(int ticks);
    // The same for the window's spin edits: a refusal goes to the error report.
    void applyRows(int rows);
    void applyChars(int characters);
    void applyInterval(int ms);
    void applyMemory(int ticks);
    void applyTextFile(int ticks);

    // Switching the logo on for the first time since start lays out the sign.
    void setUseLogo(bool checked);
    void setUseDisplay(bool checked);
    // A log that cannot be opened is reported, logging stays off, and the error is returned.
    QString setLogging(bool checked);
    bool logoTestEnabled() const;

    Brightness &brightness() { return m_brightness; }
    TestPages &testPages() { return m_testPages; }

signals:
    // Something shown by the controls changed: the window refreshes them.
    void changed();

private:
    // Takes the first character of text as the half sign; a refusal is returned, not reported.
    QString takeHalf(const QString &text);
    void reportRefusal(const QString &problem);

    TDM &m_dm;
    ActionGuard m_guard;
    Initialisation m_initialisation;
    Brightness m_brightness;
    TestPages m_testPages;
    int m_portIndex = 0;
    QString m_halfText;
};
